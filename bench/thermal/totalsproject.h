/*
 * Builds a generated project on disk and replays the designer's actions on it for the timing
 * benches. makeProject writes the element table and one building row. storeAdditionsOfAllRooms
 * reads those elements back, groups them by room, and rewrites the additions table with one
 * computed row per room, so it has to run after makeProject on the same folder. The other two
 * helpers take no folder: they work through the shared forms and reports, so the caller sets the
 * context's project folder first, as totals_once does.
 */
#pragma once
// A generated project of rooms for the totals' benchmarks: `rooms` rooms of 10
// elements each in datecalcul.dbf, the building data, and every room's
// additions stored as the additions form stores them; and the designer's
// actions timed on it.
#include "core/context.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/additions.h"
#include "thermal/heatreports.h"
#include "thermal/mfadaoscompensare.h"
#include "thermal/mffinal.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace zpbench {

using namespace zp::thermal;
using zp::table::TableFile;

inline void makeProject(const QString &folder, int rooms)
{
    // Each room gets ten rows, one per entry of kinds and in that order, so every room has the
    // same mix of element kinds.
    const auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kElementTable));
    static const char *const kinds[] = {"Perete exterior", "Perete exterior",      "Fereastra exterioara",
                                        "Fereastra exterioara", "Usa exterioara", "Perete interior",
                                        "Usa interioara",  "Pardoseala",           "Tavan",
                                        "Fereastra interioara"};
    for (int r = 0; r < rooms; ++r) {
        const QString room = QStringLiteral("Camera %1").arg(r + 1);
        for (int e = 0; e < 10; ++e) {
            // The modulo binds before the multiplication, so areas run from 2 to 10 in steps of
            // 0.5; for example, r = 1 and e = 2 give (7 + 6) % 17 = 13, which makes the area 2 +
            // 6.5 = 8.5.
            const QString area = zp::text::floatToText(2 + (r * 7 + e * 3) % 17 * 0.5L);
            // Orientation cycles through the eight kOrientations entries by r + e. The thirteenth
            // column is 10, 25 or 40 by e % 3, and the fourteenth runs from 40 to 260 in steps of
            // 10.
            t->appendRow({QString::number(r + 1), room, QString::fromLatin1(kinds[e]),
                          QString::fromLatin1(kOrientations[(r + e) % 8]), QStringLiteral("1,5"),
                          QStringLiteral("2,5"), area, QStringLiteral("0"), area, QStringLiteral("1,2"),
                          QStringLiteral("1"), QStringLiteral("20"), QString::number(10 + e % 3 * 15),
                          QString::number(40 + (r + e) % 23 * 10), QStringLiteral("tip"), QStringLiteral("0,5")});
        }
    }
    t->save();
    const auto building = TableFile::openOrCreate(folder, QString::fromLatin1(kBuildingTable));
    building->appendRow({QStringLiteral("1"), QStringLiteral("-20"), QStringLiteral("2"),
                         QStringLiteral("In afara Localitatii"), QStringLiteral("13,39"), QStringLiteral("3"),
                         QStringLiteral("Cluj"), QString()});
    building->save();
}

