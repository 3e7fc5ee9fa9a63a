// Room totals of a generated project of 500, 2,000 or 10,000 rooms of 10
// elements (the benchmark's argument): the additions of
// every room from the element table to a stored tbadaosuri.dbf, and the
// accessories form's activation over those rooms (flows per column,
// vessels, boiler, fuels, rezultat.dbf).
#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/additions.h"
#include "thermal/mfaccesorii.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

using namespace zp::thermal;
using zp::table::TableFile;

namespace {

// One project folder per size, made on first use.
QString projectFolder(int rooms)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto& slot = dirs[rooms];
    if (!slot) {
        slot = std::make_unique<QTemporaryDir>();
        QTemporaryDir& dir = *slot;
        const auto t = TableFile::openOrCreate(dir.path(), QString::fromLatin1(kElementTable));
        static const char *const kinds[] = {"Perete exterior", "Perete exterior",      "Fereastra exterioara",
                                            "Fereastra exterioara", "Usa exterioara", "Perete interior",
                                            "Usa interioara",  "Pardoseala",           "Tavan",
                                            "Fereastra interioara"};
        for (int r = 0; r < rooms; ++r) {
            const QString room = QStringLiteral("Camera %1").arg(r + 1);
            for (int e = 0; e < 10; ++e) {
                const QString area = zp::text::floatToText(2 + (r * 7 + e * 3) % 17 * 0.5L);
                t->appendRow({QString::number(r + 1), room, QString::fromLatin1(kinds[e]),
                              QString::fromLatin1(kOrientations[(r + e) % 8]), QStringLiteral("1,5"),
                              QStringLiteral("2,5"), area, QStringLiteral("0"), area, QStringLiteral("1,2"),
                              QStringLiteral("1"), QStringLiteral("20"), QString::number(10 + e % 3 * 15),
                              QString::number(40 + (r + e) % 23 * 10), QStringLiteral("tip"), QStringLiteral("0,5")});
            }
        }
        t->save();
    }
    return slot->path();
}

// Every room's additions, from its elements to its stored row.
void storeAdditionsOfAllRooms(const QString &folder)
{
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    QHash<QString, QList<ElementRow>> byRoom;
    QStringList order;
    for (int r = 0; r < elements->rowCount(); ++r) {
        const QStringList v = elements->rowValues(r);
        auto &rows = byRoom[v[element::NumeIncape]];
        if (rows.isEmpty())
            order << v[element::NumeIncape];
        rows.append({v[element::NumeIncape], v[element::Denumire], v[element::Orientare], v[element::Lungime],
                     v[element::Latime], v[element::SCalculat], v[element::VariatT], v[element::Qt],
                     v[element::Tipul], v[element::Rost]});
    }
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
        in.jointLength_m = j.total_m[0] + j.total_m[4];
        in.orientationAddition_pct = 5;
        in.exteriorDoorArea_m2 = s.exteriorDoorArea_m2;
        in.tempDifference_K = s.maxTempDifference_K;
        in.transmissionLoss_W = s.transmissionLoss_W;
        in.compensation_pct = compensationFromCurve(rm).value_or(0);
        in.windTerm = 13.39L;
        const AdditionsResult a = computeAdditions(in);
        const QStringList values = additionsRowValues(
            {room, zp::text::floatToText(in.jointLength_m), QStringLiteral("5"), QStringLiteral("0,1570"),
             QStringLiteral("1"), QStringLiteral("0,22"), QStringLiteral("1,293"),
             zp::text::floatToText(in.volume_m3), additionsText(a.doorOpenings_W), additionsText(a.airChanges_W),
             additionsText(a.infiltration_W), additionsText(a.infiltrationMax_W), additionsText(a.transmission_W),
             additionsText(a.total_W), QString::number(++column % 6 + 1)});
        additions->appendRow(values);
        additions->save();
    }
    batch.commit();
}

void perRoom(benchmark::State &state)
{
    state.counters["seconds_per_room"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AdditionsOfRooms(benchmark::State &state)
{
    const QString folder = projectFolder(int(state.range(0)));
    for (auto _ : state)
        storeAdditionsOfAllRooms(folder);
    perRoom(state);
}
BENCHMARK(BM_AdditionsOfRooms)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AccessoriesOfRooms(benchmark::State &state)
{
    const QString folder = projectFolder(int(state.range(0)));
    storeAdditionsOfAllRooms(folder);
    zp::core::ctx().projectFolder = folder;
    zp::core::ctx().part<HotWaterHandover>().hotWaterFlow = 204;
    zp::DialogScript noMessages; // a message would wait for an answer
    Tmfaccesorii *form = mfaccesorii();
    for (auto _ : state)
        form->FormActivate();
    perRoom(state);
}
BENCHMARK(BM_AccessoriesOfRooms)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
