// The helper forms kept for the run (the layer calculator, the pickers, the calculation
// data view) opened over a form that is freed or hidden when it closes (the room form, the
// cooling-load form): usable over it, closed with it, and kept with what the designer chose
// in them. Driven from the main window's menu, with the designer's clicks and keys.
#include "../programfixture.h"
#include "cooling/mfaporturidecaldura.h"
#include "core/coretables.h"
#include "core/mfinitializare.h"
#include "plenora/programforms.h"
#include "platform/forms/dbcontrols.h"
#include "thermal/elementlibrary.h"
#include "thermal/compensation.h"
#include "thermal/libraryhandover.h"
#include "thermal/mfadaoscompensare.h"
#include "thermal/mffinal.h"
#include "thermal/roomhandover.h"
#include "thermal/roomtables.h"
#include "thermal/mfdate.h"
#include "thermal/mfpereteexterior.h"
#include "thermal/mfprincipal.h"

#include <QMenu>
#include <QTest>

using designerinput::clickAt;
using designerinput::closeBox;

namespace {

// What the designer does in the room form to open a helper.
enum class InRoom {
    Nothing,        // the element entry opens its picker itself
    ClickRo,        // a click on "Rezistenta Ro"
    ClickMasivity,  // a click on the masivity box
    DoubleClickSubtracted, // a double click on the subtracted area
    CeilingComposer, // "Ro" of the ceiling library the element entry opened
};

// How the calculator is reached, and how the form that opened it goes away.
enum class Path {
    RoomClosed,            // "Rezistenta Ro" of the room form; "Iesire"; the room form's close box
    RoomSaved,             // the same, the element saved, which closes the room form
    RoomClosedUnderIt,     // the room form's close box while the calculator is open
    DataViewOverRoom,      // "Simulare" of the calculation data view opened from the room form
    DataViewClosedUnderIt, // the same "Simulare"; the room form's close box while the calculator is open
    CoolingClosed,         // the layer count of the cooling-load form; its close box
    CoolingClosedUnderIt,  // the same; the cooling-load form's close box while the calculator is open
};

// Who opens the calculator after the form it served closed.
enum class Next {
    WallLibrary, // "Ro" of the wall library, a new wall typed
    RoomForm,    // "Rezistenta Ro" of the room form
    Cooling,     // the layer count of a new cooling-load form
};

// The shown top-level window of that name, or null.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name)
            return w;
    return nullptr;
}

// A double click in the window of `w`, at its centre.
void doubleClickAt(QWidget *w)
{
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, designerinput::pointInWindow(w, {-1, -1}));
    QApplication::processEvents();
}

// Types over the text of a box the designer clicks into; the click activates its window,
// as the window manager does.
void typeInto(QWidget *box, const QString &text)
{
    QApplication::setActiveWindow(box->window());
    clickAt(box);
    designerinput::typeOver(text);
}

// Counts the mouse presses that reach a control of one window: none reach a window
// that a modal window blocks.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(obj);
        if (event->type() == QEvent::MouseButtonPress && w && w->window() == m_window)
            ++presses;
        return false;
    }

private:
    QWidget *m_window;
};

// The materials of the catalogue that the calculator's grid shows.
QStringList familiesShown(Tmfpereteexterior *calc)
{
    QStringList out;
    for (int r : calc->DBGrid2->rows())
        out << calc->DBGrid2->table()->value(r, 0);
    return out;
}

} // namespace

class TestHelperForms : public QObject {
    Q_OBJECT
    Tmfdesign *main = nullptr;
    QPointer<Tmfaporturidecaldura> m_cooling; // the cooling-load form the last opening by it showed

    QString m_fault; // the first thing that went wrong outside the test function

