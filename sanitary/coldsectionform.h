#pragma once
// What the end-section and intermediate-section forms of the cold-water network
// share: the pipe material and its catalogue, the candidate diameters of the
// section's flow, the chosen diameter with its fittings and their drawing, and
// the record of a fitting group as a row of tronsaparece.db.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "sanitary/coldwatersizing.h"

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
namespace zp {
class DBGrid;
class DBNavigator;
class NumberBox;
} // namespace zp
namespace zp::heating {
struct PipeMaterial;
}

class ColdSectionForm : public zp::Form {
    Q_OBJECT
public:
    explicit ColdSectionForm(QWidget *parent = nullptr);

    // The loss per metre of the chosen diameter, Pa/m (0 until one is chosen).
    double chosenLoss() const { return r_Pa_m_; }

    // The fitting catalogue of the chosen diameter, its picture, the fitting groups of
    // tronsaparece.db and their navigator: the same controls on both forms.
    zp::DBGrid *zebdbgrid3 = nullptr;
    QLabel *DBImage1 = nullptr;
    zp::DBGrid *zebdbgrid4 = nullptr;
    zp::DBNavigator *DBNavigator2 = nullptr;

protected:
    // Opens the pipe catalogue of the material box's entry, then lists the candidates.
    void openPipeCatalogue();
    // Lists the diameters whose catalogue rows carry the flow of the flow box.
    void refillCandidates();
    // Takes a diameter: shows it, lists its fittings, reads its loss per metre.
    void chooseDiameter(const QString &diameter);
    // Asks for the count of the clicked fitting and appends the group to tronsaparece.db.
    void recordFitting();
    void showFittingPicture();
    // After a fitting group was stored.
    virtual void sectionsChanged() {}
    void openSections(const zp::table::TablePtr &sections);
    QString folder() const;

    // Set by each form to its own controls.
    QComboBox *materialBox_ = nullptr;
    QComboBox *candidateBox_ = nullptr;
    QLineEdit *diameterBox_ = nullptr;
    QLineEdit *sectionBox_ = nullptr;
    QLineEdit *flowBox_ = nullptr;
    zp::NumberBox *lengthBox_ = nullptr;
    zp::NumberBox *heightBox_ = nullptr;
    zp::NumberBox *localBox_ = nullptr;  // Edit11
    zp::NumberBox *linearBox_ = nullptr; // Edit12
    bool endSection_ = true; // an end section stores the fitting's name and code together

    // The pipe material box: "Otel", "Cupru", "Polipropilena", "Pexal", none chosen at first.
    QComboBox *makeMaterialBox(const char *name, const QString &caption);
    // A grid of a cold-water table with its navigator edits its cells in place: F2, a
    // double click or typing over the current cell open the cell's editor, Enter or
    // leaving the cell ends it, and the cell is written at once as the other data
    // grids write theirs. `problem` refuses a typed text, naming the column and the
    // line; the cell then keeps what it held. `taking`, when given, runs next on a typed
    // text `problem` takes, before it changes the row, and may refuse it as well; `edited`
    // on the changed row before it is written.
    static void editInPlace(zp::DBGrid *grid, zp::DBNavigator *nav,
                            QString (*problem)(int field, const QString &caption, const QString &text),
                            std::function<QString(int row, int field, const QString &text)> taking = {},
                            std::function<void(int row, int field)> edited = {});
    // Creates zebdbgrid3, DBImage1, zebdbgrid4 and DBNavigator2, in this order.
    void makeFittingControls();
    // Lays them out from row `r` of `g` under their captions; `r` ends past them.
    void addFittingRows(QGridLayout *g, int &r);
    // A row of `g`: the box's caption (its accessible name) as label `label`, the box,
    // and beside it `extra` when given; `r` moves to the next row.
    void addCaptionedRow(QGridLayout *g, int &r, const char *label, QWidget *box, QWidget *extra = nullptr);

    zp::table::TablePtr pipes_;
    zp::table::TablePtr fittings_;
    const zp::heating::PipeMaterial *fittingsMaterial_ = nullptr; // whose catalogue fittings_ is
    double r_Pa_m_ = 0;

private:
    // A cell typed into a fitting group keeps the row's figures and its section's together
    // (typedSectionCell): what else it changes is worked out as the cell is taken, from the
    // rows as they stand, so a figure that cannot be had refuses the cell; it is written
    // with the cell. The rows are kept by identity.
    struct TypedCell {
        quint64 id = 0;
        int field = -1;
        QList<std::pair<quint64, zp::sanitary::CellChange>> changes; // by the identity of their row
    };
    TypedCell typed_;
    QString takeTypedCell(int row, int field, const QString &text);
    void writeTypedCell(int row, int field);
    // The fitting group "Rezistenta locala din tronson" and "Rezistenta liniara calculata"
    // show: the one recorded last, followed by its identity in the table it was recorded in.
    std::weak_ptr<zp::table::TableFile> shownTable_;
    quint64 shownGroup_ = 0;
    void showRecordedGroup();
};

// A box of a cold-water form: its object name and the caption it goes by in messages.
void nameBox(QWidget *box, const char *name, const QString &caption);

namespace zp::sanitary {

// The same, handing the box back.
template <class W> W *namedBox(W *w, const char *name, const QString &caption)
{
    nameBox(w, name, caption);
    return w;
}

// A label with its object name.
QLabel *namedText(QWidget *parent, const char *name, const QString &caption);

} // namespace zp::sanitary
