// What the room form reads and writes in its project tables, and the element presets it
// starts from, without the form.

#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/roomrows.h"
#include "thermal/roomtables.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::thermal;
using zp::table::TableFile;

class TestRoomRows : public QObject {
    Q_OBJECT

private slots:
    // Each kind that elementKinds() lists must have a non-null RO source; ceilings open the
    // exterior-wall form and interior doors pick a door.
    void everyKindHasItsRoSource()
    {
        for (const ElementKindInfo &k : elementKinds())
            QVERIFY(roSourceOf(k.kind));
        QCOMPARE(QString::fromLatin1(roSourceOf(ElementKind::Ceiling)->target), QStringLiteral("mfpereteexterior"));
        QCOMPARE(roSourceOf(ElementKind::InteriorDoor)->pick, PickKind::Door);
    }

    // Exterior and interior walls, floors and pillars start with no picker; ceilings open
    // mftavane, and skylights mark their pending pick in the context member compared here.
    void onlyGlazingDoorsAndCeilingsStartWithAPicker()
    {
        for (ElementKind k : {ElementKind::ExteriorWall, ElementKind::InteriorWall, ElementKind::Floor,
                              ElementKind::Pillar})
            QVERIFY(!pickerOf(k));
        QCOMPARE(QString::fromLatin1(pickerOf(ElementKind::Ceiling)->target), QStringLiteral("mftavane"));
        QVERIFY(pickerOf(ElementKind::Skylight)->pending == &zp::core::Context::pendingSkylightPick);
    }

    void nextRoomNumberFollowsTheLargest()
    {
        QTemporaryDir dir;
        const auto t = TableFile::openOrCreate(dir.path(), QString::fromLatin1(kElementTable));
        // An empty table starts numbering at 1.
        QCOMPARE(nextRoomNumber(*t), 1LL);
        for (const char *n : {"1", "3", " 2", "x"}) {
            // Each row is FieldCount empty fields with only the room number set.
            QStringList row(element::FieldCount);
            row[element::NumarInc] = QString::fromLatin1(n);
            t->appendRow(row);
        }
        // The result is the largest room number plus one: 3 + 1 = 4, so neither the padded " 2"
        // nor the unreadable "x" lifts it past 3.
        QCOMPARE(nextRoomNumber(*t), 4LL);
    }

    void buildingDataGoesIntoItsOneRow()
    {
        QTemporaryDir dir;
        const BuildingData d{"II", "-15", "2", "In afara localitatii", "2,5", "4", "Cluj"};
        storeBuildingData(dir.path(), d);
        // Storing the same data twice must leave exactly one building row, not append a second.
        storeBuildingData(dir.path(), d); // stored again: still one row
        const auto t = TableFile::openUnshared(dir.path(), QString::fromLatin1(kBuildingTable));
        QCOMPARE(t->rowCount(), 1);
        const BuildingData back = buildingDataOf(*t);
        // Values are compared trimmed, so only the text, not any padding, has to survive the round
        // trip.
        QCOMPARE(back.zonaClima.trimmed(), d.zonaClima);
        QCOMPARE(back.tempExt.trimmed(), d.tempExt);
        QCOMPARE(back.amplasare.trimmed(), d.amplasare);
        QCOMPARE(back.localitatea.trimmed(), d.localitatea);
    }

    void checksNameTheirBox()
    {
        // The limits -50 and 50 are themselves accepted; 51 throws, with the message prefixed by
        // the box name and ": ".
        checkTemperature(-50, QStringLiteral("Ti"), QStringLiteral("-50"));
        checkTemperature(50, QStringLiteral("Ti"), QStringLiteral("50"));
        try {
            checkTemperature(51, QStringLiteral("Temperatura exterioara"), QStringLiteral("51"));
            QFAIL("51 °C taken");
        } catch (const std::runtime_error &e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Temperatura exterioara: ")));
        }
        QCOMPARE(wholeNumber(QStringLiteral(" 3 "), QStringLiteral("Zona Eoliana"), 1, 4), 3LL);
        // A comma fraction fails conversion, while a whole number outside 1..4 throws a plain
        // runtime_error instead.
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError, wholeNumber(QStringLiteral("2,5"), QStringLiteral("Zona"), 1, 4));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, wholeNumber(QStringLiteral("5"), QStringLiteral("Zona"), 1, 4));
    }
};

QTEST_GUILESS_MAIN(TestRoomRows)
#include "tst_roomrows.moc"
