#include "core/startup.h"

#include "core/coretables.h"
#include "core/mfdesign.h"
#include "platform/cad/caderror.h"
#include "platform/cad/vectorfont.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/picturecheck.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

#include <dlfcn.h>

#include <functional>

namespace zp::core {

std::jthread warmFontConfiguration() {
    // The library comes with Qt's GUI library (so it is already loaded); it initialises
    // once, safely from any thread, and Qt's own call later finds it ready.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return {};
    return std::jthread([init] { init(); });
}

std::jthread preloadPictureFormats() {
    return std::jthread([] { QImageReader::supportedImageFormats(); });
}

QString prepareProgram() {
    using zp::desktop::Program;
    zp::desktop::seedProgramFolder(Program::Plenora);
    const QString folder = zp::desktop::programFolder(Program::Plenora);
    // Protected Paradox tables open with the installation's table password.
    zp::table::setTablePassword(zp::desktop::programSetting(Program::Plenora, QStringLiteral("tables/password")));
    try {
        const QString font = zp::desktop::resolveFile(folder, QString::fromLatin1(kVectorFont));
        if (!QFileInfo::exists(font))
            zp::cad::seedRomanCFont(folder);
        zp::cad::registerFont(0, zp::desktop::resolveFile(folder, QString::fromLatin1(kVectorFont)));
    } catch (const zp::cad::CadError &e) {
        return e.message();
    }
    return {};
}

namespace {

// Runs `then` when the widget it watches receives its first paint event, then stops
// watching.
class OnFirstPaint : public QObject {
public:
    OnFirstPaint(QWidget *watched, std::function<void()> then, QObject *owner = nullptr)
        : QObject(owner), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            then_();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void showDrawnOnce(QWidget *splash) {
    bool painted = false;
    const OnFirstPaint watch(splash, [&painted] { painted = true; });
    splash->show();
    if (!painted)
        splash->repaint();
}

void retireSplash(QWidget *splash, QWidget *window) {
    splash->hide();
    // Owned by the splash: it goes with it, drawn or not.
    new OnFirstPaint(window, [splash] { splash->deleteLater(); }, splash);
}

namespace {

// The splash paints itself straight onto the window: its picture, stretched, or a dark
// panel with the program's name.
class SplashPanel : public QWidget {
public:
    explicit SplashPanel(QImage picture)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(std::move(picture)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (!picture_.isNull()) {
            p.drawImage(rect(), picture_);
            return;
        }
        p.fillRect(rect(), Qt::black);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPointSize(18);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Zantrel Design Service"));
    }

private:
    QImage picture_;
};

} // namespace

QWidget *showSplash() {
    constexpr int kWidth = 414, kHeight = 257; // pixels
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const QString path = zp::desktop::resolveFile(folder, QString::fromLatin1(kSplashPicture));
    QImage image;
    if (QFileInfo::exists(path)) // a damaged picture leaves the panel's own drawing
        image = zp::desktop::readShownPicture(path).image;
    auto *splash = new SplashPanel(std::move(image));
    splash->setObjectName(QStringLiteral("splashform"));
    splash->setWindowTitle(QStringLiteral("Zantrel Clienti"));
    splash->setFixedSize(kWidth, kHeight);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        splash->move(g.x() + (g.width() - kWidth) / 2, g.y() + (g.height() - kHeight) / 2);
    }
    showDrawnOnce(splash);
    return splash;
}

Tmfdesign *createMainWindow() { return new Tmfdesign; }

} // namespace zp::core
