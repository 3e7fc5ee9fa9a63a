// The menu map as data: its structure, the log texts and the values each entry sets.
#include "core/menumap.h"

#include <QSet>
#include <QTest>

using namespace zp::core;

// Qt Test runs each private slot below as one test function. A slot ending in _data fills a table
// of named rows, and the slot of the same name without the suffix runs once per row, reading each
// column with QFETCH.
class TestMenuMap : public QObject {
    Q_OBJECT
private slots:
    void namesAreUniqueAndParentsExist();
    void everyButtonHasItsTwin();
    void logTexts_data();
    void logTexts();
    void clientCheck_data();
    void clientCheck();
    void presets_data();
    void presets();
    void roomElementPicks_data();
    void roomElementPicks();
    void heatingPresetEmptiesTheClientName();
    void buttonsDifferFromTheirTwins();
};

// The map is walked in its own order, so a menu entry must appear before any item that names it as
// parent. A parentless item is top-level. Every item whose action is Open must name a target.
void TestMenuMap::namesAreUniqueAndParentsExist() {
    // Holds only the names seen so far, which is what lets the check for the parent's name test
    // order as well as existence.
    QSet<QString> names;
    for (const MenuItem &m : menuMap()) {
        QVERIFY2(!names.contains(m.name), qPrintable(m.name));
        if (!m.parent.isEmpty()) {
            const MenuItem *p = findMenuItem(m.parent);
            QVERIFY2(p && p->kind == ItemKind::Menu, qPrintable(m.name));
            // Because the name is inserted only after this check, an item naming itself as parent
            // fails here even when it is a Menu: findMenuItem finds it, but names does not hold it
            // yet.
            QVERIFY2(names.contains(m.parent), qPrintable(m.name + " comes before its menu"));
        }
        names.insert(m.name);
        if (m.action == Action::Open)
            QVERIFY2(!m.target.isEmpty(), qPrintable(m.name));
    }
    // Matched against each parentless item's text, not its name. Each of these nine captions must
    // be the text of some top-level item.
    for (const char *top : {"Fisier", "Termo", "Sanitare", "Climatizare", "Baze de date", "Imagine",
                            "Aliniaza textul", "Straturi", "Ajutor"}) {
        bool found = false;
        for (const MenuItem &m : menuMap())
            found = found || (m.parent.isEmpty() && m.text == QLatin1String(top));
        QVERIFY2(found, top);
    }
}

// Buttons are counted in map order, so the n-th Button item must be named SpeedButton<n>. For
// example, the third button found must be SpeedButton3, so a gap or a swap in the numbering fails.
void TestMenuMap::everyButtonHasItsTwin() {
    int buttons = 0;
    for (const MenuItem &m : menuMap()) {
        if (m.kind != ItemKind::Button)
            continue;
        ++buttons;
        QCOMPARE(m.name, QStringLiteral("SpeedButton%1").arg(buttons));
        // The twin must exist and be an Entry. A button naming another button, or a menu, fails
        // this check.
        const MenuItem *twin = findMenuItem(m.twin);
        QVERIFY2(twin && twin->kind == ItemKind::Entry, qPrintable(m.name));
        // Only the target is required to match the twin's. Other fields of the resolved button may
        // differ, as buttonsDifferFromTheirTwins checks.
        QCOMPARE(effectiveItem(m).target, twin->target);
    }
    QCOMPARE(buttons, 31);
}

// Each row gives the entry's name, the room passed to logTextFor and the exact text expected. An
// empty expected text means the entry logs nothing.
void TestMenuMap::logTexts_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("logged");
    // The room and the text are joined by two spaces. When the room is empty the text keeps a
    // leading space, as in the radiators row.
    QTest::newRow("interior wall") << "PereteInterior1" << "Baie" << "Baie  Elemente constructive - Perete Interior";
    QTest::newRow("exterior wall") << "PereteExterior1" << "Baie" << "Baie  Elemente constructive - Perete exterior";
    QTest::newRow("button of the door") << "SpeedButton15" << "Hol" << "Hol  Elemente constructive - Usa exterioara";
    QTest::newRow("room data") << "DateleCamerelor1" << "Baie" << "Baie  Datele camerei ";
    QTest::newRow("compensation") << "AdaosurideCompensare1" << "Baie" << "Baie  Adaosurile de compensare ";
    // The room is given here but does not appear in the expected text, so this entry's text
    // ignores it.
    QTest::newRow("climate") << "Zoneclimaterice1" << "Baie" << "Zonele Climaterice";
    QTest::newRow("wall library") << "Pereti1" << "" << "Bazele de date a elementelor constructive - Pereti";
    QTest::newRow("radiators") << "Corpurideincalzire1" << "" << " Dimensionarea retelei - calorifere in camere";
    QTest::newRow("bill button") << "SpeedButton31" << ""
                                 << " Dimensionarea retelei - Rapoarte finale , devize de materiale";
    QTest::newRow("sanitary bill logs nothing") << "Necesarfinal1" << "" << "";
    QTest::newRow("quick sizing logs nothing") << "Locuinteindividuale1" << "" << "";
}

