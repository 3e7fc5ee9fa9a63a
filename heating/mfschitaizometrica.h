#pragma once
// "Schema Izometrica Schitata": the sketch of the tree network beside the list of
// the boiler and the mounted radiators; "Tipareste" writes the list to
// tbschita.dbf and previews it with the sketch (report "Schita Izometrica").

#include "heating/isometric.h"
#include "platform/forms/form.h"
#include "platform/report/report.h"

#include <QImage>

class QLabel;
class QPushButton;
namespace zp {
class StringGrid;
}

class Tmfschitaizometrica : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfschitaizometrica(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;            // the drawing surface
    zp::StringGrid *StringGrid4 = nullptr; // "Calorifere montate in retea"
    QPushButton *BitBtn2 = nullptr;      // "Tipareste"
    QPushButton *BitBtn1 = nullptr;      // "Inapoi"

    void FormActivate() override;
    void StringGrid4SelectCell(int col, int row);
    void BitBtn2Click();

    const zp::heating::Sketch &sketch() const { return sketch_; }
    const QImage &picture() const { return picture_; }
    QStringList listTexts() const; // column 0 of every list row

private:
    zp::heating::Sketch sketch_;
    QImage picture_;
};

Tmfschitaizometrica *mfschitaizometrica();

namespace zp::heating {
// The report "Schita Izometrica" over tbschita.dbf of the project folder, its
// page header holding `picture`.
zp::report::ReportDescription raportschita(const QImage &picture);
} // namespace zp::heating
