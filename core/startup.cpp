#include "core/startup.h"

#include "core/coretables.h"
#include "core/mfdesign.h"
#include "platform/cad/caderror.h"
#include "platform/cad/vectorfont.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <dlfcn.h>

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

QWidget *showSplash() {
    constexpr int kWidth = 414, kHeight = 257; // pixels
    auto *splash = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setObjectName(QStringLiteral("splashform"));
    splash->setWindowTitle(QStringLiteral("Zantrel Clienti"));
    splash->setFixedSize(kWidth, kHeight);
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::black);
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const QString path = zp::desktop::resolveFile(folder, QString::fromLatin1(kSplashPicture));
    QImage image;
    if (QFileInfo::exists(path))
        image = QImageReader(path).read();
    QPainter p(&picture);
    if (!image.isNull()) {
        p.drawImage(QRect(0, 0, kWidth, kHeight), image);
    } else {
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPointSize(18);
        p.setFont(f);
        p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Zantrel Design Service"));
    }
    p.end();
    splash->setPixmap(picture);
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        splash->move(g.x() + (g.width() - kWidth) / 2, g.y() + (g.height() - kHeight) / 2);
    }
    splash->show();
    splash->repaint();
    return splash;
}

Tmfdesign *createMainWindow() { return new Tmfdesign; }

} // namespace zp::core