void TestMenuMap::logTexts() {
    QFETCH(QString, entry);
    QFETCH(QString, room);
    QFETCH(QString, logged);
    const MenuItem *m = findMenuItem(entry);
    QVERIFY(m);
    // The item is resolved through effectiveItem first, so button rows such as SpeedButton15 are
    // checked with their resolved values.
    QCOMPARE(logTextFor(effectiveItem(*m), room), logged);
}

void TestMenuMap::clientCheck_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("needsClient");
    QTest::newRow("projects") << "Proiecte1" << false;
    QTest::newRow("radiators") << "Corpurideincalzire1" << true;
    // This row expects true, so whatever check the map itself holds for this entry, needsClient
    // must still report that a client is needed.
    QTest::newRow("logged without a check in the map") << "Zoneclimaterice1" << true;
    QTest::newRow("transformations") << "Transformari1" << false;
    QTest::newRow("hydrophore") << "Hidrofor1" << true;
    QTest::newRow("catalogue maintenance") << "Constructiabazeidedate1" << false;
    QTest::newRow("quick-access bar") << "Baradeaccesrapid1" << true;
    QTest::newRow("multiplication") << "Multiplicarecalculcamere1" << false;
}

void TestMenuMap::clientCheck() {
    QFETCH(QString, entry);
    QFETCH(bool, needsClient);
    // The call is qualified because QFETCH declares a local bool named needsClient, which hides
    // the free function of the same name inside this slot.
    QCOMPARE(zp::core::needsClient(effectiveItem(*findMenuItem(entry))), needsClient);
}

// Only the members named in each row are compared; every other member of Context may hold anything
// after the preset.
void TestMenuMap::presets_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected"); // member=value pairs joined by |
    QTest::newRow("climate") << "Zoneclimaterice1" << "viewTrackingOff=1|zonePickerKind=clima";
    QTest::newRow("wind") << "SpeedButton2" << "viewTrackingOff=1|zonePickerKind=vant";
    QTest::newRow("initial data") << "Dategeneraledeinitializare1" << "roomElementKind=Nr incaperi";
    QTest::newRow("walls") << "Pereti1" << "wall=1|ceiling=0|floor=0";
    QTest::newRow("ceilings") << "SpeedButton6" << "wall=0|ceiling=1|floor=0";
    QTest::newRow("floors") << "Pardoseli1" << "wall=0|ceiling=0|floor=1";
    QTest::newRow("room data") << "DateleCamerelor1" << "roomDataFromMenu=1";
    QTest::newRow("dwellings") << "Locuinteindividuale1" << "floorHeatingMode=0|dwellings=1|associations=0|quick=1";
    QTest::newRow("associations") << "Asociatiideproprietari1"
                                  << "floorHeatingMode=0|dwellings=0|associations=1|quick=1";
    QTest::newRow("unit") << "Unitateademasura1" << "viewTrackingOff=0|unitDefineMode=1";
}

void TestMenuMap::presets() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // The starting values are set to 1 so that a preset clearing them shows up. For the walls row,
    // ceiling and floor must go from 1 to 0. For the unit row, viewTrackingOff must go from 1 to
    // 0.
    Context c;
    c.floorHeatingMode = 1;
    c.viewTrackingOff = 1;
    c.wallLibraryActive = c.ceilingLibraryActive = c.floorLibraryActive = 1;
    applyPreset(effectiveItem(*findMenuItem(entry)), c, QStringLiteral("Alfa Beta"));
    // A snapshot taken after applyPreset, with integer members turned into text. A key in a row
    // that is missing from this hash yields an empty string, so the row fails unless its expected
    // value is empty too.
    const QHash<QString, QString> values{
        {"viewTrackingOff", QString::number(c.viewTrackingOff)},
        {"zonePickerKind", c.zonePickerKind},
        {"roomElementKind", c.roomElementKind},
        {"wall", QString::number(c.wallLibraryActive)},
        {"ceiling", QString::number(c.ceilingLibraryActive)},
        {"floor", QString::number(c.floorLibraryActive)},
        {"roomDataFromMenu", QString::number(c.roomDataFromMenu)},
        {"floorHeatingMode", QString::number(c.floorHeatingMode)},
        {"dwellings", QString::number(c.quickForDwellings)},
        {"associations", QString::number(c.quickForAssociations)},
        {"quick", QString::number(c.quickProjectMode)},
        {"unitDefineMode", QString::number(c.unitDefineMode)}};
    // section(0, 0) takes the key before the first '=', and section(1) takes everything after it.
    // For example, "roomElementKind=Nr incaperi" gives the key roomElementKind and the value "Nr
    // incaperi".
    for (const QString &pair : expected.split(QLatin1Char('|')))
        QCOMPARE(values.value(pair.section(QLatin1Char('='), 0, 0)), pair.section(QLatin1Char('='), 1));
}

