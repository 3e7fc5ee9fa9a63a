/*
 * Prepares the reduced edition before its window exists, draws and shows its splash, and hands out
 * the start window. prepareProgram writes the shared context (edition and quick-project mode),
 * seeds the program folder and registers the table password from the program setting.
 */
#include "rerovi/startup.h"

#include "core/context.h"
#include "core/startup.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"
#include "rerovi/mfinitializare.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace rerovi {

void prepareProgram() {
    using zp::desktop::Program;
    zp::core::ctx().edition = zp::core::Edition::Rerovi;
    zp::core::ctx().quickProjectMode = 1; // every project of rerovi is a quick one
    zp::desktop::seedProgramFolder(Program::Rerovi);
    // The password is read from the setting "tables/password" and set once for the whole process.
    zp::table::setTablePassword(zp::desktop::programSetting(Program::Rerovi, QStringLiteral("tables/password")));
}

QWidget *showSplash() {
    constexpr int kWidth = 415, kHeight = 284; // pixels
    auto *splash = new QLabel(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setObjectName(QStringLiteral("splashform"));
    splash->setFixedSize(kWidth, kHeight);
    // The picture is painted fresh: a vertical gradient from a teal top to a dark blue bottom
    // fills the whole 415 x 284 rectangle.
    QPixmap picture(kWidth, kHeight);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0, 96, 128));
    sky.setColorAt(1, QColor(8, 24, 56));
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    const QString first = QStringLiteral("Proiectare Bilanturi ");
    const QString second = QStringLiteral("Revurov");
    const int firstWidth = p.fontMetrics().horizontalAdvance(first);
    // Both strings are centred as one line: with advances of 230 and 85 pixels, x = (415 - 230 -
    // 85) / 2 = 50.
    const int x = (kWidth - firstWidth - p.fontMetrics().horizontalAdvance(second)) / 2;
    p.drawText(x, 120, first);
    p.setPen(QColor(255, 200, 0));
    // The second string starts where the first one's advance ends, so the two read as one line in
    // two colours.
    p.drawText(x + firstWidth, 120, second);
    f.setPixelSize(14);
    f.setBold(false);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 220, kWidth, 30), Qt::AlignCenter, QStringLiteral("Zantrel-Proiectare Zavorer"));
    // Painting is ended before the pixmap is handed to the label.
    p.end();
    splash->setPixmap(picture);
    // With no primary screen the splash keeps its default position.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        // The screen's own origin is added so the splash is centred on that screen even when it is
        // not at 0,0.
        splash->move(g.x() + (g.width() - kWidth) / 2, g.y() + (g.height() - kHeight) / 2);
    }
    zp::core::showDrawnOnce(splash);
    // The splash has no parent, so whoever receives it has to close and delete it.
    return splash;
}

Tmfinitializare *createStartWindow() { return mfinitializare(); }

} // namespace rerovi
