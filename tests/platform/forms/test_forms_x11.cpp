// A form shown over another, on an X server: the window manager is told to keep it above
// that window (WM_TRANSIENT_FOR names it), shown modeless or modal, over a modal form or
// not, and over the latest form it was shown over; it is kept above no other window
// (no _NET_WM_STATE_ABOVE). Runs without a window manager: the properties are read back
// from the server as a window manager reads them.
#include "platform/forms/form.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace zp;

namespace {

struct XcbConnection {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~XcbConnection() { xcb_disconnect(c); }
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                          &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The 32-bit values of a window's property, as the server holds them now.
QList<quint32> property(WId window, const char *name, xcb_atom_t type)
{
    QApplication::processEvents(); // Qt's requests reach the server
    XcbConnection x;
    const xcb_atom_t prop = name ? atom(x.c, name) : XCB_ATOM_WM_TRANSIENT_FOR;
    const auto cookie = xcb_get_property(x.c, 0, xcb_window_t(window), prop, type, 0, 32);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x.c, cookie, nullptr), &std::free);
    QList<quint32> out;
    if (!reply || reply->format != 32)
        return out;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
        out << v[i];
    return out;
}

quint32 transientFor(QWidget *w)
{
    return property(w->winId(), nullptr, XCB_ATOM_WINDOW).value(0);
}

bool keptAboveEverything(QWidget *w)
{
    XcbConnection x;
    const quint32 above = atom(x.c, "_NET_WM_STATE_ABOVE");
    return property(w->winId(), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above);
}

} // namespace

class TestFormsX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void aFormShownOverAnotherIsItsTransient_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("modeless over a form") << "modeless";
        QTest::newRow("modeless over a modal form") << "over modal";
        QTest::newRow("modal over a form") << "modal";
        QTest::newRow("over a second form, after the first closed") << "second";
        QTest::newRow("over a second form while open") << "second while open";
    }
    void aFormShownOverAnotherIsItsTransient()
    {
        QFETCH(QString, how);
        Form opener;
        opener.setWindowTitle(QStringLiteral("opener"));
        Form helper;
        helper.setWindowTitle(QStringLiteral("helper"));
        quint32 seen = 0;
        quint32 expected = 1;
        bool above = true;
        if (how == QLatin1String("modal") || how == QLatin1String("over modal")) {
            const bool helperModal = how == QLatin1String("modal");
            if (helperModal)
                opener.show();
            QTimer::singleShot(0, [&] {
                Form &shownOver = helperModal ? helper : opener;
                QTimer::singleShot(0, [&] {
                    seen = transientFor(&helper);
                    expected = quint32(opener.winId());
                    above = keptAboveEverything(&helper);
                    shownOver.done(QDialog::Accepted);
                    if (helper.isVisible())
                        helper.close();
                });
                if (!helperModal)
                    helper.showModelessOver(&opener);
            });
            if (helperModal)
                QCOMPARE(helper.showModalOver(&opener), int(QDialog::Accepted));
            else
                opener.showModal();
            QCOMPARE(seen, expected);
            QVERIFY(!above);
            return;
        }
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        helper.showModelessOver(&opener);
        QVERIFY(QTest::qWaitForWindowExposed(&helper));
        QCOMPARE(transientFor(&helper), quint32(opener.winId()));
        QVERIFY(!keptAboveEverything(&helper));
        if (how == QLatin1String("modeless"))
            return;
        Form second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        if (how == QLatin1String("second"))
            opener.close(); // the helper closes with it
        QCOMPARE(helper.isVisible(), how != QLatin1String("second"));
        helper.showModelessOver(&second);
        QVERIFY(QTest::qWaitForWindowExposed(&helper));
        QCOMPARE(transientFor(&helper), quint32(second.winId()));
    }
};

QTEST_MAIN(TestFormsX11)
#include "test_forms_x11.moc"
