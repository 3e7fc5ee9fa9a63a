#pragma once
// What the end-section and intermediate-section forms of the cold-water network
// share: the pipe material and its catalogue, the candidate diameters of the
// section's flow, the chosen diameter with its fittings and their drawing, and
// the record of a fitting group as a row of tronsaparece.db.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QComboBox;
class QLabel;
class QLineEdit;
namespace zp {
class DBGrid;
class DBNavigator;
class NumberBox;
} // namespace zp

class ColdSectionForm : public zp::Form {
    Q_OBJECT
public:
    explicit ColdSectionForm(QWidget *parent = nullptr);

    // The loss per metre of the chosen diameter, Pa/m (0 until one is chosen).
    double chosenLoss() const { return r_Pa_m_; }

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
    zp::DBGrid *fittingGrid_ = nullptr;
    QLabel *fittingImage_ = nullptr;
    zp::DBGrid *sectionGrid_ = nullptr;
    bool endSection_ = true; // an end section stores the fitting's name and code together

    // Builds the shared fitting and section boxes (names given by the form).
    zp::DBGrid *makeFittingGrid(const QString &name);
    zp::DBGrid *makeSectionGrid(const QString &name);
    zp::DBNavigator *makeSectionNavigator(const QString &name, zp::DBGrid *grid);

    zp::table::TablePtr pipes_;
    zp::table::TablePtr fittings_;
    double r_Pa_m_ = 0;
};

// A box of a cold-water form: its object name and the caption it goes by in messages.
void nameBox(QWidget *box, const char *name, const QString &caption);