void TestMenuMap::roomElementPicks_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    // Empty means that none of the four pending picks may be set.
    QTest::addColumn<QString>("pick"); // which pending pick is set
    QTest::newRow("exterior wall") << "PereteExterior1" << "Perete Exterior" << "";
    QTest::newRow("exterior window") << "FereastraExterioara1" << "Fereastra Exterioara" << "window";
    QTest::newRow("interior window") << "SpeedButton14" << "Fereastra Interioara" << "window";
    QTest::newRow("exterior door") << "Usaexterioara1" << "Usa Exterioara" << "door";
    QTest::newRow("interior door") << "UsaInterioara1" << "Usa Interioara" << "door";
    QTest::newRow("ceiling") << "Tavan1" << "Tavan" << "ceiling";
    QTest::newRow("skylight") << "SpeedButton18" << "Luminator" << "skylight";
    QTest::newRow("floor") << "Pardoseala1" << "Pardoseala" << "";
    QTest::newRow("pillars") << "BoiandruciStalpi1" << "Stalp" << "";
}

void TestMenuMap::roomElementPicks() {
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(QString, pick);
    // A default Context, unlike the one in presets, so each pending pick must be set by the preset
    // itself.
    Context c;
    const MenuItem m = effectiveItem(*findMenuItem(entry));
    applyPreset(m, c, QString());
    QCOMPARE(c.roomElementKind, kind);
    QCOMPARE(c.viewTrackingOff, 1);
    // int(bool) turns the row's choice into 1 or 0. For the floor row, all four picks must be 0.
    QCOMPARE(c.pendingWindowPick, int(pick == QLatin1String("window")));
    QCOMPARE(c.pendingDoorPick, int(pick == QLatin1String("door")));
    QCOMPARE(c.pendingCeilingPick, int(pick == QLatin1String("ceiling")));
    QCOMPARE(c.pendingSkylightPick, int(pick == QLatin1String("skylight")));
    // The resolved item must also carry these display fields: opened fresh, shown modally, and
    // with mfprincipal as its target.
    QVERIFY(m.fresh);
    QCOMPARE(m.show, Show::Modal);
    QCOMPARE(m.target, QStringLiteral("mfprincipal"));
}

void TestMenuMap::heatingPresetEmptiesTheClientName() {
    Context c;
    c.projectFolder = QStringLiteral("/data/Alfa Beta");
    c.clientName = QStringLiteral("Alfa Beta");
    // The item is passed as stored, without effectiveItem. This entry must empty the client name,
    // copy projectFolder into designFolder and turn view tracking off.
    applyPreset(*findMenuItem(QStringLiteral("Arboricola1")), c, QStringLiteral("Alfa Beta"));
    QCOMPARE(c.designFolder, c.projectFolder);
    QVERIFY(c.clientName.isEmpty());
    QCOMPARE(c.viewTrackingOff, 1);
    Context r;
    r.projectFolder = QStringLiteral("/data/Alfa Beta");
    // A different entry given the same client argument sets clientName to it instead of emptying
    // it, and copies the folder the same way.
    applyPreset(*findMenuItem(QStringLiteral("RadiatieInfrarosie1")), r, QStringLiteral("Alfa Beta"));
    QCOMPARE(r.clientName, QStringLiteral("Alfa Beta"));
    QCOMPARE(r.designFolder, r.projectFolder);
}

void TestMenuMap::buttonsDifferFromTheirTwins() {
    // Compares fields of resolved buttons with fields of entries as stored; the two shows differ
    // between these lines.
    QCOMPARE(effectiveItem(*findMenuItem("SpeedButton1")).show, Show::Modal);
    QCOMPARE(findMenuItem("Zoneclimaterice1")->show, Show::Modeless);
    QCOMPARE(effectiveItem(*findMenuItem("SpeedButton21")).show, Show::Modal);
    // Both texts are compared character for character, so any change to either string breaks its
    // line.
    QCOMPARE(effectiveItem(*findMenuItem("SpeedButton24")).missingAdditionsText,
             QStringLiteral("Nu ati calculat adaosurile de compensare pentru camere"));
    QCOMPARE(findMenuItem("Infunctiededebit1")->missingAdditionsText,
             QStringLiteral("Nu ati calculat adaosuile de compensare pentru camere"));
    const MenuItem init = effectiveItem(*findMenuItem("SpeedButton3"));
    // QStringList equality depends on order, so the hidden boxes must come as GroupBox5 and then
    // GroupBox6.
    QCOMPARE(init.hide, (QStringList{"GroupBox5", "GroupBox6"}));
}

// Builds a main that starts a QCoreApplication, so no widget is created. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMenuMap)
#include "tst_menumap.moc"
