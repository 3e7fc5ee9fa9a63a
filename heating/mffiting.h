#pragma once
// "Alegerea Fitingurilor": the fitting and valve choice of a segment. Lists the
// fittings of the segment's material whose diameter begins with the segment's
// diameter, with each one's drawing, and hands the confirmed item back to the one
// network form that asked for it.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;
class QTableWidget;
namespace zp {
class StringGrid;
}

namespace zp::heating {
// A fitting handed back: its name, local resistance coefficient and unit price.
struct FittingPick {
    QString name;
    QString zeta;
    QString price;
};
} // namespace zp::heating

class Tmffiting : public zp::Form {
    Q_OBJECT
public:
    explicit Tmffiting(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;           // segment name and material
    QLabel *Label4 = nullptr;           // "Diametrul fitingului = ... toli"
    QComboBox *ComboBox1 = nullptr;     // material entry
    QTableWidget *DBGrid1 = nullptr;    // the fittings found
    QLabel *DBImage1 = nullptr;         // drawing of the current fitting
    QWidget *DBNavigator1 = nullptr;    // first, prior, next, last
    QLabel *Image1 = nullptr;           // numbered sketch of a final segment
    zp::StringGrid *StringGrid1 = nullptr; // its legend

    using Receiver = std::function<void(const zp::heating::FittingPick &)>;
    // Shows the choice for one segment; the confirmed fitting goes to `receiver`
    // once, and only while `requester` lives.
    void openFor(QObject *requester, const QString &segment, const QString &diameter, const QString &materialEntry,
                 Receiver receiver);
    // The form `requester` let go of its segment: a choice shown for it closes and hands
    // nothing over.
    void dropFor(QObject *requester);

    void FormActivate() override;
    void ComboBox1Click();
    void DBGrid1CellClick(int row, int col);
    QList<int> shownRows() const { return rows_; }

private:
    void query();
    void showPicture();
    QString segment_, diameter_, entry_;
    QPointer<QObject> requester_;
    Receiver receiver_;
    zp::table::TablePtr table_;
    QList<int> rows_;
};

Tmffiting *mffiting();
