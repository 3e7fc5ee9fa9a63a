#pragma once
// The segment sizing form the tree and the ring networks share. The tree network
// is sized segment by segment from the radiators back to the boiler: a final
// segment feeds one receptor (radiator), an intermediate one carries the
// downstream segments picked for it. The ring network sizes supply ("Tur") and
// return ("Retur") segments, every radiator being a receptor twice, and adds up
// the flows of the rows picked for a segment. Each segment gets a pipe from the
// catalogue candidates, its fittings through the fitting choice, its local loss Z
// and its available pressure H, and is stored as one row per fitting kind under
// one segment key: the name followed by the material.

#include "heating/mffiting.h"
#include "heating/pipesizing.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <optional>

class QEvent;

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
namespace zp {
class NumberBox;
class StringGrid;
} // namespace zp

namespace zp::heating {

class SegmentForm : public zp::Form {
    Q_OBJECT
public:
    enum class Network { Tree, Ring };
    explicit SegmentForm(Network network, QWidget *parent = nullptr);
    Network network() const { return network_; }

    QComboBox *ComboBox1 = nullptr; // material
    QComboBox *ComboBox2 = nullptr; // tree: "Final" / "Intermediar"; ring: "Tur" / "Retur"
    QComboBox *ComboBox3 = nullptr; // tree: room of a final segment
    QLabel *Label12 = nullptr;      // "Dimensionarea tronsonului " + type
    QLineEdit *Edit1 = nullptr;     // segment name
    zp::NumberBox *Edit[18] = {};   // Edit[2]..Edit[14], Edit[17]: number boxes by their number
    QLineEdit *Edit5 = nullptr;     // fitting name (a click opens the fitting choice)
    zp::StringGrid *StringGrid2 = nullptr; // pipe candidates
    QTableWidget *DBGrid1 = nullptr; // the pipe catalogue of the material
    QTableWidget *DBGrid2 = nullptr; // the tree table
    QWidget *Panel6 = nullptr;      // fittings to install
    zp::StringGrid *StringGrid1 = nullptr; // "Fitting", "Rez.", "Nr." (and the price, hidden)
    QPushButton *Label22 = nullptr; // "Instaleaza aceste fitinguri in Tronson" (Label20 on the ring form)
    QPushButton *Label23 = nullptr; // "Anuleaza" (Label21 on the ring form)
    QPushButton *SpeedButton[9] = {}; // 1..8: navigation, save, delete, pressure, balancing or diagram

    // A new showing from the menu: the segment being sized starts with nothing gathered.
    void startVisit();
    // Another project is started: the segment in the boxes (name, type, figures, fitting,
    // room), its pipe candidates, the fittings listed and the table and row of the previous
    // project go; the material stays. The next activation opens the new project's table.
    void letGoOfProject();
    void FormActivate() override;
    void ComboBox1Change();
    void ComboBox2Change();
    void DBGrid2CellClick(int row, int col);
    void Edit9Change();
    void StringGrid2SelectCell(int col, int row);
    void Edit5Click();
    void Edit6Change();
    void Label22Click();
    void Label23Click();
    void SpeedButton7Click(); // pressure
    void SpeedButton5Click(); // save
    void SpeedButton6Click(); // delete
    void navigate(int button); // 1 first, 2 prior, 3 next, 4 last
    void SpeedButton8Click(); // tree: balancing check; ring: pressure diagram

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:

    // The segment key of the name in Edit1: the stored name is the name followed by
    // the material entry; a name loaded from the table already carries it.
    QString segmentKey() const;
    zp::table::TableFile *table() const { return table_.get(); }
    int currentRow() const; // the tree table's row under DBGrid2, -1 if none
    const zp::heating::DownstreamSum &downstream() const { return downstream_; }

private:
    void openTables();
    // Empties the rows of the fitting list below its titles.
    void clearFittingList();
    // The pipe catalogue grid shows the rows of one diameter, or all of them again.
    void filterPipes(const QString &diameter);
    void dropPipeFilter();
    void fillTreeGrid();
    void loadRow(int row);
    // The boxes no longer hold the row as it was loaded: save may not modify it.
    void leaveLoadedRow(bool byPressureStep = false);
    // Whether the stored row holds the pipe and the length the boxes show.
    bool holdsPipeOfBoxes(int row) const;
    void takeFitting();
    QStringList segmentValues(const QString &name, const QString &fitting, const QString &count,
                              const QString &resistance, const QString &price) const;
    void setNumber(int box, const QString &text);
    // Writes the design flow and rebuilds the pipe candidates for it, even when the
    // text stays the same (the candidates may have been cleared meanwhile).
    void showFlow(const QString &text);
    // A downstream or receptor pick: the first one after the previous segment was
    // closed starts the running flow sum and the largest downstream H afresh.
    void addDownstream(double flow_kg_h, double h_Pa);
    // Appends a membership row (segment, radiator, description) unless the same
    // segment and radiator pair is already stored.
    void appendMembership(const QString &segment, const QString &radiator, const QString &description) const;
    // The description of the segment in the boxes: name, "de", diameter, " ; ", length, " m".
    QString membershipDescription() const;
    // The radiator a stored row's segment feeds: (tree) the row's own, else its membership pair.
    QString radiatorOfRow(int row) const;

    QStringList segmentRowValues(const QStringList &treeValues) const;

    Network network_;
    QList<QWidget *> treeOnly_; // the column and room boxes with their labels
    bool membershipPending_ = false; // ring: a membership row is owed for the row picked last
    const zp::heating::PipeMaterial *material_ = nullptr;
    zp::table::TablePtr table_;
    zp::table::TablePtr pipes_;
    zp::heating::PipeCatalogue pipeNumbers_; // the numbers of pipes_, read once per material
    QString openedFolder_;
    QList<int> candidates_;
    QString receptorName_;
    QString pipeCode_;
    zp::heating::DownstreamSum downstream_;
    std::optional<zp::heating::FittingPick> pendingFitting_; // handed back, not yet taken
    QString fittingZeta_ = QStringLiteral("0");             // coefficient of the fitting taken last
    int nextFittingRow_ = 1;
    bool returningFromFitting_ = false;
    bool justCalculated_ = false;
    // The segment in the boxes was closed (pressure step, save, delete, a change of
    // type): the next pick begins the gathering of another segment.
    bool segmentClosed_ = true;
    // The boxes hold the current row as navigation or delete's reload brought it, with
    // no pick, fitting install or pressure step since: only then may save modify it.
    bool loadedForModify_ = false;
    // The boxes left the loaded row by a pressure step, which stored the segment's Z and H.
    bool leftByPressureStep_ = false;
    bool navigation_ = false;
    quint64 currentId_ = 0; // the receptor or segment row chosen, by identity
};

} // namespace zp::heating
