// The main window of the periodic-works program, "Gestiune Periodica": the
// register's list with browsing and dynamic selection, the selected-data panel,
// entry and modification, deletion, the due list with resolution and renewal,
// the reminder e-mail, the dialling window and the printed list.
#pragma once

#include "periodic/workregister.h"
#include "platform/forms/form.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QUrl>

class QCalendarWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class QFrame;

namespace zp {
class StringGrid;
}

namespace periodic {

class TfrmDial;
class Traportsit;

// The rows of the list shown in the striped grid: positions into the register.
class WorkListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit WorkListModel(QObject* parent = nullptr);
    void setRows(const WorkRegister* rows, QList<int> shown);
    const QList<int>& shown() const { return m_shown; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const WorkRegister* m_rows = nullptr;
    QList<int> m_shown;
};

// Hands a mail or phone link to the desktop; a failure, whenever it is known,
// is shown over `over` as `failure` (with %1 for the exit status) and its reason.
void handOverUrl(QWidget* over, const QUrl& url, const QString& failure);

// Name, address and phone of the row shown in the selected-data panel.
struct Contact {
    QString name, address, phone;
};

class Tmfprincipal : public zp::Form {
    Q_OBJECT
public:
    // The register lives in `folder` (by default the program folder).
    explicit Tmfprincipal(const QString& folder = QString(), QWidget* parent = nullptr);
    ~Tmfprincipal() override;

    void FormActivate() override;

    WorkRegister& workRegister() { return m_register; }
    // The rows of the current list (the dynamic selection applied), in order.
    QList<WorkRow> listRows() const;
    Contact shownContact() const;
    int selectedDueRow() const { return m_selectedDueRow; }
    TfrmDial* frmDial() const { return m_dial; }
    Traportsit* raportsit() const { return m_report.get(); }
    // Fixes the day the due list and renewals take as today; a null date
    // follows the clock again.
    void setToday(const QDate& day) { m_today = day; }

    // Controls, named as the tests and the handlers find them.
    QTableView* zebdbgrid1;
    QFrame* Panel6;
    QLineEdit *Edit8, *Edit15, *Edit16, *Edit17, *Edit9, *Edit10, *Edit11, *Edit14;
    QPlainTextEdit* Memo3;
    QPushButton* BitBtn3;
    QToolButton* SpeedButton6;
    QCalendarWidget* MonthCalendar1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit12;
    QPlainTextEdit* Memo1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7, *RadioButton8, *RadioButton9;
    QLineEdit* Edit19;
    QCalendarWidget* MonthCalendar2;
    zp::StringGrid* StringGrid1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QPushButton *BitBtn1, *BitBtn7, *BitBtn9, *BitBtn8, *BitBtn2, *BitBtn4, *BitBtn5, *BitBtn6;

public slots:
    void zebdbgrid1CellClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void Edit19Change();
    void MonthCalendar2DblClick();
    void BitBtn1Click();
    void BitBtn7Click();
    void Edit11Click();
    void MonthCalendar1DblClick();
    void SpeedButton6Click();
    void BitBtn3Click();
    void SpeedButton5Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn8Click();
    void StringGrid1SelectCell(int col, int row);
    void BitBtn9Click();
    void BitBtn5Click();
    void BitBtn4Click();

protected:
    void FormClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void chooseColumn(SelectionColumn column, const char* mark = nullptr);
    void reloadList();
    void showList(QList<int> shown);
    enum class GridHeader { Always, AboveRows };
    void fillStringGrid(const QList<int>& positions, GridHeader header);
    void forgetDueRow();
    // The work a row of StringGrid1 shows, with its texts as shown.
    WorkRef gridRef(int row) const;
    void moveTo(int listRow);
    void fillPanelFromList(int listRow);
    void fillPanel(const WorkRef& ref);
    void clearEntry();
    bool entryTyped() const;
    void reportRowGone();
    std::optional<WorkRow> entryRow();
    QDate today() const;

    WorkRegister m_register;
    WorkListModel* m_model;
    SelectionColumn m_column = SelectionColumn::None;
    WorkRef m_panelRef;               // the row shown in the selected-data panel
    QList<int> m_gridPositions;       // the works of StringGrid1's rows, from its row 1
    quint64 m_gridVersion = 0;        // the register's version they were read under
    QSet<int> m_resolvedGridRows;     // its rows resolved since it was filled
    quint64 m_listVersion = 0;        // the same for the rows of the list
    int m_selectedDueRow = 0;
    bool m_newEntryPending = false;
    bool m_editEntryPending = false;
    WorkRef m_editRef;                // the row "Modifica" changes
    TfrmDial* m_dial = nullptr;
    std::unique_ptr<Traportsit> m_report;
    QDate m_today;
};

} // namespace periodic
