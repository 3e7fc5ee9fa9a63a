// The built programs themselves, each started as its own process on the test's X server with
// a fresh data root: its window appears, its program folder is seeded, it stays up a few
// seconds without a crash, and it ends when asked.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct Xcb {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    ~Xcb() { xcb_disconnect(c); }
    bool ok() const { return !xcb_connection_has_error(c); }
    xcb_atom_t atom(const char *name) const
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
        return r ? r->atom : XCB_ATOM_NONE;
    }
    QByteArray property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) const
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr), &std::free);
        if (!r)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }
    // The titles of the viewable top-level windows of the process.
    QStringList windowsOf(qint64 pid) const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
        QStringList out;
        if (!tree)
            return out;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const QByteArray p = property(children[i], pidAtom, XCB_ATOM_CARDINAL);
            if (p.size() != 4 || *reinterpret_cast<const quint32 *>(p.constData()) != quint32(pid))
                continue;
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &std::free);
            if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            out << QString::fromUtf8(property(children[i], nameAtom, utf8));
        }
        return out;
    }
};

} // namespace

class TestExecutables : public QObject {
    Q_OBJECT
    // One connection for the whole run: an X server resets when its last client leaves, and
    // a connection made during the reset fails.
    std::unique_ptr<Xcb> x_;

private slots:
    void initTestCase() { x_ = std::make_unique<Xcb>(); }

    void programStartsAndStaysUp_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");     // the title its main window starts with
        QTest::addColumn<QString>("folder");    // its program folder under the data root
        QTest::addColumn<QString>("seeded");    // a file the first start seeds there ("" the folder alone)
        QTest::newRow("Zantrel_Plenora") << "Zantrel_Plenora" << "Zantrel Design Service" << "rerovi/plenora"
                                         << "proiecte.dbf";
        QTest::newRow("rerovi") << "rerovi" << "Initializare date" << "rerovi/application" << "database";
        QTest::newRow("periodic") << "periodic" << "Gestiune Periodica" << "rerovi/periodic" << "";
        QTest::newRow("Korvalent") << "Korvalent" << "Korvalent Software Company" << "rerovi/korvalent"
                                   << "panou1.jpg";
    }
    void programStartsAndStaysUp()
    {
        QFETCH(QString, program);
        QFETCH(QString, title);
        QFETCH(QString, folder);
        QFETCH(QString, seeded);
        if (!x_->ok())
            QSKIP("no X display");
        const Xcb &x = *x_;
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZANTREL_ROOT"), root.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("ZANTREL_DATA_DIR"), QStringLiteral(ZP_DATA_OUT));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, {});
        QVERIFY2(p.waitForStarted(5000), qPrintable(p.errorString()));

        QElapsedTimer t;
        t.start();
        QStringList windows;
        bool shown = false;
        while (!shown && t.elapsed() < 30000 && p.state() == QProcess::Running) {
            QTest::qWait(100);
            windows = x.windowsOf(p.processId());
            for (const QString &w : windows)
                shown = shown || w.startsWith(title, Qt::CaseInsensitive);
        }
        if (!shown && program == QLatin1String("Korvalent") && p.state() != QProcess::Running &&
            p.readAll().contains("OpenGL"))
            QSKIP("no OpenGL context on this display");
        QVERIFY2(shown, qPrintable(QStringLiteral("%1: windows [%2], output: %3")
                                       .arg(program, windows.join(QLatin1Char(',')),
                                            QString::fromLocal8Bit(p.readAll()))));
        QVERIFY(QFileInfo::exists(QDir(root.path()).filePath(folder + QLatin1Char('/') + seeded)));

        // Up for a few seconds with its window, no crash.
        QTest::qWait(3000);
        QVERIFY2(p.state() == QProcess::Running, qPrintable(QString::fromLocal8Bit(p.readAll())));
        QVERIFY(!x.windowsOf(p.processId()).isEmpty());

        p.terminate();
        QVERIFY(p.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestExecutables)
#include "tst_executables.moc"
