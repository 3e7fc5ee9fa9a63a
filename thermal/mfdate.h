#pragma once
// "Date de Calcul": the project's element rows and room rows as editable
// grids. Rows are corrected, deleted, filtered by room and printed; element
// areas are picked for the room form's subtracted area; "Simulare" tries
// another build-up of an element in the layer calculator.

#include "platform/forms/form.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <optional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
namespace zp {
class StringGrid;
}
namespace zp::table {
class TableFile;
}

class Tmfdate : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfdate(QWidget *parent = nullptr);
    ~Tmfdate() override;

    zp::StringGrid *zebdbgrid1 = nullptr; // datecalcul.dbf
    std::array<QToolButton *, 6> DBNavigator1{}; // first, prior, next, last, delete, post
    QLabel *Label1 = nullptr;             // "Valoarea de scazut"
    QLabel *Label2 = nullptr;             // the picked area sum, m2
    QPushButton *BitBtn1 = nullptr;       // "OK"
    QPushButton *BitBtn2 = nullptr;       // "Tipareste" (elements)
    zp::StringGrid *zebdbgrid2 = nullptr; // tbadaosuri.dbf
    std::array<QToolButton *, 6> DBNavigator2{};
    QPushButton *BitBtn3 = nullptr;       // "Tipareste" (additions)
    QMenu *PopupMenu1 = nullptr;          // "Simulare"

    void FormActivate() override;
    void zebdbgrid1CellClick(int gridRow);
    void zebdbgrid2CellClick(int gridRow);
    void Label2DblClick();
    void Simulare1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    // A cell of the element grid typed into, now `text` (grid row from 1): held with the
    // row's other typed cells until the row is posted.
    void elementCellEdited(int gridRow, int column, const QString &text);
    // The same for a cell of the room grid.
    void additionCellEdited(int gridRow, int column, const QString &text);
    // Posts the typed cells of the element row (of the room row): each checked as the
    // forms' boxes are, the areas and loss computed again, the row stored. False, after a
    // message naming the cell, when a cell is refused: the typed cells stay.
    bool postElement();
    bool postAddition();
    // The question asked before typed cells not posted go (another project, the program's
    // end); empty while none waits.
    QString unsavedCellsQuestion() const;
    void DBNavigator1Click(int button);
    void DBNavigator2Click(int button);

    // Another project started: "Simulare" and the pick of areas end, and the view shows the
    // rows of the project now current (read again when it is on screen, at its next opening
    // otherwise).
    void letGoOfProject();

    double subtractedAreaSum() const { return areaSum_; }
    // The element rows the upper grid shows, in order.
    const QList<int> &shownElements() const { return shown_; }
    int currentElement() const { return current_; } // row of datecalcul.dbf, -1 when none

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Every way of closing the view ends here.
    void done(int result) override;
    void openerClosed() override;

private:
    // Holds no row of any project: no sum, no rows shown.
    void forgetRows();
    // Reads the project's element rows anew (the activation that does not come back from
    // "Simulare").
    void readElements(const QString &folder);
    // Reopens tbadaosuri.dbf in the lower grid when the project holds it.
    void reopenAdditions(const QString &folder);
    // Hands the picked sum to the room form when it awaits one.
    void handPickedSum();
    // The element rows the room filter lets through (all of them without one).
    QList<int> filteredElements() const;
    // `choose`: the row stood on is chosen as a click chooses it; otherwise only marked.
    void fillElements(bool choose = true);
    void fillAdditions();
    void showElementRow(int gridRow);
    void showAdditionRow(int gridRow);
    // `post` run as a handler (an error is shown): true once posted.
    bool postGuarded(bool (Tmfdate::*post)());
    QString cellCaption(const zp::table::TableFile &t, int field, int gridRow) const;

    // The cells typed into one row of a grid and not yet posted: the row by its identity in
    // the table (and the grid line showing it, -1 when none does), each cell's text and the
    // value it was typed over.
    struct TypedRow {
        int gridRow = -1;
        quint64 id = 0;
        QMap<int, QString> cells;
        QMap<int, QString> typedOver;
        bool refused = false;         // the row's last post was refused
        bool typedSinceRefusal = false;
        QString refusedCell;          // the caption of the cell a check refused; empty for the row
        bool any() const { return !cells.isEmpty(); }
        void clear() { *this = TypedRow(); }
    };
    // A cell typed into `row` of `table` (`gridRow` of its grid) over the value it holds.
    static void noteTyped(TypedRow &typed, const zp::table::TableFile &table, int row, int gridRow, int column,
                          const QString &text);
    // The row a post of `typed` goes to, read afresh (what other programs stored comes in
    // first); the post counts as refused until it stores the row. A row gone is refused.
    static int rowToPost(TypedRow &typed, const zp::table::TableFile &table);
    // Refuses (TableError, nothing stored) the typed cells whose field another program
    // changed since they were typed over, naming the fields and the row; they stay typed
    // over the values now held, so that the next post stores them.
    void refuseChangedElsewhere(TypedRow &typed, const zp::table::TableFile &table, int row,
                                const QString &rowName) const;
    // The table's rows were read anew, merged or put back: the grid shows the rows it showed,
    // found by their identity, with the typed cells over them.
    void followElements();
    void followAdditions();
    void listenToTables();
    // Escape on a grid whose typed row was refused at its last post: the typed cells go and
    // the row shows what the table holds. False when there is nothing to drop.
    bool dropRefusedRow(zp::StringGrid *grid);
    void dropTyped(TypedRow &typed, zp::StringGrid *grid);
    // The view closing: the typed row is posted (not a cell its check refused, typed into no
    // further since); refused, the designer is asked whether its cells go. False: the view
    // stays open.
    bool postOrDrop(TypedRow &typed, bool (Tmfdate::*post)(), zp::StringGrid *grid);
    TypedRow typedElement_;
    TypedRow typedAddition_;

    std::shared_ptr<zp::table::TableFile> elements_;
    std::shared_ptr<zp::table::TableFile> additions_;
    QList<int> shown_;
    QList<quint64> shownIds_;     // the identity of each row of shown_, as it was filled
    QList<quint64> additionIds_;  // the identity of each room row of the lower grid
    int elementsListener_ = 0;
    int additionsListener_ = 0;
    std::weak_ptr<zp::table::TableFile> heardElements_; // the tables the listeners are on
    std::weak_ptr<zp::table::TableFile> heardAdditions_;
    int current_ = -1;
    int currentAddition_ = -1;
    double areaSum_ = 0;
    bool loading_ = false;
    std::optional<QString> filterRoom_; // the room row clicked last in the lower grid
    bool simulating_ = false;           // "Simulare" opened the layer calculator; not yet back
    QString openedFolder_;              // the project folder elements_ was opened from
};

Tmfdate *mfdate();
