// The element libraries, the layer calculator, the zone and mounted-element
// pickers and the condensation check, driven by control name on a project
// folder of their own with the shipped catalogues; questions are answered
// through the dialog script.

#include "emptyproject.h"

#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "core/context.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/formtabelrezist.h"
#include "thermal/libraryhandover.h"
#include "thermal/materialpanel.h"
#include "thermal/mfclima.h"
#include "thermal/mfeoliana.h"
#include "thermal/mffereastraexterioara.h"
#include "thermal/mfferestre.h"
#include "thermal/mfindicererovi.h"
#include "thermal/mfluminatoare.h"
#include "thermal/mfluminator.h"
#include "thermal/mfpardoseli.h"
#include "thermal/mfpereteexterior.h"
#include "thermal/mfperetiexteriori.h"
#include "thermal/mfprincipal.h"
#include "thermal/mfrezistentaro.h"
#include "thermal/mftavan.h"
#include "thermal/mftavane.h"
#include "thermal/mfusaexterioara.h"
#include "thermal/mfusi.h"
#include "thermal/openers.h"
#include "thermal/roomhandover.h"
#include "thermal/roomtables.h"
#include "tests/designerinput.h"
#include "tests/platform/table/tablehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace zp::thermal;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

namespace {

using thermaltest::projectFolder;
QString programFolder() { return zp::desktop::programFolder(zp::desktop::Program::Plenora); }

void clickRow(zp::DBGrid *grid, int tableRow)
{
    QVERIFY(grid->goToTableRow(tableRow));
    emit grid->rowClicked();
}

int rowOf(const TableFile &t, const QString &field, const QString &value)
{
    const QList<int> rows = t.rowsWhereEqual({{field, value}});
    return rows.isEmpty() ? -1 : rows.first();
}

// Picks a material of the shipped catalogue in a composer's panel.
void chooseMaterial(MaterialPanel *panel, const QString &name)
{
    panel->openCatalogue();
    const auto &t = *panel->DBGrid2->table();
    const int row = rowOf(t, "MATERIALUL", name);
    QVERIFY2(row >= 0, qPrintable(name));
    panel->ComboBox3->setCurrentText(t.value(row, 0));
    QVERIFY(panel->DBGrid2->goToTableRow(row));
}

void addLayer(Tmfpereteexterior *c, const QString &material, const QString &thickness, const QString &unit)
{
    chooseMaterial(c->Panel2, material);
    c->Edit2->setText(thickness);
    c->ComboBox4->setCurrentText(unit);
    c->BitBtn2->click();
}

// The layers of an element as the program holds them, or as the file holds them.
QList<QStringList> layersOf(const QString &element, bool asTheFileHolds = false)
{
    QList<QStringList> rows;
    const auto t = asTheFileHolds ? TableFile::openUnshared(projectFolder(), "tbstraturi.db")
                                  : TableFile::open(projectFolder(), "tbstraturi.db");
    for (int r : t->rowsWhereEqual({{"Nume", element}}))
        rows << t->rowValues(r);
    return rows;
}

QList<QStringList> storedLayersOf(const QString &element) { return layersOf(element, true); }

void writeTable(const QString &folder, const QString &name, const QList<QStringList> &rows)
{
    const auto t = TableFile::openOrCreate(folder, name);
    t->deleteAll();
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

// The shipped materials: λ of the acceptance wall's layers.
const double kPlasterLambda = 0.7, kPlasterS = 8.07;
const double kBrickLambda = 0.77, kBrickS = 9.72;
const double kEpsLambda = 0.036, kEpsS = 0.32;

// Takes the materials out of the catalogue, whatever a test leaves.
void removeMaterials(const QString &catalogue, const QStringList &materials)
{
    const auto t = TableFile::openUnshared(catalogue, "materiale.dbf");
    for (int r = t->rowCount() - 1; r >= 0; --r)
        if (materials.contains(t->value(r, 1)))
            t->deleteRow(r);
    t->save();
}

// Materials another program adds during a test, taken out again when it ends.
struct OtherMaterials {
    QString catalogue;
    QStringList materials;
    ~OtherMaterials() { removeMaterials(catalogue, materials); }
};

// The layer calculator of wall "P" shown, its catalogue panel on the family of expanded
// polystyrene, "+" pressed and a new material of that family typed into the boxes,
// not yet posted. The catalogue goes on without that material, whatever a test leaves.
struct NewMaterial {
    DialogScript script;
    const QString catalogue = zp::desktop::catalogFolder();
    const QString material = QStringLiteral("Polistiren de proba");
    Tmfpereteexterior *calculator = mfpereteexterior();
    QString family;
    int shown = 0; // the family's rows in the grid before
    NewMaterial()
    {
        Tmfpereteexterior *c = calculator;
        c->setElementName("P");
        c->show();
        if (!QTest::qWaitForWindowExposed(c))
            QFAIL("the layer calculator is not shown");
        c->FormActivate();
        chooseMaterial(c->Panel2, "Polistiren expandat EPS");
        family = c->ComboBox3->currentText();
        shown = c->DBGrid2->count();
        typeIn();
    }
    // "+" pressed and the material typed into the boxes.
    void typeIn() const
    {
        Tmfpereteexterior *c = calculator;
        designerinput::clickAt(c->DBNavigator1->button(zp::DBNavigator::Insert));
        const std::pair<QLineEdit *, QString> typed[] = {
            {c->DBEdit1, family}, {c->DBEdit2, material}, {c->DBEdit3, "20"}, {c->DBEdit4, "0,04"}, {c->DBEdit5, "0,3"}};
        for (const auto &[box, text] : typed) {
            designerinput::clickAt(box);
            if (!designerinput::typeOver(text))
                QFAIL("no box has the focus");
        }
    }
    ~NewMaterial()
    {
        zp::table::setWriteHook({});
        removeMaterials(catalogue, {material});
    }
};

// The layer calculator shown on wall "P" of two stored layers, brick and polystyrene
// (nullptr when it is not shown).
Tmfpereteexterior *calculatorOverTwoLayers()
{
    writeTable(projectFolder(), "tbstraturi.db",
               {{"P", "1", "Caramida", "1800", "0,8", "9,5", "0,3", "0,38", "3,56"},
                {"P", "2", "Polistiren", "20", "0,04", "0,3", "0,1", "2,5", "0,75"}});
    Tmfpereteexterior *c = mfpereteexterior();
    c->setElementName("P");
    c->show();
    if (!QTest::qWaitForWindowExposed(c))
        return nullptr;
    c->FormActivate();
    return c;
}

// The element library of a form name.
ElementLibrary *libraryNamed(const QString &form)
{
    if (form == "mfperetiexteriori")
        return mfperetiexteriori();
    if (form == "mfpardoseli")
        return mfpardoseli();
    return mftavane();
}

// The designer's text typed over the whole text of a box.
void typeInto(QWidget *box, const QString &text)
{
    designerinput::clickAt(box);
    QVERIFY(designerinput::typeOver(text));
}

// A character no key of QTest gives, sent as the keyboard sends it to the focus widget.
void typeCharacter(const QString &character)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QApplication::sendEvent(focus, &key);
}

// The calculator's grid: the cell of `line` and `column` typed over with the editor F2
// opens, closed by Enter or left open.
void typeLayerCell(zp::DBGrid *grid, int line, int column, const QString &text, bool enter)
{
    designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(line, column)).center());
    QVERIFY(designerinput::pressKey(Qt::Key_F2));
    QVERIFY(designerinput::typeOver(text));
    if (enter)
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
}

// The text the calculator's grid shows in a cell.
QString shownCell(zp::DBGrid *grid, int line, int column)
{
    return grid->model()->index(line, column).data().toString();
}

// The layer calculator on wall "P" (or the ceiling composer) shown and activated, on the
// material of its panel each test starts from; the catalogue goes back to what ships
// when the test ends.
struct ComposerOnAMaterial {
    const QString catalogue = zp::desktop::catalogFolder();
    const QString path = TableFile::resolvedPath(catalogue, "materiale.dbf");
    const QByteArray shipped = fileBytes(path);
    zp::Form *form;
    MaterialPanel *panel;
    QPushButton *layerButton;
    QString material;
    explicit ComposerOnAMaterial(bool composer)
        : form(composer ? static_cast<zp::Form *>(mftavan()) : mfpereteexterior()),
          panel(composer ? mftavan()->Panel2 : mfpereteexterior()->Panel2),
          layerButton(composer ? mftavan()->BitBtn2 : mfpereteexterior()->BitBtn2),
          material(composer ? QStringLiteral("Plăci termoizolante din azbest") : QStringLiteral("Polistiren expandat EPS"))
    {
        if (!composer)
            mfpereteexterior()->setElementName("P");
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            QFAIL("the form is not shown");
        form->FormActivate();
        chooseMaterial(panel, material);
    }
    ~ComposerOnAMaterial() { writeBytes(path, shipped); }
};

} // namespace


// Calls back with each message box the program shows.
class MessageBoxWatch : public QObject {
public:
    explicit MessageBoxWatch(std::function<void(QMessageBox *)> shown) : m_shown(std::move(shown))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(obj))
                m_shown(box);
        return false;
    }

private:
    std::function<void(QMessageBox *)> m_shown;
};

