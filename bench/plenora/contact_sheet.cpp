// Pictures of every form the main menu opens and of every report page they
// preview, and contact sheets of them all, for looking at by eye:
//   contact_sheet [out folder]        (default /tmp/zantrel_sheet)
// Each menu entry that opens a form is run on a sample project; every window it
// shows (modal ones too) is pictured, its print or report buttons are pressed,
// and the report pages they preview are drawn at 4 dots per millimetre.
// Run under a real X server (xvfb-run -a) or with QT_QPA_PLATFORM=offscreen.
#include "bench/sampleproject.h"
#include "core/menumap.h"
#include "core/startup.h"
#include "plenora/programforms.h"
#include "platform/report/render.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QString outFolder;
QString current = QStringLiteral("start"); // the entry being pictured, for file names
int pictures = 0;

QString fileName(const QString &what)
{
    QString name = QStringLiteral("%1_%2_%3").arg(++pictures, 3, 10, QLatin1Char('0')).arg(current, what);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    return outFolder + QLatin1Char('/') + name.left(90) + QStringLiteral(".png");
}

void picture(QWidget *w)
{
    if (w->width() < 40 || w->height() < 30)
        w->adjustSize();
    w->grab().save(fileName(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                      : w->objectName()));
}

void pictureReport(const zp::report::ReportDescription &desc, const std::vector<zp::report::Page> &pages)
{
    constexpr double kDotsPerMm = 4;
    for (size_t i = 0; i < pages.size() && i < 2; ++i) {
        const auto &page = pages[i];
        QImage img(int(page.size_mm.width() * kDotsPerMm), int(page.size_mm.height() * kDotsPerMm),
                   QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        zp::report::paintPage(p, page, kDotsPerMm, kDotsPerMm);
        p.end();
        img.save(fileName(QStringLiteral("raport_%1_p%2").arg(desc.title).arg(i + 1)));
    }
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu *>(w))
            out.insert(w);
    return out;
}

// Presses the buttons of a form that preview its reports.
void pressReportButtons(QWidget *form)
{
    static const QRegularExpression printing(QStringLiteral("tip[aă]r|raport|imprim"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(form) || !b->isEnabled() || !printing.match(b->text()).hasMatch())
            continue;
        zp::DialogScript script;
        for (int i = 0; i < 8; ++i)
            script.answer(zp::Answer::Ok);
        b->click();
        QApplication::processEvents();
    }
}

// Pictures into sheets of 4 x 4 thumbnails with their file names.
void contactSheets(const QStringList &files)
{
    constexpr int kCols = 4, kRows = 4, kCell = 480, kCaption = 18;
    for (int first = 0, sheet = 1; first < files.size(); first += kCols * kRows, ++sheet) {
        QImage img(kCols * kCell, kRows * (kCell + kCaption), QImage::Format_RGB32);
        img.fill(QColor(64, 64, 64));
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int k = 0; k < kCols * kRows && first + k < files.size(); ++k) {
            const QImage shot(outFolder + QLatin1Char('/') + files[first + k]);
            const QRect cell((k % kCols) * kCell, (k / kCols) * (kCell + kCaption), kCell, kCell + kCaption);
            const QImage thumb = shot.scaled(kCell - 8, kCell - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(cell.left() + 4, cell.top() + 4, thumb);
            p.setPen(Qt::white);
            p.drawText(QRect(cell.left() + 4, cell.top() + kCell, kCell - 8, kCaption), Qt::AlignLeft | Qt::AlignVCenter,
                       files[first + k]);
        }
        p.end();
        img.save(outFolder + QStringLiteral("/sheet_%1.png").arg(sheet, 2, 10, QLatin1Char('0')));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    outFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/zantrel_sheet");
    QDir(outFolder).removeRecursively();
    QDir().mkpath(outFolder);
    zp::core::prepareProgram();
    zp::plenora::registerProgramForms();

    Tmfdesign *main = zp::core::createMainWindow();
    main->resize(1280, 800);
    main->show();
    zpbench::seedSampleProject(main);
    main->runEntry(QStringLiteral("Baradeaccesrapid1"));
    QApplication::processEvents();
    picture(main);

    zp::report::ScopedPreviewHandler reports(pictureReport);
    // A modal window is pictured once per entry (by its name) and closed, so that the walk goes on.
    QSet<QString> modalSeen;
    QTimer modals;
    QObject::connect(&modals, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        const QString key = current + QLatin1Char('/') + w->objectName() + QLatin1Char('/') + w->windowTitle();
        if (!modalSeen.contains(key)) {
            modalSeen.insert(key);
            picture(w);
        }
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    });
    modals.start(100);

    for (const zp::core::MenuItem &m : zp::core::menuMap()) {
        if (m.kind != zp::core::ItemKind::Entry || m.action != zp::core::Action::Open)
            continue;
        current = m.name;
        const QSet<QWidget *> before = shownWindows();
        {
            zp::DialogScript script;
            for (int i = 0; i < 8; ++i)
                script.answer(zp::Answer::Ok);
            main->runEntry(m.name);
            QApplication::processEvents();
        }
        for (QWidget *w : shownWindows() - before) {
            if (w == main)
                continue;
            picture(w);
            pressReportButtons(w);
            w->close();
        }
        std::fprintf(stderr, "%s\n", qPrintable(m.name));
    }
    modals.stop();
    QStringList files = QDir(outFolder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    contactSheets(files);
    std::printf("%lld pictures in %s\n", static_cast<long long>(files.size()), qPrintable(outFolder));
    delete main;
    return 0;
}