// Every room's additions, from its elements to its stored row.
inline void storeAdditionsOfAllRooms(const QString &folder)
{
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    // QHash does not keep insertion order, so order records each room at first sight and the rows
    // are then processed in element-table order.
    QHash<QString, QList<ElementRow>> byRoom;
    QStringList order;
    for (int r = 0; r < elements->rowCount(); ++r) {
        const QStringList v = elements->rowValues(r);
        // operator[] inserts an empty list for a new room, so isEmpty is true exactly once per
        // room.
        auto &rows = byRoom[v[element::NumeIncape]];
        if (rows.isEmpty())
            order << v[element::NumeIncape];
        rows.append({v[element::NumeIncape], v[element::Denumire], v[element::Orientare], v[element::Lungime],
                     v[element::Latime], v[element::SCalculat], v[element::VariatT], v[element::Qt],
                     v[element::Tipul], v[element::Rost]});
    }
    // Deleting the table first means each run rebuilds the additions from an empty table with
    // additionsFields, rather than keeping the rows of an earlier run.
    QFile::remove(folder + QStringLiteral("/") + QString::fromLatin1(kAdditionsTable));
    const auto additions =
        TableFile::openOrCreate(folder, QString::fromLatin1(kAdditionsTable), additionsFields());
    zp::table::Batch batch(additions);
    int column = 0;
    for (const QString &room : order) {
        const QList<ElementRow> &rows = byRoom[room];
        const RoomElementSums s = sumRoomElements(room, rows);
        const OrientationJoints j = orientationJoints(room, rows);
        const long double rm = meanResistance(s.totalArea_m2, s.maxTempDifference_K, s.transmissionLoss_W, 1, room);
        AdditionsInput in;
        in.airChanges_per_h = 0.22L;
        in.volume_m3 = s.roomVolume_m3();
        in.airDensity_kg_m3 = 1.293L;
        in.coefficient = 0.157L;
        // Only entries 0 and 4 of the per-orientation joint totals count toward the joint length.
        in.jointLength_m = j.total_m[0] + j.total_m[4];
        in.orientationAddition_pct = 5;
        in.exteriorDoorArea_m2 = s.exteriorDoorArea_m2;
        in.tempDifference_K = s.maxTempDifference_K;
        in.transmissionLoss_W = s.transmissionLoss_W;
        // When the curve has no value for rm, compensation falls back to 0 %.
        in.compensation_pct = compensationFromCurve(rm).value_or(0);
        in.windTerm = 13.39L;
        const AdditionsResult a = computeAdditions(in);
        // The constant texts repeat the inputs set above in the form's comma notation. The last
        // value cycles 2, 3, 4, 5, 6, 1: the first room gets 1 % 6 + 1 = 2, and the sixth gets 6 %
        // 6 + 1 = 1.
        const QStringList values = additionsRowValues(
            {room, zp::text::floatToText(in.jointLength_m), QStringLiteral("5"), QStringLiteral("0,1570"),
             QStringLiteral("1"), QStringLiteral("0,22"), QStringLiteral("1,293"),
             zp::text::floatToText(in.volume_m3), additionsText(a.doorOpenings_W), additionsText(a.airChanges_W),
             additionsText(a.infiltration_W), additionsText(a.infiltrationMax_W), additionsText(a.transmission_W),
             additionsText(a.total_W), QString::number(++column % 6 + 1)});
        // Each row is saved as soon as it is appended, inside the batch, which is committed once
        // after the loop.
        additions->appendRow(values);
        additions->save();
    }
    batch.commit();
}

// The additions of one room as the designer computes them: the compensation
// form, "Continuare", the additions form, the joint sum taken, door openings
// and column typed, "Calculeaza", "Salveaza noua incapere", each form shown
// and painted.
inline void additionsOfOneRoom(const QString &room)
{
    zp::core::ctx().currentRoomName = room;
    // Each form is shown, activated and repainted before its buttons are clicked, so the timing
    // includes painting. The compensation form's button is clicked before the additions form is
    // opened.
    Tmfadaoscompensare *c = mfadaoscompensare();
    c->show();
    c->FormActivate();
    c->repaint();
    c->BitBtn1->click();
    Tmffinal *f = mffinal();
    f->show();
    f->FormActivate();
    f->repaint();
    QTest::mouseClick(f->Edit2, Qt::LeftButton);
    f->Edit6->setText(QStringLiteral("2"));
    f->Edit24->setText(QStringLiteral("C1"));
    f->BitBtn1->click();
    f->SpeedButton11->click();
    f->repaint();
}

// The reports of the accessories form's menu laid out into pages, as each
// preview does before it shows its first page; returns the pages.
inline size_t layOutProjectReports()
{
    // Returns the sum of the four reports' page counts. For example, 3 + 2 + 1 + 1 pages give 7.
    return raport1().pages().size() + raportadaosuri().pages().size() + raportacm().pages().size()
           + raportulfinal().pages().size();
}

} // namespace zpbench