class TestLibraries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        zp::thermal::registerForms();
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    }
    void init()
    {
        thermaltest::startEmptyProject();
    }
    void cleanup() { zp::FormRegistry::destroyAll(); }

    // ---------------------------------------------------------------- climate and wind

    void climatePickerHandsOverAChosenLocality()
    {
        DialogScript script;
        Tmfclima *f = mfclima();
        f->FormActivate();
        const auto &t = *f->zebdbgrid1->table();
        QVERIFY(t.rowCount() >= 40);
        const int cluj = rowOf(t, "Localitatea", "Cluj-Napoca");
        clickRow(f->zebdbgrid1, cluj);
        QCOMPARE(f->Edit1->text(), QString("Cluj-Napoca"));
        QCOMPARE(f->Edit2->text(), QString("-18"));
        QCOMPARE(f->Edit3->text(), QString("3"));
        f->SpeedButton1->click();
        QCOMPARE(zonePicks().climateLocality, QString("Cluj-Napoca"));
        QCOMPARE(zonePicks().climateDesignTemperature, QString("-18"));
        QCOMPARE(zonePicks().climateZone, QString("3"));
    }

    // The localities opened again at an activation, after a cleanup tool removed the
    // program folder's lock file, stand on the locality chosen; one another program
    // deleted meanwhile leaves none chosen, the boxes empty.
    void climatePickerOpenedAgainStandsOnTheLocalityChosen_data()
    {
        QTest::addColumn<QString>("other"); // what another program does: "", "delete", "correct"
        QTest::addColumn<bool>("lockRemoved"); // else another form opens the localities
        QTest::newRow("lock file removed") << "" << true;
        QTest::newRow("lock file removed, the locality deleted") << "delete" << true;
        QTest::newRow("lock file removed, its temperature corrected") << "correct" << true;
        QTest::newRow("its temperature corrected, read again") << "correct" << false;
    }
    void climatePickerOpenedAgainStandsOnTheLocalityChosen()
    {
        QFETCH(QString, other);
        QFETCH(bool, lockRemoved);
        const bool deleted = other == "delete";
        DialogScript script;
        const QString path = TableFile::resolvedPath(programFolder(), "temperaturi.db");
        const auto restore = qScopeGuard([path, shipped = fileBytes(path)] { writeBytes(path, shipped); });
        Tmfclima *f = mfclima();
        f->FormActivate();
        clickRow(f->zebdbgrid1, rowOf(*f->zebdbgrid1->table(), "Localitatea", "Cluj-Napoca"));
        QVERIFY(f->zebdbgrid1->position() > 0);
        if (!other.isEmpty()) {
            const auto t = TableFile::openUnshared(programFolder(), "temperaturi.db");
            if (deleted)
                t->deleteRow(rowOf(*t, "Localitatea", "Cluj-Napoca"));
            else
                t->setValue(rowOf(*t, "Localitatea", "Cluj-Napoca"), "Temperatura", "-19");
            t->save();
        }
        if (lockRemoved)
            QVERIFY(QFile::remove(QDir(programFolder()).filePath(zp::table::folderLockName())));
        else
            TableFile::open(programFolder(), "temperaturi.db"); // another form opens the localities
        f->FormActivate();
        QApplication::processEvents();
        QVERIFY(f->zebdbgrid1->table()->inItsFolder());
        QCOMPARE(f->zebdbgrid1->value(0), deleted ? QString() : QString("Cluj-Napoca"));
        QCOMPARE(f->DBEdit3->text(), deleted ? QString() : QString("Cluj-Napoca"));
        QCOMPARE(f->DBEdit1->text(), deleted ? QString() : other == "correct" ? QString("-19") : QString("-18"));
        QCOMPARE(script.shown().size(), 0);
    }

    void climatePickerRefusesAnIncompleteChoice()
    {
        DialogScript script;
        Tmfclima *f = mfclima();
        f->FormActivate();
        f->SpeedButton1->click(); // nothing chosen
        QCOMPARE(script.lastText(), QString("Alegeti o localitate din lista"));
        f->Edit1->setText("Arad");
        f->Edit2->setText("rece");
        f->Edit3->setText("2");
        f->SpeedButton1->click();
        QCOMPARE(script.lastText(), QString("Temperatura exterioara de calcul trebuie sa fie un numar"));
        QVERIFY(zonePicks().climateLocality.isEmpty());
    }

    void climateSearch_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("found") << "Iași" << "Iaşi"; // stored with the cedilla
        QTest::newRow("not in the catalogue: the current row") << "Atlantida" << "Arad";
        QTest::newRow("case matters") << "iași" << "Arad";
    }
    void climateSearch()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        DialogScript script;
        Tmfclima *f = mfclima();
        f->FormActivate();
        f->zebdbgrid1->goToTableRow(rowOf(*f->zebdbgrid1->table(), "Localitatea", "Arad"));
        script.text(answer);
        f->SpeedButton2->click();
        QCOMPARE(f->Edit1->text(), shown);
    }

    void temperatureBoxesTakeALeadingMinus()
    {
        Tmfclima *f = mfclima();
        f->Edit2->clear();
        QTest::keyClicks(f->Edit2, "-15.5");
        QCOMPARE(f->Edit2->text(), QString("-15,5"));
        f->Edit2->setText("12");
        f->Edit2->setCursorPosition(2);
        QTest::keyClicks(f->Edit2, "-");
        QCOMPARE(f->Edit2->text(), QString("12,"));
        f->DBEdit2->clear();
        QTest::keyClicks(f->DBEdit2, "-3");
        QCOMPARE(f->DBEdit2->text(), QString(",3")); // the zone box keeps the plain filter
    }

    void climateCatalogueRefusesANonNumericTemperature()
    {
        DialogScript script;
        Tmfclima *f = mfclima();
        f->FormActivate();
        const int before = f->zebdbgrid1->table()->rowCount();
        f->DBNavigator1->button(zp::DBNavigator::Insert)->click();
        f->DBEdit3->setText("Localitate noua");
        f->DBEdit1->setText("x");
        f->DBEdit2->setText("2");
        f->DBNavigator1->button(zp::DBNavigator::Post)->click();
        QCOMPARE(script.lastText(), QString("Temperatura trebuie sa fie un numar"));
        f->DBEdit1->setText("-16");
        f->DBNavigator1->button(zp::DBNavigator::Post)->click();
        QCOMPARE(TableFile::openUnshared(programFolder(), "temperaturi.db")->rowCount(), before + 1);
    }

    void windTermFollowsTheBoxes()
    {
        Tmfeoliana *f = mfeoliana();
        QCOMPARE(f->Edit1->text(), QString("Viteza"));
        f->ComboBox2->setCurrentText("3");
        QCOMPARE(f->Edit1->text(), QString("Viteza")); // siting still untouched
        f->ComboBox1->setCurrentText("In interiorul Localitatii");
        QCOMPARE(f->Edit1->text(), QString("7,45"));
        f->ComboBox1->setCurrentText("In afara Localitatii");
        QCOMPARE(f->Edit1->text(), QString("10,9"));
        f->ComboBox2->setCurrentText("4");
        QCOMPARE(f->Edit1->text(), QString("6,35"));
        f->ComboBox1->setCurrentText("In interiorul Localitatii");
        QCOMPARE(f->Edit1->text(), QString("6,35"));
        f->Edit1->setText("5");
        f->ComboBox1->setCurrentText("In afara localitatii"); // lower-case l: no entry
        QCOMPARE(f->Edit1->text(), QString("5"));
    }

    void windPickerHandsOverOnlyACompleteChoice()
    {
        DialogScript script;
        Tmfeoliana *f = mfeoliana();
        f->SpeedButton1->click();
        QCOMPARE(script.lastText(), QString("Alegeti asezarea cladirii din lista"));
        f->ComboBox1->setCurrentText("In afara Localitatii");
        f->ComboBox2->setCurrentText("2");
        f->Edit1->setText("12,5"); // a typed term is kept when it is a number
        f->SpeedButton1->click();
        QCOMPARE(zonePicks().windSpeed, QString("12,5"));
        QCOMPARE(zonePicks().windZone, QString("2"));
        QCOMPARE(zonePicks().windSiting, QString("In afara Localitatii"));
    }

    // A negative wind term is refused, naming the box, and nothing is handed over.
    void windPickerRefusesANegativeTerm()
    {
        DialogScript script;
        Tmfeoliana *f = mfeoliana();
        zonePicks().windSpeed.clear();
        f->ComboBox1->setCurrentText("In afara Localitatii");
        f->ComboBox2->setCurrentText("2");
        f->Edit1->setText("-5");
        f->SpeedButton1->click();
        QCOMPARE(script.lastText(), QString("Viteza vantului: valoarea nu poate fi negativa ('-5')"));
        QVERIFY(zonePicks().windSpeed.isEmpty());
        f->Edit1->setText("0");
        f->SpeedButton1->click();
        QCOMPARE(zonePicks().windSpeed, QString("0"));
    }

    // ---------------------------------------------------------------- mounted pickers

    void pickerWithoutAProjectList()
    {
        DialogScript script;
        mffereastraexterioara()->FormActivate();
        QCOMPARE(script.lastText(), QString("Nu aveti nici o baza de date a ferestrelor creata."));
        mfusaexterioara()->FormActivate();
        QCOMPARE(script.lastText(), QString("Nu aveti nici o baza de date a usilor creata."));
    }

    // The missing list is told once for each showing of the picker, however often the
    // window manager activates it again.
    void pickerTellsAMissingListOnce()
    {
        DialogScript script;
        Tmffereastraexterioara *f = mffereastraexterioara();
        f->show();
        f->FormActivate();
        f->FormActivate();
        QCOMPARE(script.texts(), QStringList{"Nu aveti nici o baza de date a ferestrelor creata."});
        f->close();
        f->show();
        f->FormActivate();
        QCOMPARE(script.texts().size(), 2);
        f->close();
    }

    // The window manager activates the picker again while its message is still up (the
    // message box takes the activation, then gives it back): the message is still told
    // once for the showing.
    void pickerActivatedWhileItsMessageIsUpTellsOnce()
    {
        Tmffereastraexterioara *f = mffereastraexterioara();
        f->show();
        int boxes = 0;
        MessageBoxWatch watch([&](QMessageBox *box) {
            if (++boxes == 1)
                QTimer::singleShot(0, f, [f] { f->FormActivate(); });
            QTimer::singleShot(20, box, [box] { box->accept(); });
        });
        f->FormActivate();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), static_cast<QWidget *>(nullptr), 2000);
        QCOMPARE(boxes, 1);
        f->close();
    }

    void windowPickGoesToTheFormThatAsked()
    {
        writeTable(projectFolder(), "ferestremontate.db", {{"Fereastra PVC dubla", "F1", "0,73"}, {"Lemn cuplat", "F2", "0,39"}});
        Tmffereastraexterioara *f = mffereastraexterioara();
        f->FormActivate();
        clickRow(f->DBGrid1, 1);
        QCOMPARE(f->ComboBox1->currentText(), QString("0,39"));
        f->ComboBox1->setCurrentText("0,5"); // typed Ro wins over the row's
        f->Edit1->setText("1,2");
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(PickKind::Window, &asker, [&](const ElementPick &p) { got = p; });
        f->SpeedButton1->click();
        QVERIFY(got);
        QCOMPARE(got->typeName, QString("F2 Lemn cuplat"));
        QCOMPARE(got->resistance_m2K_W, 0.5);
        QCOMPARE(*got->extraJoint_m, 1.2);
        QVERIFY(!deliverPick(PickKind::Window, {})); // consumed once
    }

    void aTypedResistanceIsHandedOverAsTyped_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("resistance");
        QTest::addRow("exterior window") << "mffereastraexterioara" << "0,5" << 0.5;
        // The skylight's list turns a typed point into the decimal comma.
        QTest::addRow("skylight, point typed") << "mfluminatoare" << "0.5" << 0.5;
    }
    void aTypedResistanceIsHandedOverAsTyped()
    {
        // The designer clicks the list, types over its text key by key and presses "OK".
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(double, resistance);
        writeTable(projectFolder(), "ferestremontate.db", {{"Fereastra PVC dubla", "F1", "0,73"}});
        writeTable(projectFolder(), "luminatoaremontate.db", {{"Luminator", "L1", "0,31"}});
        MountedPicker *f = picker == QLatin1String("mfluminatoare") ? static_cast<MountedPicker *>(mfluminatoare())
                                                                    : mffereastraexterioara();
        const PickKind kind = picker == QLatin1String("mfluminatoare") ? PickKind::Skylight : PickKind::Window;
        DialogScript script;
        f->show();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->FormActivate();
        designerinput::clickAt(f->ComboBox1);
        QCOMPARE(QApplication::focusWidget(), f->ComboBox1);
        QVERIFY(designerinput::typeOver(typed));
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("0,5"));
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(kind, &asker, [&](const ElementPick &p) { got = p; });
        designerinput::clickAt(f->SpeedButton1);
        QVERIFY2(got, qPrintable(script.texts().join(QStringLiteral(" | "))));
        QCOMPARE(got->resistance_m2K_W, resistance);
        QVERIFY(script.texts().isEmpty());
    }

    void emptyListHandsABlankName()
    {
        writeTable(projectFolder(), "luminatoaremontate.db", {});
        Tmfluminatoare *f = mfluminatoare();
        f->FormActivate();
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(PickKind::Skylight, &asker, [&](const ElementPick &p) { got = p; });
        f->SpeedButton1->click();
        QCOMPARE(got->typeName, QString(" "));
        QCOMPARE(got->resistance_m2K_W, 0.172);
    }

    void doorPickerListsTheProjectDoors()
    {
        writeTable(programFolder(), "usimontate.db", {}); // the template stays empty
        writeTable(projectFolder(), "usimontate.db", {{"Usa lemn", "U1", "0,43"}});
        Tmfusaexterioara *f = mfusaexterioara();
        f->FormActivate();
        QCOMPARE(f->DBGrid1->count(), 1);
        QCOMPARE(f->ComboBox1->currentText(), QString("0,43")); // first row on opening
    }

    void aBadResistanceKeepsThePickerOpen()
    {
        DialogScript script;
        writeTable(projectFolder(), "usimontate.db", {{"Usa lemn", "U1", "0,43"}});
        Tmfusaexterioara *f = mfusaexterioara();
        f->FormActivate();
        f->ComboBox1->setCurrentText("abc");
        QObject asker;
        bool delivered = false;
        awaitPick(PickKind::Door, &asker, [&](const ElementPick &) { delivered = true; });
        f->SpeedButton1->click();
        QVERIFY(!delivered);
        QVERIFY(script.lastText().contains("abc"));
        cancelPick(PickKind::Door);
    }

    // ---------------------------------------------------------------- layer calculator

    void aLayerOfTheSameThicknessInAnyUnit_data()
    {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("unit");
        QTest::newRow("cm") << "30" << "cm";
        QTest::newRow("mm") << "300" << "mm";
        QTest::newRow("metri") << "0,3" << "metri";
    }
    void aLayerOfTheSameThicknessInAnyUnit()
    {
        QFETCH(QString, thickness);
        QFETCH(QString, unit);
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("P");
        c->FormActivate();
        addLayer(c, "Cărămidă plină (zidărie)", thickness, unit);
        QCOMPARE(layersOf("P").size(), 1);
        QCOMPARE(layersOf("P").first().at(7), QString("0,39"));
        QCOMPARE(layersOf("P").first().at(6), thickness); // as typed
        QCOMPARE(layersOf("P").first().at(11), QString()); // no damping outside cooling mode
    }

    void layersBelongToTheirElementByExactName()
    {
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"Perete", "1", "M", "1", "1", "1", "1", "0,50", "1,00"},
                    {"Perete exterior 2", "1", "M", "1", "1", "1", "1", "0,70", "2,00"}});
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("Perete");
        c->FormActivate();
        QCOMPARE(c->zebdbgrid1->count(), 1);
        QCOMPARE(c->Label37->text(), QString("0,50"));
        QCOMPARE(c->Label41->text(), QString("1,00"));
        c->SpeedButton6->click();
        c->SpeedButton6->click();
        QCOMPARE(c->Label37->text(), QString("0,50"));
        c->SpeedButton3->click(); // the only layer
        QCOMPARE(c->Label37->text(), QString("0"));
        QCOMPARE(layersOf("Perete exterior 2").size(), 1);
    }

    // The material catalogue names its rows in Romanian; where a row came from
    // is kept in the catalogue's source column, not in its name.
    void catalogueMaterialsAreNamedInRomanian()
    {
        const auto cat = TableFile::open(zp::desktop::catalogFolder(), "materiale.dbf");
        QVERIFY(cat->rowCount() > 100);
        const QRegularExpression english(QStringLiteral("\\b(UK|code|inner|outer|leaf|roofing|felt|sandstone|nylon|"
                                                        "brick|board|wool|stone|glass|timber)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
        for (int r = 0; r < cat->rowCount(); ++r)
            QVERIFY2(!english.match(cat->value(r, 1)).hasMatch(), qPrintable(cat->value(r, 1)));
        QStringList names;
        for (int r = 0; r < cat->rowCount(); ++r)
            names << cat->value(r, 1);
        QVERIFY(names.contains(QStringLiteral("Cărămidă plină (zidărie)")));
        QVERIFY(names.contains(QStringLiteral("Cărămidă – stratul interior al zidăriei duble")));
    }

    void zeroConductivityIsRefused()
    {
        DialogScript script;
        auto cat = TableFile::open(zp::desktop::catalogFolder(), "materiale.dbf");
        const int row = cat->appendRow({"Test", "Material fara lambda", "100", "0", "1"});
        cat->save();
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("Q");
        c->FormActivate();
        addLayer(c, "Material fara lambda", "1", "cm");
        QCOMPARE(script.lastText(), QString("Conductivitatea termica a materialului trebuie sa fie mai mare decat 0"));
        QCOMPARE(layersOf("Q").size(), 0);
        cat->deleteRow(row);
        cat->save();
    }

    void closingHandsTheSumsBack()
    {
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"E", "1", "M", "1", "1", "1", "1", "1,00", "1,00"}, {"E", "2", "M", "1", "1", "1", "1", "0,50", "0,50"}});
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("E");
        c->FormActivate();
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(PickKind::LayerCalculator, &asker, [&](const ElementPick &p) { got = p; });
        c->SpeedButton5->click(); // "Iesire" hands back too
        QCOMPARE(libraryHandover().layerCalcResistance, 1.669);
        QCOMPARE(libraryHandover().layerCalcLayerCount, 2);
        QCOMPARE(libraryHandover().layerCalcInertia, 1.5);
        QVERIFY(got);
        QCOMPARE(got->resistance_m2K_W, 1.669);
    }

    // The cooling-load form's double-click opens the calculator in cooling
    // mode; a stand-in object plays that form here.
    void coolingModeWritesTheSumAndDampingBack()
    {
        QObject coolingForm;
        QStringList written;
        Tmfpereteexterior *c = mfpereteexterior();
        c->openForCooling("Perete sud", "8", &coolingForm,
                          [&](const QString &r, const QString &n) { written << r << n; });
        c->FormActivate();
        QCOMPARE(c->Label47->text(), QString("1"));
        addLayer(c, "Cărămidă plină (zidărie)", "30", "cm");
        addLayer(c, "Polistiren expandat EPS", "10", "cm");
        const auto rows = layersOf("Perete sud");
        QCOMPARE(rows.size(), 2);
        // Each layer's factor from its own D, α 8; n their product rounded at each step.
        const double d1 = kBrickS * (0.30 / kBrickLambda), d2 = kEpsS * (0.10 / kEpsLambda);
        const QString f1 = twoDecimals(layerDamping(d1, kBrickS, 8)), f2 = twoDecimals(layerDamping(d2, kEpsS, 8));
        QCOMPARE(rows[0].at(11), f1);
        QCOMPARE(rows[1].at(11), f2);
        const QString n = twoDecimals(zp::text::parseFloat(twoDecimals(zp::text::parseFloat(f1))) * zp::text::parseFloat(f2));
        QCOMPARE(c->Label47->text(), n);
        c->SpeedButton2->click();
        QCOMPARE(written, (QStringList{"3,17", n})); // ΣR 0,39 + 2,78 without the surface resistances
        QCOMPARE(libraryHandover().layerCalcForCooling, 0);
        // A second element starts again at n 1.
        c->openForCooling("Planseu", "5,8", &coolingForm, [&](const QString &, const QString &) {});
        c->FormActivate();
        QCOMPARE(c->Label47->text(), QString("1"));
    }

    void coolingModeRefusesAZeroAssimilation()
    {
        DialogScript script;
        auto cat = TableFile::open(zp::desktop::catalogFolder(), "materiale.dbf");
        const int row = cat->appendRow({"Test", "Material fara s", "100", "1", "0"});
        cat->save();
        QObject coolingForm;
        Tmfpereteexterior *c = mfpereteexterior();
        c->openForCooling("R", "8", &coolingForm, [](const QString &, const QString &) {});
        c->FormActivate();
        addLayer(c, "Material fara s", "1", "cm");
        QCOMPARE(script.lastText(), QString("Coeficientul de asimilare al materialului trebuie sa fie mai mare decat 0"));
        QCOMPARE(layersOf("R").size(), 0);
        cat->deleteRow(row);
        cat->save();
    }

    void nothingGoesBackToAGoneCoolingForm()
    {
        bool called = false;
        Tmfpereteexterior *c = mfpereteexterior();
        {
            QObject coolingForm;
            c->openForCooling("S", "8", &coolingForm, [&](const QString &, const QString &) { called = true; });
        }
        c->FormActivate();
        c->SpeedButton2->click();
        QVERIFY(!called);
    }

    // ---------------------------------------------------------------- acceptance

    // A wall of three layers from the shipped catalogue, stored in the wall
    // library and picked into the room form.
    void acceptanceWallFromLayersIntoTheRoomForm()
    {
        DialogScript script;
        const QString wall = "Perete exterior caramida";
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->FormActivate();
        lib->Edit1->setText(wall);
        lib->BitBtn3->click(); // "Ro": the calculator on this wall
        Tmfpereteexterior *c = mfpereteexterior();
        QCOMPARE(c->Label45->text(), wall);
        c->FormActivate();
        addLayer(c, "Tencuială de var", "2", "cm");
        addLayer(c, "Cărămidă plină (zidărie)", "30", "cm");
        addLayer(c, "Polistiren expandat EPS", "10", "cm");
        const auto rows = layersOf(wall);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].at(7), QString("0,03"));
        QCOMPARE(rows[1].at(7), QString("0,39"));
        QCOMPARE(rows[2].at(7), QString("2,78"));
        QCOMPARE(rows[2].at(1), QString("3"));
        // D by hand: s × d/λ of each layer, two decimals each.
        const QString d1 = twoDecimals(kPlasterS * 0.02 / kPlasterLambda); // 0,23
        const QString d2 = twoDecimals(kBrickS * 0.30 / kBrickLambda);     // 3,79
        const QString d3 = twoDecimals(kEpsS * 0.10 / kEpsLambda);         // 0,89
        QCOMPARE(rows[0].at(8), d1);
        QCOMPARE(rows[1].at(8), d2);
        QCOMPARE(rows[2].at(8), d3);
        const double d = zp::text::parseFloat(d1) + zp::text::parseFloat(d2) + zp::text::parseFloat(d3);
        QCOMPARE(c->Label41->text(), twoDecimals(d));
        QCOMPARE(c->Label37->text(), QString("3,20"));
        c->SpeedButton2->click();
        QCOMPARE(libraryHandover().layerCalcInertia, zp::text::parseFloat(twoDecimals(d)));
        const double ro = 0.125 + 3.20 + 0.044;
        QCOMPARE(lib->Edit2->text(), zp::text::floatToText(ro));
        QCOMPARE(lib->Edit4->text(), QString("3"));
        lib->Edit3->setText("1");
        lib->BitBtn7->click();
        const auto stored = TableFile::open(projectFolder(), "pereti.db");
        QCOMPARE(stored->rowCount(), 1);
        QCOMPARE(stored->value(0, 0), wall);
        QCOMPARE(stored->value(0, 2), QString("3,369"));

        // The room form: a 5 × 2,5 m North wall at Ti 20, Te −20 (ΔT 40).
        writeTable(projectFolder(), kBuildingTable, {{"3", "-20", "2", "In afara localitatii", "13,39", "3", "Cluj", ""}});
        script.answer(Answer::No); // not from the wall library list
        zp::core::ctx().roomElementKind = "Perete Exterior";
        auto room = std::make_unique<Tmfprincipal>();
        room->FormActivate();
        room->Edit17->setText("Birou");
        room->ComboBox2->setCurrentText("Nord");
        room->Edit13->setText("20");
        room->Edit6->setText("5");
        room->Edit7->setText("2,5");
        room->Edit9->setText("0");
        room->Edit11Click(); // Ro from the calculator, on the same wall
        QCOMPARE(c->Label45->text(), wall);
        c->FormActivate();
        c->SpeedButton2->click();
        QCOMPARE(room->Edit11->text(), QString("3,369"));
        QCOMPARE(roomHandover().pendingElementInertia, zp::text::parseFloat(twoDecimals(d)));
        room->Edit12Click(); // m from D 4,91: the class 4,1 to 5 proposes 1,00
        mfindicererovi()->SpeedButton1->click();
        QCOMPARE(zp::text::parseFloat(room->Edit12->text()), 1.0);
        // By hand: QT = m · S · ΔT / Ro = 1 · 12,5 · 40 / 3,369.
        QCOMPARE(room->Edit14->text(), QString("40"));
        QCOMPARE(zp::text::parseFloat(room->Edit15->text()), zp::text::parseFloat(zp::text::floatToText(12.5 * 40 / 3.369L)));
        room->close();
    }

    // A layer refused because another program holds the project folder leaves the
    // element; "Calculeaza si valideaza stratul selectat" pressed again adds it once:
    // two layers, numbered 1 and 2, and the wall's resistance counts each once.
    void layerRefusedAsBusyIsAddedOnceOnRetry()
    {
        DialogScript script;
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("P");
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        chooseMaterial(c->Panel2, "Cărămidă plină (zidărie)");
        c->Edit2->setText("30");
        c->ComboBox4->setCurrentText("cm");
        designerinput::clickAt(c->BitBtn2);
        chooseMaterial(c->Panel2, "Polistiren expandat EPS");
        c->Edit2->setText("10");
        const int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        designerinput::clickAt(c->BitBtn2);
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
        QCOMPARE(c->zebdbgrid1->count(), 1);
        QCOMPARE(c->Label37->text(), QString("0,39"));
        designerinput::clickAt(c->BitBtn2);
        QCOMPARE(script.shown().size(), 1);
        const auto rows = layersOf("P");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].at(1), QString("1"));
        QCOMPARE(rows[1].at(1), QString("2"));
        QCOMPARE(rows[1].at(7), QString("2,78"));
        QCOMPARE(c->zebdbgrid1->count(), 2);
        QCOMPARE(c->Label37->text(), QString("3,17"));
        designerinput::clickAt(c->SpeedButton2); // "Valideaza structura si revine la  baza de date"
        QCOMPARE(libraryHandover().layerCalcLayerCount, 2);
        QCOMPARE(libraryHandover().layerCalcResistance, zp::text::parseFloat(zp::text::floatToText(0.125 + 3.17 + 0.044)));
        // Opened again on the same wall: the two layers, as stored.
        c->show();
        c->FormActivate();
        QCOMPARE(c->zebdbgrid1->count(), 2);
        QCOMPARE(c->Label37->text(), QString("3,17"));
    }

    // A new material posted while another program holds the catalogue folder (or the
    // disk is full) stays in the catalogue panel as typed; the record buttons move
    // without dropping it, on the last row as away and back, and the next post stores
    // it once.
    void materialKeptOverARefusedPostOutlivesTheRecordButtons_data()
    {
        using N = zp::DBNavigator;
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QList<int>>("moves");
        QTest::newRow("busy, last") << true << QList<int>{N::Last};
        QTest::newRow("busy, next on the last row") << true << QList<int>{N::Next};
        QTest::newRow("disk full, last") << false << QList<int>{N::Last};
        QTest::newRow("busy, first and last") << true << QList<int>{N::First, N::Last};
    }
    void materialKeptOverARefusedPostOutlivesTheRecordButtons()
    {
        QFETCH(bool, busy);
        QFETCH(QList<int>, moves);
        using N = zp::DBNavigator;
        const NewMaterial m;
        Tmfpereteexterior *c = m.calculator;
        const int held = busy ? holdFolderLock(m.catalogue) : -1;
        QVERIFY(!busy || held >= 0);
        if (!busy)
            zp::table::setWriteHook([](zp::table::WriteStep s) {
                if (s == zp::table::WriteStep::Write)
                    throw int(ENOSPC);
            });
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        if (held >= 0)
            ::close(held);
        zp::table::setWriteHook({});
        QCOMPARE(m.script.shown().size(), 1);
        if (busy)
            QVERIFY2(m.script.lastText().contains(m.catalogue), qPrintable(m.script.lastText()));
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QCOMPARE(c->DBGrid2->position(), m.shown);
        for (int b : moves)
            designerinput::clickAt(c->DBNavigator1->button(N::Button(b)));
        QCOMPARE(m.script.shown().size(), 1);
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QCOMPARE(c->DBGrid2->value("MATERIALUL"), m.material);
        QCOMPARE(c->DBEdit2->text(), m.material);
        QCOMPARE(c->DBEdit4->text(), QString("0,04"));
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        const QList<int> rows = stored->rowsWhereEqual({{"MATERIALUL", m.material}});
        QCOMPARE(rows.size(), 1);
        QCOMPARE(stored->rowValues(rows.first()).mid(0, 5), (QStringList{m.family, m.material, "20", "0,04", "0,3"}));
        QCOMPARE(c->DBEdit2->text(), m.material);
    }
    // The layer calculator shows the catalogue; another program removes materials of the
    // family it shows and the ceiling composer opens the catalogue (reading it again):
    // the calculator's grid lists the materials there are, stays on the one it stood
    // on, and paints, scrolls and moves without reading a material that is gone.
    void calculatorGridFollowsTheCatalogueReadAgain()
    {
        DialogScript script;
        const QString catalogue = zp::desktop::catalogFolder();
        const QString path = TableFile::resolvedPath(catalogue, "materiale.dbf");
        const auto restore = qScopeGuard([path, shipped = fileBytes(path)] { writeBytes(path, shipped); });
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("P");
        c->show();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        chooseMaterial(c->Panel2, "Polistiren expandat EPS");
        zp::DBGrid *grid = c->DBGrid2;
        const int shown = grid->count();
        QVERIFY(shown >= 3);
        designerinput::clickAt(c->DBNavigator1->button(zp::DBNavigator::Last));
        const QString last = c->DBEdit2->text();
        {
            // Another program removes the family's first two materials.
            const auto other = TableFile::openUnshared(catalogue, "materiale.dbf");
            const QList<int> family = other->rowsWhereEqual({{"FAMILIA", c->ComboBox3->currentText()}});
            other->deleteRow(family.at(1));
            other->deleteRow(family.at(0));
            other->save();
        }
        Tmftavan *composer = mftavan();
        composer->show();
        composer->FormActivate();
        QCOMPARE(composer->Panel2->DBGrid2->table(), grid->table()); // the same catalogue, read again
        grid->viewport()->repaint();
        QCOMPARE(grid->count(), shown - 2);
        QCOMPARE(grid->value("MATERIALUL"), last);
        QApplication::processEvents();
        QCOMPARE(c->DBEdit2->text(), last);
        grid->scrollToTop();
        grid->viewport()->repaint();
        designerinput::clickAt(c->DBNavigator1->button(zp::DBNavigator::First));
        QCOMPARE(c->DBEdit2->text(), grid->value("MATERIALUL"));
        QCOMPARE(grid->position(), 0);
        QCOMPARE(script.shown().size(), 0);
        composer->close();
    }

    // "|<", "-" and OK on a material while another program still holds the catalogue
    // folder, after a new material was kept over a refused post: the busy message, and
    // the catalogue and the grid as they were, the kept material with them. Once the
    // folder is free the next post stores the kept material once, and the first
    // material is still there.
    void refusedDeletionKeepsTheKeptMaterial()
    {
        using N = zp::DBNavigator;
        const NewMaterial m;
        Tmfpereteexterior *c = m.calculator;
        const auto &script = m.script;
        const int stored = TableFile::openUnshared(m.catalogue, "materiale.dbf")->rowCount();
        const int held = holdFolderLock(m.catalogue);
        QVERIFY(held >= 0);
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        designerinput::clickAt(c->DBNavigator1->button(N::First));
        const QString first = c->DBEdit2->text();
        const_cast<DialogScript &>(script).answer(Answer::Ok);
        designerinput::clickAt(c->DBNavigator1->button(N::Delete));
        ::close(held);
        QCOMPARE(script.shown().size(), 3); // the question, then the busy message
        QVERIFY2(script.lastText().contains(m.catalogue), qPrintable(script.lastText()));
        QCOMPARE(c->DBGrid2->table()->rowCount(), stored + 1);
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QCOMPARE(c->DBEdit2->text(), first);
        c->DBGrid2->viewport()->repaint();
        designerinput::clickAt(c->DBNavigator1->button(N::Last));
        QCOMPARE(c->DBEdit2->text(), m.material);
        designerinput::clickAt(c->DBNavigator1->button(N::First));
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(script.shown().size(), 3);
        const auto after = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        QCOMPARE(after->rowCount(), stored + 1);
        QCOMPARE(after->rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 1);
        QCOMPARE(after->rowsWhereEqual({{"MATERIALUL", first}}).size(), 1);
    }

    // A new material typed and not posted stays in the calculator's boxes while another
    // program changes the catalogue (a material inserted first, or the first one
    // deleted) and the ceiling composer opens it: the navigator is still inserting, and
    // the post stores the material typed once, and no copy of another.
    void typedMaterialStaysWhenAnotherFormOpensTheCatalogue_data()
    {
        QTest::addColumn<bool>("insertFirst"); // else the first material deleted
        QTest::newRow("a material inserted first") << true;
        QTest::newRow("the first material deleted") << false;
    }
    void typedMaterialStaysWhenAnotherFormOpensTheCatalogue()
    {
        QFETCH(bool, insertFirst);
        using N = zp::DBNavigator;
        const QString path = TableFile::resolvedPath(zp::desktop::catalogFolder(), "materiale.dbf");
        const auto restore = qScopeGuard([path, shipped = fileBytes(path)] { writeBytes(path, shipped); });
        const NewMaterial m;
        Tmfpereteexterior *c = m.calculator;
        const QString shownBefore = c->DBGrid2->value("MATERIALUL");
        int copiesBefore = 0;
        {
            const auto other = TableFile::openUnshared(m.catalogue, "materiale.dbf");
            if (insertFirst)
                other->insertRow(0, {m.family, "Material al altui program", "30", "0,035", "0,25"});
            else
                other->deleteRow(0);
            other->save();
            copiesBefore = int(other->rowsWhereEqual({{"MATERIALUL", shownBefore}}).size());
        }
        Tmftavan *composer = mftavan();
        composer->show();
        composer->FormActivate();
        QApplication::processEvents();
        c->FormActivate(); // the calculator's own activation
        QApplication::processEvents();
        QCOMPARE(c->DBEdit2->text(), m.material);
        QCOMPARE(c->DBEdit4->text(), QString("0,04"));
        QVERIFY(c->DBNavigator2->inserting());
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 0);
        const auto stored = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 1);
        QCOMPARE(int(stored->rowsWhereEqual({{"MATERIALUL", shownBefore}}).size()), copiesBefore);
        QCOMPARE(c->DBEdit2->text(), m.material);
        composer->close();
    }

    // "Material dublu" twice in one family, "Separator" between them; the calculator on
    // the second, λ 0,05 typed; another program sets the first one's density to 25; "v":
    // the λ typed goes into the second, the first keeps the other program's density and
    // its own λ, and nothing is said.
    void correctionOfATwinMaterialStaysOnIt()
    {
        using N = zp::DBNavigator;
        DialogScript script;
        const ComposerOnAMaterial on(false);
        const QString &catalogue = on.catalogue;
        Tmfpereteexterior *c = mfpereteexterior();
        const QString family = c->ComboBox3->currentText();
        {
            const auto t = TableFile::openUnshared(catalogue, "materiale.dbf");
            t->appendRow({family, "Material dublu", "20", "0,04", "0,3"});
            t->appendRow({family, "Separator", "30", "0,03", "0,2"});
            t->appendRow({family, "Material dublu", "20", "0,04", "0,3"});
            t->save();
        }
        const auto twins = [&](const TableFile &t) { return t.rowsWhereEqual({{"MATERIALUL", "Material dublu"}}); };
        chooseMaterial(c->Panel2, on.material); // the catalogue read again
        clickRow(c->DBGrid2, twins(*c->DBGrid2->table()).at(1));
        QCOMPARE(c->DBEdit2->text(), QString("Material dublu"));
        typeInto(c->DBEdit4, "0,05");
        {
            const auto other = TableFile::openUnshared(catalogue, "materiale.dbf");
            other->setValue(twins(*other).at(0), "DENSITATE", "25");
            other->save();
        }
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(script.texts(), QStringList());
        const auto stored = TableFile::openUnshared(catalogue, "materiale.dbf");
        const QList<int> rows = twins(*stored);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(stored->rowValues(rows.at(0)).mid(1, 3), (QStringList{"Material dublu", "25", "0,04"}));
        QCOMPARE(stored->rowValues(rows.at(1)).mid(1, 3), (QStringList{"Material dublu", "20", "0,05"}));
        QCOMPARE(c->DBEdit4->text(), QString("0,05"));
        QCOMPARE(c->DBEdit3->text(), QString("20"));
    }

    // A new material typed and never posted is left by a record button: the boxes show
    // the row the grid stands on, and a post then stores nothing of what was typed.
    void unpostedMaterialIsLeftByTheRecordButtons()
    {
        using N = zp::DBNavigator;
        const NewMaterial m;
        Tmfpereteexterior *c = m.calculator;
        const int before = TableFile::openUnshared(m.catalogue, "materiale.dbf")->rowCount();
        designerinput::clickAt(c->DBNavigator1->button(N::Last));
        QCOMPARE(c->DBGrid2->count(), m.shown);
        QCOMPARE(c->DBEdit2->text(), c->DBGrid2->value("MATERIALUL"));
        QVERIFY(c->DBEdit2->text() != m.material);
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 0);
        const auto stored = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        QCOMPARE(stored->rowCount(), before);
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 0);
    }

    // The catalogue folder's lock file removed while the calculator is open (a cleanup
    // tool) and made anew by another program's save, which adds a material of the
    // family: the post of a new material is refused, saying the folder is no longer the
    // one the catalogue was read from and that opening the form again works; the row
    // typed stays on screen. Shown again, the calculator works on the catalogue there
    // now: the other program's material shows, and the next post stores the new one once.
    void catalogueWithItsLockFileMadeAnewIsOpenedAgain()
    {
        using N = zp::DBNavigator;
        const NewMaterial m;
        const QString others = QStringLiteral("Material al altui program");
        const OtherMaterials leave{m.catalogue, {others}};
        Tmfpereteexterior *c = m.calculator;
        QVERIFY(QFile::remove(QDir(m.catalogue).filePath(zp::table::folderLockName())));
        QCOMPARE(inChild([&] {
                     const auto t = TableFile::openUnshared(m.catalogue, "materiale.dbf");
                     t->appendRow({m.family, others, "30", "0,035", "0,25"});
                     t->save();
                     return 0;
                 }),
                 0);
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 1);
        QVERIFY2(m.script.lastText().contains(
                     QStringLiteral("materiale.dbf: dosarul %1 nu mai este cel din care a fost citita tabela")
                         .arg(QDir::toNativeSeparators(m.catalogue))),
                 qPrintable(m.script.lastText()));
        QVERIFY2(m.script.lastText().contains(QStringLiteral("Deschideti din nou fereastra")),
                 qPrintable(m.script.lastText()));
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QCOMPARE(c->DBEdit2->text(), m.material);

        // Activated again (back from another window): the catalogue of the folder there now.
        c->FormActivate();
        QCOMPARE(c->ComboBox3->currentText(), m.family);
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QVERIFY(c->DBGrid2->table()->inItsFolder());
        QCOMPARE(c->DBGrid2->table()->rowsWhereEqual({{"MATERIALUL", others}}).size(), 1);
        m.typeIn();
        QCOMPARE(c->DBEdit2->text(), m.material);
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 1);
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", others}}).size(), 1);
    }

    // A material kept over a busy refusal; another program adds a material of the family
    // and one of a family of its own. A family change away and back opens the catalogue
    // again: the other program's material shows and the kept one stays; the next
    // activation lists the new family; the next post stores the kept material once,
    // beside the other program's.
    void catalogueOpenedAgainShowsOtherProgramsMaterials()
    {
        using N = zp::DBNavigator;
        const NewMaterial m;
        const QString others = QStringLiteral("Material al altui program");
        const QString newFamily = QStringLiteral("Familie a altui program");
        const OtherMaterials leave{m.catalogue, {others, newFamily}};
        Tmfpereteexterior *c = m.calculator;
        const int held = holdFolderLock(m.catalogue);
        QVERIFY(held >= 0);
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        ::close(held);
        QCOMPARE(m.script.shown().size(), 1);
        QCOMPARE(c->DBGrid2->count(), m.shown + 1);
        QCOMPARE(inChild([&] {
                     const auto t = TableFile::openUnshared(m.catalogue, "materiale.dbf");
                     t->appendRow({m.family, others, "30", "0,035", "0,25"});
                     t->appendRow({newFamily, newFamily, "30", "0,035", "0,25"});
                     t->save();
                     return 0;
                 }),
                 0);
        QVERIFY(c->ComboBox3->findText(newFamily) < 0);
        c->ComboBox3->setCurrentIndex(c->ComboBox3->findText(m.family) == 0 ? 1 : 0);
        c->ComboBox3->setCurrentText(m.family);
        QCOMPARE(c->DBGrid2->count(), m.shown + 2);
        const auto &t = *c->DBGrid2->table();
        QCOMPARE(t.rowsWhereEqual({{"MATERIALUL", others}}).size(), 1);
        QCOMPARE(t.rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 1);
        c->FormActivate();
        QVERIFY(c->ComboBox3->findText(newFamily) >= 0);
        QCOMPARE(c->ComboBox3->currentText(), m.family);
        QVERIFY(c->DBGrid2->goToTableRow(t.rowsWhereEqual({{"MATERIALUL", m.material}}).value(0)));
        designerinput::clickAt(c->DBNavigator2->button(N::Post));
        QCOMPARE(m.script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(m.catalogue, "materiale.dbf");
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", m.material}}).size(), 1);
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", others}}).size(), 1);
        QCOMPARE(stored->rowsWhereEqual({{"MATERIALUL", newFamily}}).size(), 1);
    }

    // A catalogue opened again at a composer's activation stands on the material chosen:
    // after a cleanup tool removed the catalogue folder's lock file (the catalogue is
    // given anew) or another program added a material above it (read again), the boxes
    // show that material and the next layer is made of it. A material another program
    // deleted leaves none chosen: the boxes are empty, and the layer button and the
    // post say so instead of taking another material.
    void catalogueOpenedAgainStandsOnTheMaterialChosen_data()
    {
        QTest::addColumn<bool>("composer"); // else the layer calculator
        QTest::addColumn<bool>("lockRemoved");
        QTest::addColumn<QString>("other"); // what another program does: "", "add above", "delete"
        for (const bool composer : {false, true}) {
            const char *form = composer ? "ceiling composer" : "calculator";
            QTest::addRow("%s, lock file removed", form) << composer << true << "";
            QTest::addRow("%s, a material added above", form) << composer << false << "add above";
            QTest::addRow("%s, the material deleted", form) << composer << false << "delete";
            QTest::addRow("%s, the material deleted, lock file removed", form) << composer << true << "delete";
            QTest::addRow("%s, its conductivity corrected", form) << composer << false << "correct";
        }
    }
    void catalogueOpenedAgainStandsOnTheMaterialChosen()
    {
        QFETCH(bool, composer);
        QFETCH(bool, lockRemoved);
        QFETCH(QString, other);
        using N = zp::DBNavigator;
        DialogScript script;
        const ComposerOnAMaterial on(composer);
        const QString &catalogue = on.catalogue;
        zp::Form *form = on.form;
        MaterialPanel *panel = on.panel;
        QPushButton *layerButton = on.layerButton;
        designerinput::clickAt(panel->DBNavigator1->button(N::Last)); // ">|"
        const QString chosen = panel->DBEdit2->text();
        QString lambda = panel->DBEdit4->text();
        QVERIFY(panel->DBGrid2->position() > 0);
        if (other == QLatin1String("add above") || other == QLatin1String("delete") || other == QLatin1String("correct")) {
            const auto t = TableFile::openUnshared(catalogue, "materiale.dbf");
            if (other == QLatin1String("correct")) {
                // Another program corrects the material's λ: still the material chosen.
                lambda = zp::text::floatToText(zp::text::parseFloat(lambda) + 0.005);
                t->setValue(rowOf(*t, "MATERIALUL", chosen), "CONDUCTIV", lambda);
            } else if (other == QLatin1String("delete"))
                t->deleteRow(rowOf(*t, "MATERIALUL", chosen));
            else
                t->insertRow(0, {panel->ComboBox3->currentText(), "Material al altui program", "30", "0,5", "1"});
            t->save();
        }
        if (lockRemoved)
            QVERIFY(QFile::remove(QDir(catalogue).filePath(zp::table::folderLockName())));
        form->FormActivate(); // back from another window
        QApplication::processEvents();
        QCOMPARE(script.shown().size(), 0);
        panel->Edit2->setText("0,1");
        panel->ComboBox4->setCurrentText("metri");
        if (other == QLatin1String("delete")) {
            QCOMPARE(panel->DBGrid2->currentRow(), -1);
            for (zp::DBEdit *box : {panel->DBEdit1, panel->DBEdit2, panel->DBEdit4})
                QCOMPARE(box->text(), QString());
            designerinput::clickAt(layerButton);
            QCOMPARE(script.lastText(), QStringLiteral("Alegeti un material din baza de date"));
            designerinput::clickAt(panel->DBNavigator2->button(N::Post));
            QCOMPARE(script.shown().size(), 2);
            QCOMPARE(script.lastText(), QStringLiteral("Alegeti un material din baza de date"));
            if (composer)
                QCOMPARE(mftavan()->Label37->text(), QString("0"));
            else
                QCOMPARE(layersOf("P").size(), 0);
            // The designer chooses a material: the next layer is made of it.
            designerinput::clickAt(panel->DBNavigator1->button(N::First));
            QVERIFY(!panel->DBEdit2->text().isEmpty());
            QCOMPARE(panel->DBEdit2->text(), panel->DBGrid2->value("MATERIALUL"));
            return;
        }
        QCOMPARE(panel->DBGrid2->value("MATERIALUL"), chosen);
        QCOMPARE(panel->DBEdit2->text(), chosen);
        QCOMPARE(panel->DBEdit4->text(), lambda);
        designerinput::clickAt(layerButton);
        QCOMPARE(script.shown().size(), 0);
        const double r = 0.1 / zp::text::parseFloat(lambda);
        if (composer) {
            QCOMPARE(mftavan()->Label37->text(), zp::text::floatToText(r));
        } else {
            const auto rows = layersOf("P");
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].at(2), chosen);
            QCOMPARE(rows[0].at(4), lambda);
        }
        form->close();
    }

    // The layer calculator (or the ceiling composer) on a material, λ typed; another program
    // renames that material and deletes the one before it in the catalogue, which leaves
    // no telling which material became which. The post says the material was deleted and
    // asks whether to store the boxes as a new material; the boxes go on showing the
    // material's family and name with the λ typed, never empty. Da stores it once, with
    // what the material held beside the λ typed. Nu stores nothing, the next post says
    // and asks the same, and "|<" shows the grid's first material in every box.
    void materialTypedOverAMaterialGoneKeepsIt_data()
    {
        QTest::addColumn<bool>("composer"); // else the layer calculator
        QTest::addColumn<bool>("asNew");
        for (const bool composer : {false, true})
            for (const bool asNew : {false, true})
                QTest::addRow("%s, %s", composer ? "ceiling composer" : "calculator",
                              asNew ? "Da: stored as a new material" : "Nu, then |<")
                    << composer << asNew;
    }
    void materialTypedOverAMaterialGoneKeepsIt()
    {
        QFETCH(bool, composer);
        QFETCH(bool, asNew);
        using N = zp::DBNavigator;
        DialogScript script;
        const ComposerOnAMaterial on(composer);
        MaterialPanel *panel = on.panel;
        const QString &chosen = on.material;
        const QString family = panel->DBEdit1->text();
        QCOMPARE(panel->DBEdit2->text(), chosen);
        typeInto(panel->DBEdit4, "0,05");
        QStringList held;
        {
            const auto other = TableFile::openUnshared(on.catalogue, "materiale.dbf");
            const int row = rowOf(*other, "MATERIALUL", chosen);
            QVERIFY(row > 0);
            held = other->rowValues(row);
            other->setValue(row, "MATERIALUL", chosen + " B");
            other->deleteRow(row - 1);
            other->save();
        }
        const auto count = [&](const QString &material) {
            return TableFile::openUnshared(on.catalogue, "materiale.dbf")->rowsWhereEqual({{"MATERIALUL", material}}).size();
        };
        const qsizetype others = count(chosen); // of that name in other families
        script.answer(asNew ? Answer::Yes : Answer::No);
        designerinput::clickAt(panel->DBNavigator2->button(N::Post));
        QCOMPARE(panel->DBEdit1->text(), family);
        QCOMPARE(panel->DBEdit2->text(), chosen);
        QCOMPARE(panel->DBEdit4->text(), QString("0,05"));
        QCOMPARE(script.shown().size(), 2);
        QVERIFY2(script.shown().at(0).text.contains("inregistrarea a fost stearsa de alt program"),
                 qPrintable(script.shown().at(0).text));
        QCOMPARE(script.shown().at(1).buttons, zp::Buttons::YesNo);
        // The panel has no Cancel: the question names the way back it has.
        QVERIFY2(script.shown().at(1).text.contains("o inregistrare aleasa din tabel renunta la datele scrise"),
                 qPrintable(script.shown().at(1).text));
        if (asNew) {
            QCOMPARE(count(chosen), others + 1);
            const auto stored = TableFile::openUnshared(on.catalogue, "materiale.dbf");
            QStringList expected = held;
            expected[3] = "0,05";
            QCOMPARE(stored->rowValues(stored->rowCount() - 1), expected);
            QVERIFY(!panel->DBNavigator2->pending());
            designerinput::clickAt(panel->DBNavigator2->button(N::Post));
            QCOMPARE(script.shown().size(), 2);
            QCOMPARE(count(chosen), others + 1);
            on.form->close();
            return;
        }
        QCOMPARE(count(chosen), others);
        script.answer(Answer::No);
        designerinput::clickAt(panel->DBNavigator2->button(N::Post));
        QCOMPARE(script.shown().size(), 4);
        QCOMPARE(count(chosen), others);
        QCOMPARE(panel->DBEdit2->text(), chosen);
        QCOMPARE(panel->DBEdit4->text(), QString("0,05"));
        designerinput::clickAt(panel->DBNavigator1->button(N::First));
        QCOMPARE(panel->DBEdit2->text(), panel->DBGrid2->value("MATERIALUL"));
        QCOMPARE(panel->DBEdit4->text(), panel->DBGrid2->value("CONDUCTIV"));
        QVERIFY(!panel->DBNavigator2->pending());
        QCOMPARE(count(chosen), others);
        on.form->close();
    }

    // The layer calculator (or the ceiling composer) on a material of its family; "+" and a
    // material of a family the grid does not show, posted: the material is stored once,
    // and the post ends the insert although the grid does not list it. The boxes show the
    // material the grid stands on, nothing waits to be posted, the next layer is made of
    // the material shown, and a second post stores nothing over it.
    void materialPostedOutsideTheFamilyEndsTheInsert_data()
    {
        QTest::addColumn<bool>("composer"); // else the layer calculator
        QTest::newRow("calculator") << false;
        QTest::newRow("ceiling composer") << true;
    }
    void materialPostedOutsideTheFamilyEndsTheInsert()
    {
        QFETCH(bool, composer);
        using N = zp::DBNavigator;
        DialogScript script;
        const ComposerOnAMaterial on(composer);
        const QString &catalogue = on.catalogue;
        zp::Form *form = on.form;
        MaterialPanel *panel = on.panel;
        QPushButton *layerButton = on.layerButton;
        const QString &chosen = on.material;
        const QString lambda = panel->DBEdit4->text();
        const int shown = panel->DBGrid2->count();
        designerinput::clickAt(panel->DBNavigator1->button(N::Insert));
        const std::pair<QLineEdit *, QString> typed[] = {{panel->DBEdit1, "Familie noua"},
                                                         {panel->DBEdit2, "Material nou"},
                                                         {panel->DBEdit3, "20"},
                                                         {panel->DBEdit4, "0,04"},
                                                         {panel->DBEdit5, "0,3"}};
        for (const auto &[box, text] : typed)
            typeInto(box, text);
        const auto count = [&](const QString &material) {
            return TableFile::openUnshared(catalogue, "materiale.dbf")->rowsWhereEqual({{"MATERIALUL", material}}).size();
        };
        const qsizetype chosenRows = count(chosen);
        designerinput::clickAt(panel->DBNavigator2->button(N::Post));
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(count("Material nou"), 1);
        QVERIFY(!panel->DBNavigator2->pending());
        QCOMPARE(panel->DBGrid2->count(), shown);
        QCOMPARE(panel->DBGrid2->value("MATERIALUL"), chosen);
        QCOMPARE(panel->DBEdit2->text(), chosen);
        QCOMPARE(panel->DBEdit4->text(), lambda);
        panel->Edit2->setText("0,1");
        panel->ComboBox4->setCurrentText("metri");
        designerinput::clickAt(layerButton);
        QCOMPARE(script.shown().size(), 0);
        if (composer) {
            QCOMPARE(mftavan()->Label37->text(), zp::text::floatToText(0.1 / zp::text::parseFloat(lambda)));
        } else {
            const auto rows = layersOf("P");
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].at(2), chosen);
            QCOMPARE(rows[0].at(4), lambda);
        }
        designerinput::clickAt(panel->DBNavigator2->button(N::Post));
        QCOMPARE(count("Material nou"), 1);
        QCOMPARE(count(chosen), chosenRows);
        QCOMPARE(panel->DBEdit2->text(), chosen);
        form->close();
    }

    // ---------------------------------------------------------------- wall and floor libraries

    // A type refused because another program holds the project folder is not in the
    // library: pressing the button again stores it once, with no "Exista deja un tip
    // cu denumirea" for the row that was never stored.
    void typeRefusedAsBusyIsStoredOnceOnRetry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("table");
        QTest::newRow("walls") << "mfperetiexteriori" << "pereti.db";
        QTest::newRow("floors") << "mfpardoseli" << "pardoseli.db";
        QTest::newRow("ceilings") << "mftavane" << "tavane.db";
    }
    void typeRefusedAsBusyIsStoredOnceOnRetry()
    {
        QFETCH(QString, form);
        QFETCH(QString, table);
        DialogScript script;
        ElementLibrary *lib = libraryNamed(form);
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        const int before = TableFile::openUnshared(projectFolder(), table)->rowCount();
        const auto typeInto = [](QLineEdit *box, const QString &text) {
            designerinput::clickAt(box);
            QVERIFY(designerinput::typeOver(text));
        };
        typeInto(lib->Edit1, "Tip nou");
        typeInto(lib->Edit2, "1,5");
        typeInto(lib->Edit3, "1");
        typeInto(lib->Edit4, "2");
        const int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        designerinput::clickAt(lib->BitBtn7);
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
        QCOMPARE(lib->DBGrid1->count(), before);
        QCOMPARE(lib->Edit1->text(), QString("Tip nou")); // what was typed stays for the retry
        designerinput::clickAt(lib->BitBtn7);
        QCOMPARE(script.texts().mid(1), QStringList()); // no refusal of the retry
        const auto stored = TableFile::openUnshared(projectFolder(), table);
        QCOMPARE(stored->rowCount(), before + 1);
        QCOMPARE(stored->rowsWhereEqual({{"Denumirea", "Tip nou"}}).size(), 1);
        QCOMPARE(lib->DBGrid1->value(0), QString("Tip nou"));
    }

    void deletingATypeDeletesItsLayersOnly()
    {
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"Perete", "1", "1", "1", "1"}, {"Perete exterior 2", "1", "2", "1", "1"}});
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"Perete", "1", "A"}, {"Perete exterior 2", "1", "B"}, {"Perete", "2", "C"}});
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->FormActivate();
        lib->BitBtn1->click();
        QCOMPARE(lib->Edit1->text(), QString("Perete"));
        lib->BitBtn9->click();
        QCOMPARE(lib->Edit1->text(), QString("Perete exterior 2")); // the new first row
        QCOMPARE(layersOf("Perete").size(), 0);
        QCOMPARE(layersOf("Perete exterior 2").size(), 1);
        lib->BitBtn9->click(); // the only row
        QCOMPARE(lib->Edit1->text(), QString());
    }

    // "Sterge Stratul" and "Salveaza modificarile" refused because another program
    // holds the project folder keep the layers and the cell the designer typed; once
    // the folder is free, "Salveaza modificarile" stores the cell.
    void layerButtonsRefusedAsBusyKeepTheTypedCell_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Sterge Stratul") << "SpeedButton3";
        QTest::newRow("Salveaza modificarile") << "SpeedButton4";
    }
    void layerButtonsRefusedAsBusyKeepTheTypedCell()
    {
        QFETCH(QString, button);
        DialogScript script;
        Tmfpereteexterior *c = calculatorOverTwoLayers();
        QVERIFY(c);
        zp::DBGrid *grid = c->zebdbgrid1;
        QCOMPARE(grid->count(), 2);
        // The second layer's density typed over, then the first layer chosen.
        designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 1)).center());
        QVERIFY(designerinput::pressKey(Qt::Key_F2));
        QVERIFY(designerinput::typeOver("25"));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        designerinput::clickAt(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
        const int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        designerinput::clickAt(c->findChild<QToolButton *>(button));
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
        QCOMPARE(grid->count(), 2);
        QCOMPARE(grid->table()->value(grid->rows().at(1), "Densitate"), QString("25"));
        QCOMPARE(grid->value("Material"), QString("Caramida"));
        grid->viewport()->repaint();
        QCOMPARE(TableFile::openUnshared(projectFolder(), "tbstraturi.db")->value(1, "Densitate"), QString("20"));
        designerinput::clickAt(c->SpeedButton4); // "Salveaza modificarile"
        QCOMPARE(script.shown().size(), 1);
        const auto layers = layersOf("P");
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(1).at(3), QString("25"));
    }

    // A thickness typed into the calculator's grid (F2, "9", Enter) stays over its layer
    // while another program sets that layer's density and the calculator comes back from
    // another window (the layers read again): the cell still shows 9, the density the
    // other program's, and "Salveaza modificarile" stores both.
    void typedLayerCellStaysOverAnotherProgramsChange()
    {
        DialogScript script;
        Tmfpereteexterior *c = calculatorOverTwoLayers();
        QVERIFY(c);
        zp::DBGrid *grid = c->zebdbgrid1;
        typeLayerCell(grid, 0, 4, "9", true); // "grosime"
        QCOMPARE(shownCell(grid, 0, 4), QString("9"));
        {
            const auto other = TableFile::openUnshared(projectFolder(), "tbstraturi.db");
            other->setValue(0, "Densitate", "1700");
            other->save();
        }
        c->FormActivate(); // back from another window
        QApplication::processEvents();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(grid->count(), 2);
        QCOMPARE(shownCell(grid, 0, 4), QString("9"));
        QCOMPARE(shownCell(grid, 0, 1), QString("1700"));
        designerinput::clickAt(c->SpeedButton4); // "Salveaza modificarile"
        QCOMPARE(script.shown().size(), 0);
        const auto layers = storedLayersOf("P");
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(0).at(6), QString("9"));
        QCOMPARE(layers.at(0).at(3), QString("1700"));
        QCOMPARE(layers.at(1).at(6), QString("0,1"));
    }

    // A thickness typed over 0,3 (F2, "9", Enter) while another program sets that layer's
    // thickness to 0,25: "Salveaza modificarile" stores nothing and names the field and the
    // layer, however the layers were read meanwhile (the calculator's activation on its return
    // from another window, another form's opening of the layers, or the save's own reading);
    // the cell still shows 9. Saved again, 9 is stored, the other layer as it was.
    void typedLayerCellOverAnotherProgramsChangeOfItIsRefused_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("the calculator activated") << "activation";
        QTest::newRow("another form opens the layers") << "opening";
        QTest::newRow("nothing read between") << "nothing";
    }
    void typedLayerCellOverAnotherProgramsChangeOfItIsRefused()
    {
        QFETCH(QString, between);
        DialogScript script;
        Tmfpereteexterior *c = calculatorOverTwoLayers();
        QVERIFY(c);
        zp::DBGrid *grid = c->zebdbgrid1;
        typeLayerCell(grid, 0, 4, "9", true); // "grosime"
        {
            const auto other = TableFile::openUnshared(projectFolder(), "tbstraturi.db");
            other->setValue(0, "Grosime", "0,25");
            other->save();
        }
        if (between == "activation")
            c->FormActivate(); // back from another window
        else if (between == "opening")
            TableFile::open(projectFolder(), "tbstraturi.db");
        QApplication::processEvents();
        QCOMPARE(shownCell(grid, 0, 4), QString("9"));
        designerinput::clickAt(c->SpeedButton4); // "Salveaza modificarile"
        QCOMPARE(script.texts(),
                 QStringList{"tbstraturi.db: alt program a modificat intre timp campul Grosime al stratului 1 al "
                             "elementului \"P\"; modificarea nu a fost salvata"});
        QCOMPARE(storedLayersOf("P").at(0).at(6), QString("0,25"));
        QCOMPARE(shownCell(grid, 0, 4), QString("9"));
        // Back to the calculator after the message: the cell is still typed.
        c->FormActivate();
        QCOMPARE(shownCell(grid, 0, 4), QString("9"));
        QCOMPARE(zp::core::unsavedWorkQuestions(),
                 QStringList{"Straturile elementului P au modificari nesalvate. Doriti sa renuntati la ele?"});
        // Saved again: the text typed is stored, over the other program's value it was told of.
        designerinput::clickAt(c->SpeedButton4);
        QCOMPARE(script.texts().size(), 1);
        const auto layers = storedLayersOf("P");
        QCOMPARE(layers.size(), 2);
        QCOMPARE(layers.at(0).at(6), QString("9"));
        QCOMPARE(layers.at(0).at(3), QString("1800"));
        QCOMPARE(layers.at(1).at(6), QString("0,1"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
    }

    // A thickness typed into the calculator's grid and not saved is stored by no other
    // save of the layers: the calculator closed with the wall library ("Inapoi"), by
    // "Iesire" or by its close box, another wall's layer then stores the file's 0,3, and
    // the calculator on "Zid 30" shows 0,3 again.
    void typedLayerCellGoesWithTheCalculator_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("enter");
        QTest::newRow("Inapoi, the cell closed by Enter") << "Inapoi" << true;
        QTest::newRow("Inapoi, the editor left open") << "Inapoi" << false;
        QTest::newRow("Iesire") << "Iesire" << true;
        QTest::newRow("close box, the editor left open") << "close box" << false;
    }
    void typedLayerCellGoesWithTheCalculator()
    {
        QFETCH(QString, closing);
        QFETCH(bool, enter);
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"Zid 30", "1", "0,5", "1", "1"}});
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"Zid 30", "1", "Caramida", "1800", "0,8", "9,5", "0,3", "0,38", "3,56"}});
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        designerinput::clickAt(lib->BitBtn1);
        QCOMPARE(lib->Edit1->text(), QString("Zid 30"));
        designerinput::clickAt(lib->BitBtn3); // "Ro"
        Tmfpereteexterior *c = mfpereteexterior();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        QCOMPARE(c->zebdbgrid1->count(), 1);
        typeLayerCell(c->zebdbgrid1, 0, 4, "9", enter); // "grosime"
        if (closing == "Inapoi")
            designerinput::clickAt(lib->BitBtn10);
        else if (closing == "Iesire")
            designerinput::clickAt(c->SpeedButton5);
        else
            designerinput::closeBox(c);
        QVERIFY(!c->isVisible());
        QCOMPARE(storedLayersOf("Zid 30").first().at(6), QString("0,3"));
        // "Perete nou" → "Ro" → "Calculeaza si valideaza stratul selectat".
        // Back to the wall library (shown again after "Inapoi").
        lib->show();
        lib->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(lib));
        lib->FormActivate();
        typeInto(lib->Edit1, "Perete nou");
        designerinput::clickAt(lib->BitBtn3);
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        QCOMPARE(c->Label45->text(), QString("Perete nou"));
        addLayer(c, "Cărămidă plină (zidărie)", "30", "cm");
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(storedLayersOf("Perete nou").size(), 1);
        QCOMPARE(storedLayersOf("Zid 30").size(), 1);
        QCOMPARE(storedLayersOf("Zid 30").first().at(6), QString("0,3"));
        // The calculator on "Zid 30" again: the thickness as stored.
        c->setElementName("Zid 30");
        c->FormActivate();
        QCOMPARE(shownCell(c->zebdbgrid1, 0, 4), QString("0,3"));
        QCOMPARE(c->Label37->text(), QString("0,38"));
    }

    // The wall library deletes another type while the calculator shows "Zid 30" with a
    // thickness typed and not saved: the deletion does not store it; the calculator goes
    // on showing it, and "Salveaza modificarile" stores it.
    void typedLayerCellStaysOutOfTheLibrarysSaves()
    {
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"Zid 30", "1", "0,5", "1", "1"}, {"Altul", "1", "0,5", "1", "1"}});
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"Zid 30", "1", "Caramida", "1800", "0,8", "9,5", "0,3", "0,38", "3,56"},
                    {"Altul", "1", "Caramida", "1800", "0,8", "9,5", "0,1", "0,13", "1,19"}});
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        designerinput::clickAt(lib->BitBtn1);
        designerinput::clickAt(lib->BitBtn3); // "Ro" on "Zid 30"
        Tmfpereteexterior *c = mfpereteexterior();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        typeLayerCell(c->zebdbgrid1, 0, 4, "9", true);
        designerinput::clickAt(lib->BitBtn6); // "Altul"
        QCOMPARE(lib->Edit1->text(), QString("Altul"));
        designerinput::clickAt(lib->BitBtn9);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(storedLayersOf("Altul").size(), 0);
        QCOMPARE(storedLayersOf("Zid 30").first().at(6), QString("0,3"));
        QCOMPARE(shownCell(c->zebdbgrid1, 0, 4), QString("9"));
        c->FormActivate(); // back to the calculator: its own activation keeps the cell
        QCOMPARE(shownCell(c->zebdbgrid1, 0, 4), QString("9"));
        // Another project, or the program's end, would ask before the typed cell goes.
        QCOMPARE(zp::core::unsavedWorkQuestions(),
                 QStringList{"Straturile elementului Zid 30 au modificari nesalvate. Doriti sa renuntati la ele?"});
        designerinput::clickAt(c->SpeedButton4); // "Salveaza modificarile"
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(storedLayersOf("Zid 30").first().at(6), QString("9"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
    }

    // The wall library deletes a type whose layers the layer calculator lists: the
    // calculator's grid lists none, and paints and moves without reading a layer gone.
    void calculatorGridFollowsLayersDeletedByTheLibrary()
    {
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"P", "1", "1", "1", "1"}});
        Tmfpereteexterior *c = calculatorOverTwoLayers();
        QVERIFY(c);
        QCOMPARE(c->zebdbgrid1->count(), 2);
        c->zebdbgrid1->setPosition(1);
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->FormActivate();
        lib->BitBtn1->click();
        QCOMPARE(lib->Edit1->text(), QString("P"));
        lib->BitBtn9->click();
        c->zebdbgrid1->viewport()->repaint();
        QCOMPARE(c->zebdbgrid1->count(), 0);
        QCOMPARE(c->zebdbgrid1->currentRow(), -1);
        designerinput::clickAt(c->SpeedButton6); // "Refresh"
        QCOMPARE(c->Label37->text(), QString("0"));
        QCOMPARE(script.shown().size(), 0);
    }

    void savingTwiceWritesTheSameRow()
    {
        DialogScript script;
        writeTable(projectFolder(), "pardoseli.db",
                   {{"A", "1", "1", "1", "1"}, {"B", "1", "1", "1", "1"}, {"C", "1", "1", "1", "1"}});
        Tmfpardoseli *lib = mfpardoseli();
        lib->FormActivate();
        lib->BitBtn6->click();
        QCOMPARE(lib->Edit1->text(), QString("C"));
        lib->Edit2->setText("2,5");
        lib->BitBtn8->click();
        lib->Edit2->setText("2,6");
        lib->BitBtn8->click();
        const auto t = TableFile::open(projectFolder(), "pardoseli.db");
        QCOMPARE(t->value(0, 2), QString("1"));
        QCOMPARE(t->value(2, 2), QString("2,6"));
    }

    // Another program deleted a type before the one being corrected: the correction is
    // stored into its own row, and the library stays on it for the next correction.
    void correctionAfterAnotherProgramsDeletionStaysOnItsRow()
    {
        DialogScript script;
        writeTable(projectFolder(), "pardoseli.db",
                   {{"A", "1", "1", "1", "1"}, {"B", "1", "1", "1", "1"}, {"C", "1", "1", "1", "1"},
                    {"D", "1", "1", "1", "1"}});
        Tmfpardoseli *lib = mfpardoseli();
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        designerinput::clickAt(lib->BitBtn6); // the last type
        designerinput::clickAt(lib->BitBtn2); // the one before it
        QCOMPARE(lib->Edit1->text(), QString("C"));
        {
            const auto other = TableFile::openUnshared(projectFolder(), "pardoseli.db");
            other->deleteRow(0);
            other->save();
        }
        const auto correct = [&](const QString &ro) {
            designerinput::clickAt(lib->Edit2);
            QVERIFY(designerinput::typeOver(ro));
            designerinput::clickAt(lib->BitBtn8);
        };
        correct("2,5");
        QCOMPARE(lib->DBGrid1->value(0), QString("C"));
        correct("2,6");
        QCOMPARE(script.texts(), QStringList());
        const auto t = TableFile::openUnshared(projectFolder(), "pardoseli.db");
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->rowValues(1).mid(0, 3), QStringList({"C", "1", "2,6"}));
        QCOMPARE(t->rowValues(2).mid(0, 3), QStringList({"D", "1", "1"}));
    }

    // A correction refused as busy stays on screen; a rename with a character the table
    // cannot hold, or a deletion refused as busy, keeps it; the next save stores it once.
    void correctionKeptOverARefusalOutlivesTheNextRefusal_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("refusal");
        for (const auto &[form, table] : {std::pair{"mfpardoseli", "pardoseli.db"}, {"mfperetiexteriori", "pereti.db"},
                                          {"mftavane", "tavane.db"}}) {
            QTest::addRow("%s, a rename with λ", table) << form << table << "rename";
            QTest::addRow("%s, a deletion refused as busy", table) << form << table << "delete";
        }
    }
    void correctionKeptOverARefusalOutlivesTheNextRefusal()
    {
        QFETCH(QString, form);
        QFETCH(QString, table);
        QFETCH(QString, refusal);
        DialogScript script;
        const int fields = table == "tavane.db" ? 4 : 5;
        const QStringList one = {"1", "1", "1", "1"};
        writeTable(projectFolder(), table,
                   {(QStringList{"A"} + one).mid(0, fields), (QStringList{"B"} + one).mid(0, fields),
                    (QStringList{"C"} + one).mid(0, fields)});
        ElementLibrary *lib = libraryNamed(form);
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        const auto roOf = [lib](const QString &name) {
            const TableFile &t = *lib->DBGrid1->table();
            return t.value(rowOf(t, "Denumirea", name), 2);
        };
        designerinput::clickAt(lib->BitBtn6);
        QCOMPARE(lib->Edit1->text(), QString("C"));
        typeInto(lib->Edit2, "2,5");
        int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        designerinput::clickAt(lib->BitBtn8); // "Salveaza modificarile"
        ::close(held);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
        QCOMPARE(roOf("C"), QString("2,5"));
        if (refusal == "rename") {
            designerinput::clickAt(lib->BitBtn2);
            QCOMPARE(lib->Edit1->text(), QString("B"));
            typeInto(lib->Edit1, "B ");
            typeCharacter(QStringLiteral("λ"));
            designerinput::clickAt(lib->BitBtn8);
            QCOMPARE(script.lastText(), QStringLiteral("Denumirea: caracterul \"λ\" nu poate fi pastrat in tabela"));
            QCOMPARE(lib->Edit1->text(), QStringLiteral("B λ"));
        } else {
            designerinput::clickAt(lib->BitBtn1);
            QCOMPARE(lib->Edit1->text(), QString("A"));
            held = holdFolderLock(projectFolder());
            QVERIFY(held >= 0);
            designerinput::clickAt(lib->BitBtn9); // "Strege inregistrarea"
            ::close(held);
            QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
            QCOMPARE(lib->DBGrid1->count(), 3);
        }
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(roOf("C"), QString("2,5"));
        // The next save, of A, stores the correction of C once.
        designerinput::clickAt(lib->BitBtn1);
        QCOMPARE(lib->Edit1->text(), QString("A"));
        typeInto(lib->Edit2, "3");
        designerinput::clickAt(lib->BitBtn8);
        QCOMPARE(script.shown().size(), 2);
        const auto stored = TableFile::openUnshared(projectFolder(), table);
        QCOMPARE(stored->rowCount(), 3);
        QCOMPARE(stored->rowValues(0).mid(0, 3), QStringList({"A", "1", "3"}));
        QCOMPARE(stored->rowValues(1).mid(0, 3), QStringList({"B", "1", "1"}));
        QCOMPARE(stored->rowValues(2).mid(0, 3), QStringList({"C", "1", "2,5"}));
    }

    // A wall type deleted while its layers cannot be written (a full disk): the type is
    // gone, its layers are gone from memory, and the next save of the layers (a layer of
    // another wall) stores their deletion once.
    void wallDeletionRefusedAtItsLayersIsStoredByTheNextSave()
    {
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"P", "1", "1", "1", "1"}, {"Q", "1", "1", "1", "1"}});
        writeTable(projectFolder(), "tbstraturi.db",
                   {{"P", "1", "Caramida", "1800", "0,8", "9,5", "0,3", "0,38", "3,56"},
                    {"Q", "1", "Caramida", "1800", "0,8", "9,5", "0,1", "0,13", "1,19"},
                    {"P", "2", "Polistiren", "20", "0,04", "0,3", "0,1", "2,5", "0,75"}});
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        designerinput::clickAt(lib->BitBtn1);
        QCOMPARE(lib->Edit1->text(), QString("P"));
        int writes = 0;
        zp::table::setWriteHook([&writes](zp::table::WriteStep s) {
            if (s == zp::table::WriteStep::Write && ++writes == 2)
                throw int(ENOSPC); // the layers' write, after the type's
        });
        designerinput::clickAt(lib->BitBtn9);
        zp::table::setWriteHook({});
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().startsWith("tbstraturi.db"), qPrintable(script.lastText()));
        QCOMPARE(TableFile::openUnshared(projectFolder(), "pereti.db")->rowCount(), 1);
        QCOMPARE(lib->Edit1->text(), QString("Q"));
        QCOMPARE(TableFile::openUnshared(projectFolder(), "tbstraturi.db")->rowCount(), 3);
        // A layer of Q: the layers' next save.
        designerinput::clickAt(lib->BitBtn3);
        Tmfpereteexterior *c = mfpereteexterior();
        QVERIFY(QTest::qWaitForWindowExposed(c));
        c->FormActivate();
        addLayer(c, "Cărămidă plină (zidărie)", "30", "cm");
        QCOMPARE(script.shown().size(), 1);
        const auto stored = TableFile::openUnshared(projectFolder(), "tbstraturi.db");
        QCOMPARE(stored->rowCount(), 2);
        QCOMPARE(stored->rowsWhereEqual({{"Nume", "P"}}).size(), 0);
        QCOMPARE(stored->rowsWhereEqual({{"Nume", "Q"}}).size(), 2);
    }

    void libraryChecksItsBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ro");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "" << "1" << "Completati denumirea";
        QTest::newRow("name taken") << "A" << "1" << "Exista deja un tip cu denumirea A";
        QTest::newRow("Ro not a number") << "B" << "1,2,3" << "Rezistenta Ro trebuie sa fie un numar";
    }
    void libraryChecksItsBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, ro);
        QFETCH(QString, message);
        DialogScript script;
        writeTable(projectFolder(), "pereti.db", {{"A", "1", "1", "1", "1"}});
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->FormActivate();
        lib->Edit1->setText(name);
        lib->Edit2->setText(ro);
        lib->BitBtn7->click();
        QCOMPARE(script.lastText(), message);
        QCOMPARE(TableFile::open(projectFolder(), "pereti.db")->rowCount(), 1);
    }

    void wallLibraryWarnsWhenRPrimeExceedsRo_data()
    {
        QTest::addColumn<double>("rprime");
        QTest::addColumn<QString>("ro");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("pendingAfter");
        QTest::newRow("1,20 over 0,95") << 1.2 << "0,95" << true << 0;
        QTest::newRow("0,80 under 0,95") << 0.8 << "0,95" << false << 0;
        QTest::newRow("Ro empty: later") << 1.2 << "" << false << 1;
    }
    void wallLibraryWarnsWhenRPrimeExceedsRo()
    {
        QFETCH(double, rprime);
        QFETCH(QString, ro);
        QFETCH(bool, warned);
        QFETCH(int, pendingAfter);
        DialogScript script;
        Tmfperetiexteriori *lib = mfperetiexteriori();
        lib->Edit2->setText(ro);
        libraryHandover().minimumResistance = rprime;
        libraryHandover().wallCondensationPending = 1;
        lib->FormActivate();
        QCOMPARE(script.texts().contains("Rezistenta calculata este mai mica decat cea a punctului de roua. "
                                         "Introduceti straturi izolatoare peretelui! "),
                 warned);
        QCOMPARE(libraryHandover().wallCondensationPending, pendingAfter);
    }

    // ---------------------------------------------------------------- condensation

    void condensationForTheKindAsked_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wall") << int(CondensationElement::Wall) << "0,875";
        QTest::newRow("floor") << int(CondensationElement::Floor) << "0,546875";
    }
    void condensationForTheKindAsked()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        writeTable(programFolder(), "stas6472.db", {{"Locuinte", "60", "20", "15", "16", "12"}});
        writeTable(projectFolder(), kBuildingTable, {{"2", "-15", "2", "", "", "", "", ""}});
        Tmfrezistentaro *f = mfrezistentaro();
        f->openFor(CondensationElement(kind), 4.5, "1,1");
        QCOMPARE(f->Edit1->text(), QString("1"));
        QCOMPARE(f->Edit4->text(), QString("1,1"));
        f->BitBtn1->click();
        QCOMPARE(f->Edit3->text(), shown);
        QCOMPARE(zp::text::floatToText(libraryHandover().minimumResistance), shown);
        f->BitBtn2->click();
        QVERIFY(!f->isVisible());
        QFile::remove(TableFile::resolvedPath(programFolder(), "stas6472.db"));
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    }

    void condensationRefusals_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("wallTheta");
        QTest::addColumn<QString>("message");
        QTest::newRow("ti equal to θ") << 1.0 << "20" << "Temperatura interioara este egala cu temperatura minima a suprafetei: alegeti alt tip de cladire";
        QTest::newRow("D 24,5") << 24.5 << "15" << "Indicele de inertie D trebuie sa fie mai mic decat 24,5";
    }
    void condensationRefusals()
    {
        QFETCH(double, d);
        QFETCH(QString, wallTheta);
        QFETCH(QString, message);
        DialogScript script;
        writeTable(programFolder(), "stas6472.db", {{"Locuinte", "60", "20", wallTheta, "16", "12"}});
        writeTable(projectFolder(), kBuildingTable, {{"2", "-15", "2", "", "", "", "", ""}});
        Tmfrezistentaro *f = mfrezistentaro();
        f->openFor(CondensationElement::Wall, d, "1");
        f->BitBtn1->click();
        QCOMPARE(script.lastText(), message);
        QVERIFY(f->Edit3->text().isEmpty());
        f->BitBtn2->click();
        QCOMPARE(script.lastText(), QString("Calculati rezistenta Rnec apeland butonul de calcul"));
        QFile::remove(TableFile::resolvedPath(programFolder(), "stas6472.db"));
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    }

    void emptyInertiaClosesTheForm()
    {
        Tmfrezistentaro *f = mfrezistentaro();
        f->openFor(CondensationElement::Wall, 1, "1");
        f->Edit2->clear();
        f->BitBtn1->click();
        QVERIFY(!f->isVisible());
    }

    // ---------------------------------------------------------------- ceilings

    void ceilingComposerSteps()
    {
        DialogScript script;
        Tmftavan *c = mftavan();
        c->FormActivate();
        c->Edit1->setText("2");
        chooseMaterial(c->Panel2, "Beton armat");
        c->Panel2->Edit2->setText("20");
        c->Panel2->ComboBox4->setCurrentText("cm");
        c->BitBtn2->click();
        QVERIFY(c->SpeedButton1->isEnabled());
        QVERIFY(!c->BitBtn2->isEnabled());
        QVERIFY(!c->SpeedButton2->isEnabled());
        c->SpeedButton1->click();
        QCOMPARE(c->Label3->text(), QString("2"));
        c->BitBtn2->click();
        QVERIFY(c->SpeedButton2->isEnabled());
        c->SpeedButton1->click();
        QCOMPARE(script.lastText(), QString("Atentie introduceti un strat in plus nedeclarat"));
        QCOMPARE(c->Label3->text(), QString("2"));
    }

    void ceilingComposerHandsRoAndD()
    {
        auto cat = TableFile::open(zp::desktop::catalogFolder(), "materiale.dbf");
        const int row = cat->appendRow({"Betoane", "Beton de proba", "2400", "2", "18"});
        cat->save();
        Tmftavan *c = mftavan();
        c->FormActivate();
        chooseMaterial(c->Panel2, "Beton de proba");
        c->Panel2->Edit2->setText("20");
        c->Panel2->ComboBox4->setCurrentText("cm");
        c->BitBtn2->click();
        QCOMPARE(c->Label37->text(), QString("0,1"));
        QCOMPARE(c->Label41->text(), QString("1,8"));
        c->SpeedButton2->click();
        QCOMPARE(libraryHandover().ceilingPickResistance, 0.269);
        QCOMPARE(libraryHandover().ceilingPickInertia, 1.8);
        Tmftavane *lib = mftavane();
        lib->FormActivate();
        QCOMPARE(lib->Edit2->text(), QString("0,269"));
        QCOMPARE(lib->Edit4->text(), QString("1"));
        // "Inapoi" hands m in its own value and leaves D to the composer.
        lib->Edit1->setText("Planseu beton");
        lib->Edit3->setText("1,05");
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(PickKind::Ceiling, &asker, [&](const ElementPick &p) { got = p; });
        lib->BitBtn10->click();
        QVERIFY(got);
        QCOMPARE(got->masivity, 1.05);
        QCOMPARE(got->inertiaD, 1.8);
        QCOMPARE(got->resistance_m2K_W, 0.269);
        QCOMPARE(got->typeName, QString("Planseu beton"));
        cat->deleteRow(row);
        cat->save();
    }

    void ceilingChoiceFromTheTable_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("handed");
        QTest::newRow("OK") << int(Answer::Ok) << true;
        QTest::newRow("Cancel") << int(Answer::Cancel) << false;
    }
    void ceilingChoiceFromTheTable()
    {
        QFETCH(int, answer);
        QFETCH(bool, handed);
        DialogScript script;
        writeTable(projectFolder(), "tavane.db", {{"Terasa", "3", "2,1", "0,95"}});
        libraryHandover().ceilingPickInertia = 3; // left by an earlier composition
        Tmftavane *lib = mftavane();
        lib->FormActivate();
        std::optional<ElementPick> got;
        QObject asker;
        awaitPick(PickKind::Ceiling, &asker, [&](const ElementPick &p) { got = p; });
        script.answer(Answer(answer));
        clickRow(lib->DBGrid1, 0);
        QCOMPARE(script.texts().first(), QString("Ati ales Terasa! De acord?"));
        QCOMPARE(bool(got), handed);
        if (handed) {
            QCOMPARE(got->resistance_m2K_W, 2.1);
            QCOMPARE(got->masivity, 0.95);
            QCOMPARE(got->inertiaD, 0.0); // a stored type keeps no D
        } else {
            QCOMPARE(libraryHandover().ceilingPickInertia, 3.0);
            cancelPick(PickKind::Ceiling);
        }
    }

    // ---------------------------------------------------------------- window, door, skylight libraries

    void mountedLibraryAddsCatalogueTypes()
    {
        DialogScript script;
        Tmfferestre *lib = mfferestre();
        lib->FormActivate();
        QVERIFY(lib->DBGrid2->count() > 10);
        clickRow(lib->DBGrid2, 0);
        QCOMPARE(lib->Edit2->text(), lib->DBGrid2->table()->value(0, 0));
        lib->Edit1->setText("F1");
        lib->BitBtn2->click();
        lib->Edit1->setText("F2");
        lib->BitBtn2->click();
        lib->Edit1->setText("F2");
        lib->BitBtn2->click();
        QCOMPARE(script.lastText(), QString("Codul F2 exista deja in constructie"));
        lib->Edit1->clear();
        lib->BitBtn2->click(); // an empty code is allowed
        lib->Edit1->clear();
        lib->BitBtn2->click();
        const auto t = TableFile::open(projectFolder(), "ferestremontate.db");
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->value(0, 0), t->value(1, 0));
        QCOMPARE(t->value(1, 1), QString("F2"));
        lib->DBNavigator1->button(zp::DBNavigator::First)->click();
        QCOMPARE(lib->Edit1->text(), QString("F1"));
        script.answer(Answer::Ok);
        lib->DBNavigator1->button(zp::DBNavigator::Delete)->click();
        QCOMPARE(lib->Edit1->text(), QString("F2"));
    }

    // A type refused because another program holds the project folder is not in the
    // list; meanwhile that program stored a row of its own. Pressing the button again
    // stores the type once, the list stands on it, and a deletion takes it alone.
    void mountedTypeRetriedAfterBusyStandsOnItsRow()
    {
        DialogScript script;
        Tmfferestre *lib = mfferestre();
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        designerinput::clickAt(lib->DBGrid2->viewport(),
                               lib->DBGrid2->visualRect(lib->DBGrid2->model()->index(0, 0)).center());
        QCOMPARE(lib->Edit2->text(), lib->DBGrid2->table()->value(0, 0));
        designerinput::clickAt(lib->Edit1);
        QVERIFY(designerinput::typeOver("F9"));
        const int held = holdFolderLock(projectFolder());
        QVERIFY(held >= 0);
        designerinput::clickAt(lib->BitBtn2);
        {
            // The program that held the folder stores a window of its own.
            ::close(held);
            const auto other = TableFile::openUnshared(projectFolder(), "ferestremontate.db");
            other->appendRow({"Fereastra altcuiva", "F7", "0,5"});
            other->save();
        }
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.lastText().contains(projectFolder()), qPrintable(script.lastText()));
        QCOMPARE(lib->DBGrid1->count(), 0);
        designerinput::clickAt(lib->BitBtn2);
        QCOMPARE(script.texts().mid(1), QStringList()); // no refusal of the retry
        const auto codes = [] {
            const auto t = TableFile::openUnshared(projectFolder(), "ferestremontate.db");
            QStringList out;
            for (int r = 0; r < t->rowCount(); ++r)
                out << t->value(r, "Cod");
            return out;
        };
        QCOMPARE(codes(), QStringList({"F7", "F9"}));
        QCOMPARE(lib->DBGrid1->value("Cod"), QString("F9"));
        script.answer(Answer::Ok);
        designerinput::clickAt(lib->DBNavigator1->button(zp::DBNavigator::Delete));
        QCOMPARE(codes(), QStringList({"F7"}));
        QCOMPARE(lib->Edit1->text(), QString("F7"));
    }

    // The window, door and skylight catalogues at an activation (the return from another
    // window) after another program added a type: the type shows; the window catalogue
    // stays on the type chosen, the door and skylight catalogues start again on their
    // first type. A type typed after "+" and not yet posted stays in the boxes of all
    // three, and the post stores it once.
    void mountedCatalogueActivationKeepsTheDesignersWork_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("typing"); // else a type chosen by ">"
        for (const char *form : {"mfferestre", "mfusi", "mfluminator"}) {
            QTest::addRow("%s, a type chosen", form) << QString::fromLatin1(form) << false;
            QTest::addRow("%s, a new type typed", form) << QString::fromLatin1(form) << true;
        }
    }
    void mountedCatalogueActivationKeepsTheDesignersWork()
    {
        QFETCH(QString, form);
        QFETCH(bool, typing);
        using N = zp::DBNavigator;
        DialogScript script;
        MountedLibrary *lib = form == "mfferestre" ? static_cast<MountedLibrary *>(mfferestre())
                              : form == "mfusi"    ? static_cast<MountedLibrary *>(mfusi())
                                                   : static_cast<MountedLibrary *>(mfluminator());
        const QString name = form == "mfferestre" ? "ferestre.db" : form == "mfusi" ? "usi.db" : "luminatoare.db";
        const QString path = TableFile::resolvedPath(programFolder(), name);
        const auto restore = qScopeGuard([path, shipped = fileBytes(path)] { writeBytes(path, shipped); });
        lib->show();
        QVERIFY(QTest::qWaitForWindowExposed(lib));
        lib->FormActivate();
        const int types = lib->DBGrid2->count();
        QVERIFY(types >= 4);
        for (int k = 0; k < 3; ++k)
            designerinput::clickAt(lib->DBNavigator2->button(N::Next));
        const QString fourth = lib->DBEdit1->text();
        if (typing) {
            designerinput::clickAt(lib->DBNavigator2->button(N::Insert));
            typeInto(lib->DBEdit1, "Tip de proba");
            typeInto(lib->DBEdit2, "0,5");
        }
        {
            const auto other = TableFile::openUnshared(programFolder(), name);
            other->appendRow({"Tipul altui program", "0,7"});
            other->save();
        }
        lib->FormActivate(); // back from another window
        QApplication::processEvents();
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(lib->DBGrid2->count(), types + 1);
        if (!typing) {
            const bool keeps = form == "mfferestre";
            QCOMPARE(lib->DBGrid2->position(), keeps ? 3 : 0);
            QCOMPARE(lib->DBEdit1->text(), keeps ? fourth : lib->DBGrid2->table()->value(lib->DBGrid2->rows().first(), 0));
            return;
        }
        QVERIFY(lib->DBNavigator2->inserting());
        QCOMPARE(lib->DBEdit1->text(), QString("Tip de proba"));
        QCOMPARE(lib->DBEdit2->text(), QString("0,5"));
        designerinput::clickAt(lib->DBNavigator2->button(N::Post));
        QCOMPARE(script.shown().size(), 0);
        const auto stored = TableFile::openUnshared(programFolder(), name);
        QCOMPARE(stored->rowCount(), types + 2);
        QCOMPARE(stored->rowsWhereEqual({{"Denumirea", "Tip de proba"}}).size(), 1);
        QCOMPARE(stored->rowsWhereEqual({{"Denumirea", "Tipul altui program"}}).size(), 1);
        QCOMPARE(lib->DBEdit1->text(), QString("Tip de proba"));
        lib->close();
    }

    // With ZP_SHOT_DIR set (under a real X server), saves a picture of every
    // form of the libraries for review; skipped otherwise.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("ZP_SHOT_DIR not set");
        QDir().mkpath(dir);
        DialogScript script;
        auto shoot = [&](QWidget *w, const QString &name) {
            w->show();
            QTest::qWait(150);
            w->grab().save(dir + "/15-" + name + ".png");
            w->hide();
        };
        Tmfclima *clima = mfclima();
        clima->FormActivate();
        clickRow(clima->zebdbgrid1, 3);
        shoot(clima, "mfclima");
        mfeoliana()->ComboBox1->setCurrentText("In interiorul Localitatii");
        mfeoliana()->ComboBox2->setCurrentText("3");
        shoot(mfeoliana(), "mfeoliana");
        Tmfpereteexterior *c = mfpereteexterior();
        c->setElementName("Perete exterior caramida");
        c->FormActivate();
        addLayer(c, "Tencuială de var", "2", "cm");
        addLayer(c, "Cărămidă plină (zidărie)", "30", "cm");
        addLayer(c, "Polistiren expandat EPS", "10", "cm");
        shoot(c, "mfpereteexterior");
        writeTable(projectFolder(), "ferestremontate.db", {{"Fereastra PVC dubla", "F1", "0,73"}});
        mffereastraexterioara()->FormActivate();
        shoot(mffereastraexterioara(), "mffereastraexterioara");
        writeTable(projectFolder(), "usimontate.db", {{"Usa lemn", "U1", "0,43"}});
        mfusaexterioara()->FormActivate();
        shoot(mfusaexterioara(), "mfusaexterioara");
        mfluminatoare()->FormActivate();
        shoot(mfluminatoare(), "mfluminatoare");
        writeTable(projectFolder(), "pereti.db", {{"Perete exterior caramida", "3", "3,369", "1", "0,9"}});
        mfperetiexteriori()->FormActivate();
        mfperetiexteriori()->BitBtn1->click();
        shoot(mfperetiexteriori(), "mfperetiexteriori");
        mfpardoseli()->FormActivate();
        shoot(mfpardoseli(), "mfpardoseli");
        mftavane()->FormActivate();
        shoot(mftavane(), "mftavane");
        mftavan()->FormActivate();
        shoot(mftavan(), "mftavan");
        mfrezistentaro()->openFor(CondensationElement::Wall, 4.91, "3,369");
        mfrezistentaro()->BitBtn1->click();
        shoot(mfrezistentaro(), "mfrezistentaro");
        mfferestre()->FormActivate();
        shoot(mfferestre(), "mfferestre");
        mfusi()->FormActivate();
        shoot(mfusi(), "mfusi");
        shoot(formtabelrezist(), "formtabelrezist");
    }

    void surfaceTableFromTheCalculator()
    {
        Tmfpereteexterior *c = mfpereteexterior();
        c->SpeedButton7->click();
        QVERIFY(formtabelrezist()->isVisible());
        QCOMPARE(formtabelrezist()->ComboBox1->currentText(), QString("0,125"));
        formtabelrezist()->BitBtn2->click();
        QVERIFY(!formtabelrezist()->isVisible());
    }
};

QTEST_MAIN(TestLibraries)
#include "tst_libraries.moc"