    // Runs `steps` in the modal room form the element entry opens; the room form is then
    // closed by its close box unless the steps closed it, and is freed. Returns false when
    // no room form showed.
    bool inRoomForm(const QString &entry, const std::function<void(Tmfprincipal *)> &steps)
    {
        QPointer<Tmfprincipal> room;
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            room = qobject_cast<Tmfprincipal *>(QApplication::activeModalWidget());
            if (!room)
                return;
            shown = true;
            // The window system activates the window just shown.
            QApplication::setActiveWindow(room);
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == room; }) && m_fault.isEmpty())
                m_fault = QStringLiteral("the room form did not become the active window");
            steps(room);
            if (room && room->isVisible())
                closeBox(room);
        });
        programfixture::activate(main, entry);
        if (!QTest::qWaitFor([&] { return room.isNull(); }, 2000) && m_fault.isEmpty())
            m_fault = QStringLiteral("the room form was not freed when it closed");
        return shown;
    }

    // Runs `steps` in the wall library the menu shows modal; then closes it by its close box.
    bool inWallLibrary(const std::function<void(ElementLibrary *)> &steps)
    {
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto *library = qobject_cast<ElementLibrary *>(QApplication::activeModalWidget());
            if (!library)
                return;
            shown = true;
            QApplication::setActiveWindow(library);
            steps(library);
            if (library->isVisible())
                closeBox(library);
        });
        programfixture::activate(main, QStringLiteral("Pereti1"));
        return shown;
    }

    // Chooses the third family of the calculator's family box through its drop-down.
    static void chooseFamily(Tmfpereteexterior *calc)
    {
        clickAt(calc->ComboBox3);
        QVERIFY(QApplication::activePopupWidget());
        for (int i = 0; i < 3; ++i)
            designerinput::pressKeyInPopup(Qt::Key_Down);
        designerinput::pressKeyInPopup(Qt::Key_Return);
    }

    // In the room form: the calculation data view of the subtracted area, and its
    // "Simulare" on the element row.
    static void openDataViewCalculator(Tmfprincipal *room)
    {
        doubleClickAt(room->Edit9);
        if (auto *view = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate"))))
            simulateOnFirstRow(view);
    }

    // A new cooling-load form from the menu, with a new element "Perete sud", facing south,
    // an exterior wall of two layers, typed in it; null when none showed.
    Tmfaporturidecaldura *coolingElementWithLayers()
    {
        programfixture::activate(main, QStringLiteral("Aportdecaldura1"));
        auto *cooling = qobject_cast<Tmfaporturidecaldura *>(shownWindow(QStringLiteral("mfaporturidecaldura")));
        m_cooling = cooling;
        if (!cooling)
            return nullptr;
        clickAt(cooling->DBNavigator5->button(zp::DBNavigator::Insert));
        typeInto(cooling->DBEdit15, QStringLiteral("Perete sud"));
        typeInto(cooling->DBComboBox1, QStringLiteral("S"));
        typeInto(cooling->DBComboBox2, QStringLiteral("Perete exterior"));
        typeInto(cooling->DBEdit35, QStringLiteral("2"));
        return cooling;
    }

    // "Simulare" on the first element row of the calculation data view, as the designer
    // chooses it: a click on the row, the context menu, its entry.
    static void simulateOnFirstRow(Tmfdate *view)
    {
        QTableView *grid = view->zebdbgrid1;
        const QRect cell = grid->visualRect(grid->model()->index(1, 1));
        clickAt(grid->viewport(), cell.center());
        designerinput::rightClickAt(grid->viewport(), cell.center());
        if (!view->PopupMenu1->isVisible())
            return;
        QAction *simulate = view->PopupMenu1->findChild<QAction *>(QStringLiteral("Simulare1"));
        clickAt(view->PopupMenu1, view->PopupMenu1->actionGeometry(simulate).center());
    }

    // A second client in the register beside "Pop Ion": "Rus Ana", whose project holds the
    // room Hol with an exterior wall "Zid 25" (Ro 1,6, QT 111 W). Returns her project folder.
    static QString secondClient()
    {
        namespace reg = zp::core::reg;
        const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        const auto r = zp::core::openRegister(program);
        for (const auto &[surname, firstName] : {std::pair{"Pop", "Ion"}, {"Rus", "Ana"}}) {
            const int row = r->appendRow();
            r->setValue(row, reg::Numele, QString::fromLatin1(surname));
            r->setValue(row, reg::Prenumele, QString::fromLatin1(firstName));
            r->setValue(row, reg::Tipul, QStringLiteral("Amanuntit"));
        }
        r->save();
        const QString folder = zp::core::projectFolderFor(program, QStringLiteral("Rus"), QStringLiteral("Ana"));
        zp::core::createProjectTables(folder);
        QStringList wall = quickfixture::elementRow(QStringLiteral("1"), QStringLiteral("Hol"),
                                                    QStringLiteral("Perete exterior"), QStringLiteral("111"));
        wall[zp::thermal::element::Tipul] = QStringLiteral("Zid 25");
        programfixture::writeRows(folder, QString::fromLatin1(zp::thermal::kBuildingTable), {quickfixture::buildingRow()});
        programfixture::writeRows(folder, QString::fromLatin1(zp::thermal::kElementTable), {wall});
        return folder;
    }

    // The client of a family name chosen in the register from the main window's menu, as the
    // designer does it: "Cautare", "Selectioneaza", the saved project continued. True when
    // the register closed and the main window is active again.
    bool chooseInRegister(const QString &surname, zp::DialogScript &script, const QList<zp::Answer> &then = {})
    {
        programfixture::activate(main, QStringLiteral("Proiecte1"));
        Tmfinitializare *f = mfinitializare();
        QApplication::setActiveWindow(f);
        if (!QTest::qWaitForWindowActive(f))
            return false;
        script.text(surname);
        clickAt(f->SpeedButton7);
        if (f->DBEdit1->text() != surname)
            return false;
        script.answer(zp::Answer::Ok); // "Deja exista un proiect salvat ..."
        for (zp::Answer a : then)      // the questions asked after it
            script.answer(a);
        clickAt(f->SpeedButton1);
        if (f->isVisible())
            return false;
        QApplication::setActiveWindow(main);
        return QTest::qWaitForWindowActive(main);
    }

    // The compensation form of the main window's room from the menu, and its "Continuare",
    // which shows the room's additions; the compensation form, or null when it did not show.
    QWidget *continuedRoom()
    {
        programfixture::activate(main, QStringLiteral("AdaosurideCompensare1"));
        auto *compensation = qobject_cast<Tmfadaoscompensare *>(shownWindow(QStringLiteral("mfadaoscompensare")));
        if (!compensation)
            return nullptr;
        QApplication::setActiveWindow(compensation);
        clickAt(compensation->BitBtn1); // "Continuare"
        return compensation;
    }

    // The rows of a client change: another client chosen, or the same client again.
    static void clientChangeRows()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another client") << false;
        QTest::newRow("same client again") << true;
    }

    // The rows of a project's table, as stored.
    static QList<QStringList> storedRows(const QString &folder, const QString &table)
    {
        const auto t = zp::table::TableFile::openUnshared(folder, table);
        QList<QStringList> rows;
        for (int r = 0; r < t->rowCount(); ++r)
            rows << t->rowValues(r);
        return rows;
    }

    // The layers of a project stored under an element's name.
    static int layersOf(const QString &folder, const QString &element)
    {
        int n = 0;
        for (const QStringList &row : storedRows(folder, QStringLiteral("tbstraturi.db")))
            n += row.value(0) == element ? 1 : 0;
        return n;
    }

    // Opens the calculator by `path`, runs `inCalculator` in it, and lets the form that
    // opened it go as the path says. Returns the calculator that showed, if it still exists.
    QPointer<Tmfpereteexterior> openCalculator(Path path, const std::function<void(Tmfpereteexterior *)> &inCalculator)
    {
        QPointer<Tmfpereteexterior> calc;
        const auto shownIn = [&](QWidget *opener) {
            calc = qobject_cast<Tmfpereteexterior *>(shownWindow(QStringLiteral("mfpereteexterior")));
            if (!calc && m_fault.isEmpty())
                m_fault = QStringLiteral("the calculator did not show over ") + opener->objectName();
            return calc;
        };
        zp::DialogScript script; // "Nu" to every question: no identical element, no wall library
        if (path == Path::CoolingClosed || path == Path::CoolingClosedUnderIt) {
            Tmfaporturidecaldura *cooling = coolingElementWithLayers();
            if (!cooling)
                return calc;
            doubleClickAt(cooling->DBEdit35);
            if (shownIn(cooling)) {
                inCalculator(calc);
                if (path == Path::CoolingClosed)
                    clickAt(calc->SpeedButton5); // "Iesire"
            }
            closeBox(cooling);
            return calc;
        }
        const bool shown = inRoomForm(QStringLiteral("PereteExterior1"), [&](Tmfprincipal *room) {
            if (path == Path::DataViewOverRoom || path == Path::DataViewClosedUnderIt)
                openDataViewCalculator(room);
            else
                clickAt(room->Edit11); // "Rezistenta Ro" of the exterior wall
            if (!shownIn(room))
                return;
            inCalculator(calc);
            if (path == Path::RoomClosedUnderIt || path == Path::DataViewClosedUnderIt)
                return; // the room form closes under the open calculator
            clickAt(calc->SpeedButton5); // "Iesire": its Ro goes into the box
            if (path == Path::DataViewOverRoom) {
                if (auto *view = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate"))))
                    clickAt(view->BitBtn1); // "OK"
            } else if (path == Path::RoomSaved) {
                typeInto(room->Edit13, QStringLiteral("20"));
                typeInto(room->Edit6, QStringLiteral("4"));
                typeInto(room->Edit7, QStringLiteral("2,5"));
                typeInto(room->Edit9, QStringLiteral("0"));
                clickAt(room->SpeedButton24); // "Salveaza inregistrarea" closes the form
                if (room && room->isVisible() && m_fault.isEmpty())
                    m_fault = QStringLiteral("the save left the room form open");
            }
        });
        if (!shown && m_fault.isEmpty())
            m_fault = QStringLiteral("the room form did not show");
        return calc;
    }

private slots:
    void initTestCase()
    {
        zp::plenora::registerProgramForms();
        zp::setAvailableAreaForTests(QRect(0, 0, 1280, 1024));
    }
    void cleanupTestCase() { zp::setAvailableAreaForTests({}); }
    void init()
    {
        m_fault.clear();
        programfixture::makeProject(programfixture::State::Detailed);
        main = programfixture::openMainWindow();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanup() { programfixture::closeMainWindow(main); }

    // The calculator outlives the form that opened it and keeps its family filter: the
    // second opening, after that form closed, shows the family chosen and only its materials.
    void theCalculatorKeepsItsFamilyAcrossItsOpeners_data()
    {
        QTest::addColumn<Path>("path");
        QTest::newRow("room form closed") << Path::RoomClosed;
        QTest::newRow("room form closed by saving the element") << Path::RoomSaved;
        QTest::newRow("room form closed under the open calculator") << Path::RoomClosedUnderIt;
        QTest::newRow("calculation data view over the room form") << Path::DataViewOverRoom;
        QTest::newRow("cooling-load form closed") << Path::CoolingClosed;
    }
    void theCalculatorKeepsItsFamilyAcrossItsOpeners()
    {
        QFETCH(Path, path);
        QString family;
        int catalogue = 0;
        QPointer<Tmfpereteexterior> first = openCalculator(path, [&](Tmfpereteexterior *calc) {
            catalogue = calc->DBGrid2->table()->rowCount();
            chooseFamily(calc);
            family = calc->ComboBox3->currentText();
        });
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QVERIFY2(first, "the calculator was freed with the form that opened it");
        QVERIFY(!family.isEmpty());
        QVERIFY(catalogue > 100);
        // The form that opened it is gone; the calculator is closed with it, not freed.
        QVERIFY(!first->isVisible());

        QString familyAgain;
        QStringList families;
        QPointer<Tmfpereteexterior> second = openCalculator(path, [&](Tmfpereteexterior *calc) {
            familyAgain = calc->ComboBox3->currentText();
            families = familiesShown(calc);
        });
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QVERIFY2(second, "the calculator was freed with the form that opened it");
        QCOMPARE(second.data(), first.data());
        QCOMPARE(familyAgain, family);
        QVERIFY(!families.isEmpty());
        QVERIFY(families.size() < catalogue);
        QCOMPARE(families.count(family), families.size());
    }

    // A form closed under the open calculator is served no more: the calculator's next
    // opening serves whoever opened it, and nothing goes into the closed form or its tables.
    void theCalculatorServesWhoeverOpensItNext_data()
    {
        QTest::addColumn<Path>("first");
        QTest::addColumn<Next>("next");
        QTest::newRow("data view closed, then the wall library") << Path::DataViewClosedUnderIt << Next::WallLibrary;
        QTest::newRow("cooling-load form closed, then the room form") << Path::CoolingClosedUnderIt << Next::RoomForm;
        QTest::newRow("data view closed, then the cooling-load form") << Path::DataViewClosedUnderIt << Next::Cooling;
    }
    void theCalculatorServesWhoeverOpensItNext()
    {
        QFETCH(Path, first);
        QFETCH(Next, next);
        using zp::thermal::libraryHandover;
        using zp::table::TableFile;
        const QString folder = zp::core::ctx().projectFolder;
        const auto elementRows = [&] {
            const auto t = TableFile::open(folder, QString::fromLatin1(zp::thermal::kElementTable));
            QList<QStringList> rows;
            for (int r = 0; r < t->rowCount(); ++r)
                rows << t->rowValues(r);
            return rows;
        };
        const QList<QStringList> storedBefore = elementRows();
        QVERIFY(!storedBefore.isEmpty());
        // A material without an assimilation coefficient, refused in cooling mode only.
        const auto catalogue = TableFile::open(zp::desktop::catalogFolder(), QStringLiteral("materiale.dbf"));
        catalogue->appendRow({QStringLiteral("Zzz"), QStringLiteral("Material fara s"), QStringLiteral("100"),
                              QStringLiteral("1"), QStringLiteral("0")});
        catalogue->save();

        QString servedFirst;
        QPointer<Tmfpereteexterior> calc = openCalculator(first, [&](Tmfpereteexterior *c) {
            servedFirst = c->Label45->text();
            clickAt(c->BitBtn2); // a layer of the current material: the element's Ro is another now
        });
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QVERIFY(calc);
        QVERIFY(!calc->isVisible());
        QCOMPARE(servedFirst, first == Path::CoolingClosedUnderIt ? QStringLiteral("Perete sud") : QStringLiteral("Zid 30"));
        QCOMPARE(libraryHandover().layerCalcFromRoomData, 0);
        QCOMPARE(libraryHandover().layerCalcForCooling, 0);
        QPointer<Tmfaporturidecaldura> oldCooling = first == Path::CoolingClosedUnderIt ? m_cooling : nullptr;
        const QString oldResistance = oldCooling ? oldCooling->DBEdit41->text() : QString();
        const QString oldDamping = oldCooling ? oldCooling->DBEdit38->text() : QString();

        zp::DialogScript script; // "Nu" to every question
        QString servedNext;
        int coolingFlag = -1;
        if (next == Next::WallLibrary) {
            QString ro, layers;
            QVERIFY(inWallLibrary([&](ElementLibrary *library) {
                typeInto(library->Edit1, QStringLiteral("Perete nou"));
                clickAt(library->BitBtn3); // "Ro"
                auto *c = qobject_cast<Tmfpereteexterior *>(shownWindow(QStringLiteral("mfpereteexterior")));
                if (!c)
                    return;
                servedNext = c->Label45->text();
                clickAt(c->SpeedButton5); // "Iesire"
                ro = library->Edit2->text();
                layers = library->Edit4->text();
            }));
            QCOMPARE(servedNext, QStringLiteral("Perete nou"));
            QCOMPARE(ro, QStringLiteral("0,169"));
            QCOMPARE(layers, QStringLiteral("0"));
        } else if (next == Next::RoomForm) {
            QStringList refused;
            QVERIFY(inRoomForm(QStringLiteral("PereteExterior1"), [&](Tmfprincipal *room) {
                clickAt(room->Edit11); // "Rezistenta Ro"
                auto *c = qobject_cast<Tmfpereteexterior *>(shownWindow(QStringLiteral("mfpereteexterior")));
                if (!c)
                    return;
                coolingFlag = libraryHandover().layerCalcForCooling;
                servedNext = c->Label45->text();
                // The family of the material without s, the last of the list.
                clickAt(c->ComboBox3);
                designerinput::pressKeyInPopup(Qt::Key_End);
                designerinput::pressKeyInPopup(Qt::Key_Return);
                const int before = c->zebdbgrid1->count();
                clickAt(c->BitBtn2);
                refused << QString::number(c->zebdbgrid1->count() - before);
                clickAt(c->SpeedButton5); // "Iesire"
            }));
            QCOMPARE(coolingFlag, 0);
            QCOMPARE(refused, QStringList{QStringLiteral("1")}); // the layer is stored, not refused
            QVERIFY(!script.texts().contains(
                QStringLiteral("Coeficientul de asimilare al materialului trebuie sa fie mai mare decat 0")));
            QVERIFY(oldCooling);
            QCOMPARE(oldCooling->DBEdit41->text(), oldResistance);
            QCOMPARE(oldCooling->DBEdit38->text(), oldDamping);
        } else {
            openCalculator(Path::CoolingClosed, [&](Tmfpereteexterior *c) {
                servedNext = c->Label45->text();
                coolingFlag = libraryHandover().layerCalcForCooling;
            });
            QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
            QCOMPARE(servedNext, QStringLiteral("Perete sud"));
            QCOMPARE(coolingFlag, 1);
        }
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        // The closed data view wrote nothing into the project's element rows.
        QCOMPARE(elementRows(), storedBefore);
        for (const QString &text : script.texts())
            QVERIFY2(!text.startsWith(QStringLiteral("Reluati adaosurile")), qPrintable(text));
        QCOMPARE(libraryHandover().layerCalcFromRoomData, 0);
        QCOMPARE(libraryHandover().layerCalcForCooling, 0);
    }

    // The data view shown modal by the main window's "Datele Camerei": a length typed below
    // zero is refused at the post; Escape on the grid drops it, or "OK" / the close box asks
    // whether it goes. Dropped, the view closes by "OK" and the main window is free again;
    // "Nu" keeps the view, and the typed cell, in front.
    void theModalDataViewLetsARefusedCellGo_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape, then OK") << "Escape";
        QTest::newRow("OK, Da") << "OK";
        QTest::newRow("close box, Nu, then Escape and OK") << "close box";
    }
    void theModalDataViewLetsARefusedCellGo()
    {
        QFETCH(QString, how);
        const QString refusal = QStringLiteral("Lungimea, linia 1: valoarea nu poate fi negativa ('-2')");
        const QString question =
            QStringLiteral("Celula Lungimea, linia 1 nu a putut fi salvata. Doriti sa renuntati la valorile tastate?");
        const QString folder = zp::core::ctx().projectFolder;
        const auto storedLength = [&] {
            return zp::table::TableFile::openUnshared(folder, QString::fromLatin1(zp::thermal::kElementTable))->value(0, zp::thermal::element::Lungime);
        };
        zp::DialogScript script;
        script.answer(how == QLatin1String("OK") ? zp::Answer::Yes : zp::Answer::No);
        bool shown = false, modal = false;
        QString shownAfterDrop, typedKept;
        QTimer::singleShot(0, this, [&] {
            auto *view = qobject_cast<Tmfdate *>(QApplication::activeModalWidget());
            if (!view)
                return;
            shown = true;
            modal = view->isModal();
            QApplication::setActiveWindow(view);
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == view; }) && m_fault.isEmpty())
                m_fault = QStringLiteral("the data view did not become the active window");
            zp::StringGrid *grid = view->zebdbgrid1;
            const QPoint cell = grid->visualRect(grid->model()->index(1, zp::thermal::element::Lungime)).center();
            clickAt(grid->viewport(), cell);
            designerinput::pressKey(Qt::Key_F2);
            designerinput::typeOver(QStringLiteral("-2"));
            designerinput::pressKey(Qt::Key_Return);
            clickAt(view->DBNavigator1[5]); // the post: refused
            if (how == QLatin1String("OK")) {
                clickAt(view->BitBtn1);
            } else {
                if (how == QLatin1String("close box")) {
                    closeBox(view); // "Nu": the view stays with the typed cell
                    typedKept = view->isVisible() ? grid->cell(zp::thermal::element::Lungime, 1) : QString();
                    clickAt(grid->viewport(), cell);
                }
                designerinput::pressKey(Qt::Key_Escape);
                shownAfterDrop = grid->cell(zp::thermal::element::Lungime, 1);
                clickAt(view->BitBtn1);
            }
            if (view->isVisible()) {
                if (m_fault.isEmpty())
                    m_fault = QStringLiteral("the data view stayed open");
                view->hide(); // ends its modal loop whatever it would answer
            }
        });
        programfixture::activate(main, QStringLiteral("SpeedButton21")); // "Datele Camerei"
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QVERIFY(shown);
        QVERIFY(modal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        if (how == QLatin1String("OK")) {
            QCOMPARE(script.texts(), (QStringList{refusal, question}));
        } else {
            QCOMPARE(shownAfterDrop, QStringLiteral("4"));
            QCOMPARE(script.texts(), how == QLatin1String("Escape") ? QStringList{refusal}
                                                                     : (QStringList{refusal, question}));
            if (how == QLatin1String("close box"))
                QCOMPARE(typedKept, QStringLiteral("-2"));
        }
        QCOMPARE(storedLength(), QStringLiteral("4"));
        QCOMPARE(zp::core::unsavedWorkQuestions(), QStringList());
    }

    // The calculation data view closed with the room form under its "Simulare" starts anew
    // at its next opening: no area is kept or built for the room form that closed.
    void theDataViewClosedWithTheRoomFormStartsAnew()
    {
        openCalculator(Path::DataViewClosedUnderIt, [](Tmfpereteexterior *) {});
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        zp::DialogScript script; // "Nu" to every question
        // From the menu, a click on an element row builds no area to subtract.
        programfixture::activate(main, QStringLiteral("DateleCamerelor1"));
        auto *fromMenu = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate")));
        QVERIFY(fromMenu);
        QTableView *grid = fromMenu->zebdbgrid1;
        QApplication::setActiveWindow(fromMenu);
        clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 1)).center());
        QCOMPARE(fromMenu->Label2->text(), QStringLiteral("0"));
        closeBox(fromMenu);
        // From the room form, the view starts at 0.
        QString sum, subtracted;
        QVERIFY(inRoomForm(QStringLiteral("PereteExterior1"), [&](Tmfprincipal *room) {
            doubleClickAt(room->Edit9);
            auto *view = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate")));
            if (!view)
                return;
            sum = view->Label2->text();
            clickAt(view->BitBtn1); // "OK"
            subtracted = room->Edit9->text();
        }));
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QCOMPARE(sum, QStringLiteral("0"));
        QCOMPARE(subtracted, QStringLiteral("0"));
    }

    // The minimum-resistance form closed with the wall library that opened it hands that
    // library nothing at its next opening.
    void theCondensationFormLetsGoOfTheLibraryThatClosed()
    {
        zp::DialogScript script; // "Nu" to every question
        QString before, after;
        bool shown = false;
        QVERIFY(inWallLibrary([&](ElementLibrary *library) {
            before = library->Edit5->text();
            clickAt(library->Edit5); // R': the minimum-resistance form over the library
            shown = shownWindow(QStringLiteral("mfrezistentaro"));
        })); // closed by its close box, the form over it with it
        QVERIFY(shown);
        QVERIFY(!shownWindow(QStringLiteral("mfrezistentaro")));
        QCOMPARE(zp::thermal::libraryHandover().wallCondensationPending, 0);
        QVERIFY(inWallLibrary([&](ElementLibrary *library) { after = library->Edit5->text(); }));
        QCOMPARE(after, before);
    }

    // Every helper the room form opens is usable over it while it is modal, and is closed,
    // not freed, when the room form closes.
    void helpersOfTheRoomFormOutliveIt_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<InRoom>("action");
        QTest::addColumn<QString>("helper");
        QTest::newRow("layer calculator") << "PereteExterior1" << InRoom::ClickRo << "mfpereteexterior";
        QTest::newRow("masivity") << "PereteExterior1" << InRoom::ClickMasivity << "mfindicererovi";
        QTest::newRow("calculation data view") << "PereteExterior1" << InRoom::DoubleClickSubtracted << "mfdate";
        QTest::newRow("window picker") << "FereastraExterioara1" << InRoom::Nothing << "mffereastraexterioara";
        QTest::newRow("window picker of Ro") << "FereastraExterioara1" << InRoom::ClickRo << "mffereastraexterioara";
        QTest::newRow("door picker") << "Usaexterioara1" << InRoom::Nothing << "mfusaexterioara";
        QTest::newRow("skylight picker") << "Luminator1" << InRoom::Nothing << "mfluminatoare";
        QTest::newRow("ceiling library") << "Tavan1" << InRoom::Nothing << "mftavane";
        QTest::newRow("ceiling composer over the ceiling library") << "Tavan1" << InRoom::CeilingComposer << "mftavan";
    }
    void helpersOfTheRoomFormOutliveIt()
    {
        QFETCH(QString, entry);
        QFETCH(InRoom, action);
        QFETCH(QString, helper);
        zp::DialogScript script; // "Nu" to every question
        QPointer<QWidget> shown;
        bool appeared = false;
        bool keptAbove = false;
        bool aboveAll = true;
        int presses = 0;
        QVERIFY(inRoomForm(entry, [&](Tmfprincipal *room) {
            if (action == InRoom::ClickRo) {
                if (QWidget *picker = shownWindow(helper)) // the entry's own opening, closed first
                    closeBox(picker);
                clickAt(room->Edit11);
            } else if (action == InRoom::ClickMasivity) {
                clickAt(room->Edit12);
            } else if (action == InRoom::DoubleClickSubtracted) {
                doubleClickAt(room->Edit9);
            } else if (action == InRoom::CeilingComposer) {
                if (auto *library = qobject_cast<ElementLibrary *>(shownWindow(QStringLiteral("mftavane"))))
                    clickAt(library->BitBtn3);
            }
            shown = shownWindow(helper);
            appeared = shown;
            if (!shown)
                return;
            // The window system keeps it above the form it is shown over (for X11 a dialog
            // type, with that form as its transient parent), and above no other program.
            QWidget *over = action == InRoom::CeilingComposer ? shownWindow(QStringLiteral("mftavane")) : room;
            keptAbove = shown->windowType() == Qt::Dialog && over && shown->windowHandle() &&
                        shown->windowHandle()->transientParent() == over->windowHandle();
            aboveAll = shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            PressCounter counter(shown);
            clickAt(shown, QPoint(2, 2)); // the window's own margin
            presses = counter.presses;
        }));
        QVERIFY2(m_fault.isEmpty(), qPrintable(m_fault));
        QVERIFY2(appeared, "the helper did not show");
        QVERIFY2(presses > 0, "the helper did not take the designer's click");
        QVERIFY2(keptAbove, "the helper is not kept above the form it is shown over");
        QVERIFY2(!aboveAll, "the helper is kept above every program's windows");
        QVERIFY2(shown, "the helper was freed with the room form");
        QVERIFY(!shown->isVisible());
    }

    // "Simulare" of the calculation data view opened from the menu, then a client chosen in
    // the register. Another client: the calculator closes as when the view closes (both
    // flags 0, the awaited result cancelled), nothing is written into either project, the
    // view shows the new client's rows and its "Simulare" serves the row chosen there. The
    // same client again: the calculator goes on serving the row chosen before.
    void aClientChangeEndsTheDataViewsSimulation_data() { clientChangeRows(); }
    void aClientChangeEndsTheDataViewsSimulation()
    {
        QFETCH(bool, same);
        using zp::thermal::libraryHandover;
        const QString elements = QString::fromLatin1(zp::thermal::kElementTable);
        const QString pop = zp::core::ctx().projectFolder;
        const QString rus = secondClient();
        const QList<QStringList> popBefore = storedRows(pop, elements);
        const QList<QStringList> rusBefore = storedRows(rus, elements);
        zp::DialogScript script; // "Nu" to every question
        programfixture::activate(main, QStringLiteral("DateleCamerelor1"));
        auto *view = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate")));
        QVERIFY(view);
        QApplication::setActiveWindow(view);
        simulateOnFirstRow(view);
        QPointer<Tmfpereteexterior> calc = qobject_cast<Tmfpereteexterior *>(shownWindow(QStringLiteral("mfpereteexterior")));
        QVERIFY(calc);
        QCOMPARE(calc->Label45->text(), QStringLiteral("Zid 30"));

        QVERIFY(chooseInRegister(same ? QStringLiteral("Pop") : QStringLiteral("Rus"), script));
        QCOMPARE(calc->isVisible(), same);
        QCOMPARE(libraryHandover().layerCalcFromRoomData, same ? 1 : 0);
        QCOMPARE(zp::thermal::pickAwaited(zp::thermal::PickKind::LayerCalculator), same);
        QCOMPARE(storedRows(pop, elements), popBefore);
        QCOMPARE(storedRows(rus, elements), rusBefore);
        QString room = QStringLiteral("Birou");
        if (!same) {
            // The designer comes back to the view: it shows the new client's rows, and its
            // "Simulare" serves the row chosen among them.
            QApplication::setActiveWindow(view);
            QCOMPARE(view->zebdbgrid1->cell(1, 1), QStringLiteral("Hol"));
            QCOMPARE(view->zebdbgrid1->cell(1, 2), QString());
            simulateOnFirstRow(view);
            QVERIFY(calc->isVisible());
            QCOMPARE(calc->Label45->text(), QStringLiteral("Zid 25"));
            room = QStringLiteral("Hol");
        }
        QApplication::setActiveWindow(calc);
        clickAt(calc->SpeedButton5); // "Iesire"
        const QList<QStringList> popAfter = storedRows(pop, elements);
        const QList<QStringList> rusAfter = storedRows(rus, elements);
        const QList<QStringList> &changed = same ? popAfter : rusAfter;
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][zp::thermal::element::RezistO], QStringLiteral("0,169"));
        QCOMPARE(same ? rusAfter : popAfter, same ? rusBefore : popBefore);
        QVERIFY2(script.texts().contains(QStringLiteral("Reluati adaosurile de compensare pentru camera ") + room),
                 qPrintable(script.texts().join('\n')));
        QApplication::setActiveWindow(view); // back in the view, which the calculator serves no more
        QCOMPARE(libraryHandover().layerCalcFromRoomData, 0);
    }

    // The calculator opened from the layer count of a cooling-load form, a layer added, then
    // a client chosen in the register. Another client: the calculator closes with both flags
    // 0, no layer goes into the new client's table and nothing back into the old form; that
    // form, of the previous project, opens the calculator no more and says why, while a
    // cooling-load form opened now works in the new project. The same client again: the
    // calculator goes on serving the form.
    void aClientChangeEndsTheCalculatorOfACoolingForm_data() { clientChangeRows(); }
    void aClientChangeEndsTheCalculatorOfACoolingForm()
    {
        QFETCH(bool, same);
        using zp::thermal::libraryHandover;
        const QString element = QStringLiteral("Perete sud");
        const QString pop = zp::core::ctx().projectFolder;
        const QString rus = secondClient();
        zp::DialogScript script; // "Nu" to every question
        QPointer<Tmfaporturidecaldura> cooling = coolingElementWithLayers();
        QVERIFY(cooling);
        doubleClickAt(cooling->DBEdit35);
        QPointer<Tmfpereteexterior> calc = qobject_cast<Tmfpereteexterior *>(shownWindow(QStringLiteral("mfpereteexterior")));
        QVERIFY(calc);
        QCOMPARE(calc->Label45->text(), element);
        clickAt(calc->BitBtn2); // a layer of the current material
        QVERIFY2(layersOf(pop, element) == 1, qPrintable(script.texts().join('\n') + calc->Label37->text()));
        const QString resistance = cooling->DBEdit41->text();
        const QString damping = cooling->DBEdit38->text();

        QVERIFY(chooseInRegister(same ? QStringLiteral("Pop") : QStringLiteral("Rus"), script));
        QCOMPARE(calc->isVisible(), same);
        QCOMPARE(libraryHandover().layerCalcForCooling, same ? 1 : 0);
        QCOMPARE(cooling->DBEdit41->text(), resistance);
        QCOMPARE(cooling->DBEdit38->text(), damping);
        QCOMPARE(layersOf(rus, element), 0);
        if (same) {
            QApplication::setActiveWindow(calc);
            clickAt(calc->BitBtn2);
            clickAt(calc->SpeedButton5); // "Iesire": ΣR and n go back into the form
            QCOMPARE(layersOf(pop, element), 2);
            QVERIFY(cooling->DBEdit41->text() != resistance);
            QVERIFY(!cooling->DBEdit41->text().isEmpty());
            return;
        }
        // The form of the previous project opens no calculator.
        script.clear();
        QApplication::setActiveWindow(cooling);
        doubleClickAt(cooling->DBEdit35);
        QVERIFY(!calc->isVisible());
        QCOMPARE(libraryHandover().layerCalcForCooling, 0);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().contains(QStringLiteral("apartine proiectului ales inainte (Pop Ion)")),
                 qPrintable(script.lastText()));
        QCOMPARE(layersOf(pop, element), 1);
        QCOMPARE(layersOf(rus, element), 0);
        // A cooling-load form opened now stores its layers in the new client's project.
        closeBox(cooling);
        QPointer<Tmfaporturidecaldura> fresh = coolingElementWithLayers();
        QVERIFY(fresh);
        doubleClickAt(fresh->DBEdit35);
        QVERIFY(calc->isVisible());
        clickAt(calc->BitBtn2);
        clickAt(calc->SpeedButton5);
        QCOMPARE(layersOf(rus, element), 1);
        QCOMPARE(layersOf(pop, element), 1);
        QVERIFY(!fresh->DBEdit41->text().isEmpty());
    }

    // The compensation form of the main window's room and the additions form its
    // "Continuare" shows, then a client chosen in the register. Another client: both were
    // the previous project's room and close, and the room figures go. The same client
    // again: both stay as they are.
    void aClientChangeClosesTheRoomsAdditions_data() { clientChangeRows(); }
    void aClientChangeClosesTheRoomsAdditions()
    {
        QFETCH(bool, same);
        secondClient();
        zp::DialogScript script; // "Nu" to every question
        auto *compensation = qobject_cast<Tmfadaoscompensare *>(continuedRoom());
        QVERIFY(compensation);
        QPointer<Tmffinal> additions = qobject_cast<Tmffinal *>(shownWindow(QStringLiteral("mffinal")));
        QVERIFY(additions);
        QCOMPARE(additions->Label14->text(), QStringLiteral("Birou"));
        const auto &summary = zp::core::ctx().part<zp::thermal::RoomSummary>();
        QCOMPARE(summary.transmissionLoss_W, 230.0);

        QVERIFY(chooseInRegister(same ? QStringLiteral("Pop") : QStringLiteral("Rus"), script));
        QCOMPARE(compensation->isVisible(), same);
        QCOMPARE(additions->isVisible(), same);
        QCOMPARE(summary.transmissionLoss_W, same ? 230.0 : 0.0);
        QCOMPARE(summary.room, same ? QStringLiteral("Birou") : QString());
    }

    // The additions of Birou computed and not stored (the Nord joints chosen, "C7" typed in
    // "Coloana", "Calculeaza"), then another client chosen in the register: the question of
    // the floor zones' kind. No keeps Pop Ion's project current, the register open and the
    // additions as they are; Yes lets them go with the project. Saved first, or just shown,
    // the additions ask nothing.
    void aClientChangeAsksBeforeTheAdditionsGo_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("yes"); // the answer to the question
        QTest::newRow("computed, No") << "computed" << false;
        QTest::newRow("computed, Yes") << "computed" << true;
        QTest::newRow("column typed, No") << "typed" << false;
        QTest::newRow("computed and saved") << "saved" << false;
        QTest::newRow("only shown") << "shown" << false;
    }
    void aClientChangeAsksBeforeTheAdditionsGo()
    {
        QFETCH(QString, work);
        QFETCH(bool, yes);
        const zp::Answer answer = yes ? zp::Answer::Yes : zp::Answer::No;
        secondClient();
        zp::DialogScript script; // "Nu" to every question
        const QString pop = zp::core::ctx().projectFolder;
        // Birou has no stored additions yet: the form computes it from its figures.
        programfixture::writeRows(pop, QString::fromLatin1(zp::thermal::kAdditionsTable), {},
                                  zp::thermal::additionsFields());
        QVERIFY(continuedRoom());
        QPointer<Tmffinal> additions = qobject_cast<Tmffinal *>(shownWindow(QStringLiteral("mffinal")));
        QVERIFY(additions);
        QApplication::setActiveWindow(additions);
        QVERIFY(QTest::qWaitForWindowActive(additions));
        script.clear(); // "Continuare" told that Birou's elements give no volume
        if (work == QLatin1String("typed")) {
            typeInto(additions->Edit24, QStringLiteral("C7"));
        } else if (work != QLatin1String("shown")) {
            typeInto(additions->Edit18, QStringLiteral("50")); // the volume
            clickAt(additions->Edit2); // the Nord joints
            typeInto(additions->Edit24, QStringLiteral("C7"));
            clickAt(additions->BitBtn1); // "Calculeaza"
            QVERIFY(!additions->Edit8->text().isEmpty());
        }
        if (work == QLatin1String("saved"))
            clickAt(additions->SpeedButton11); // "Salveaza noua incapere"
        const QString total = additions->Edit8->text();
        const QString question =
            QStringLiteral("Adaosurile camerei Birou au modificari nesalvate. Doriti sa renuntati la ele?");
        const bool asks = work == QLatin1String("computed") || work == QLatin1String("typed");
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        QCOMPARE(zp::core::unsavedWorkQuestions(), asks ? QStringList{question} : QStringList());
        script.clear();

        const bool chosen = chooseInRegister(QStringLiteral("Rus"), script, {answer});
        QCOMPARE(script.texts().filter(QStringLiteral("modificari nesalvate")),
                 asks ? QStringList{question} : QStringList());
        const bool kept = asks && answer == zp::Answer::No;
        QCOMPARE(chosen, !kept);
        QCOMPARE(zp::core::ctx().projectFolder == pop, kept);
        QCOMPARE(additions->isVisible(), kept);
        if (!kept)
            return;
        QCOMPARE(additions->Edit8->text(), total);
        QCOMPARE(additions->Edit24->text(), QStringLiteral("C7"));
        closeBox(mfinitializare()); // the register left without a choice
        // The program's end asks the same; No keeps it running with the additions.
        script.clear();
        script.answer(zp::Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(script.texts(), QStringList{question});
        QVERIFY(additions->isVisible());
    }

    // The data view read once, then its project made again by another program without its
    // element table: the view's next activation fails, says so, and leaves no row of the
    // project read before to pick or to try in the calculator.
    void aFailedReadOfTheDataViewLeavesNoRows()
    {
        zp::DialogScript script; // "Nu" to every question
        programfixture::activate(main, QStringLiteral("DateleCamerelor1"));
        auto *view = qobject_cast<Tmfdate *>(shownWindow(QStringLiteral("mfdate")));
        QVERIFY(view);
        QApplication::setActiveWindow(view);
        QCOMPARE(view->zebdbgrid1->cell(1, 1), QStringLiteral("Birou"));
        QApplication::setActiveWindow(main);
        const QString folder = zp::core::ctx().projectFolder;
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        programfixture::writeRows(folder, QString::fromLatin1(zp::thermal::kBuildingTable), {quickfixture::buildingRow()});
        QApplication::setActiveWindow(view);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().contains(QString::fromLatin1(zp::thermal::kElementTable)), qPrintable(script.lastText()));
        QCOMPARE(view->zebdbgrid1->cell(1, 1), QString());
        QCOMPARE(view->currentElement(), -1);
        simulateOnFirstRow(view);
        QVERIFY(!shownWindow(QStringLiteral("mfpereteexterior")));
        QCOMPARE(zp::thermal::libraryHandover().layerCalcFromRoomData, 0);
    }
};

QTEST_MAIN(TestHelperForms)
#include "tst_helperforms.moc"
