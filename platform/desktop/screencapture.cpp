#include "platform/desktop/screencapture.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zp::desktop {

namespace {

// The frozen screen, full-screen and above every window, with the rectangle
// being dragged shown in its own colours over a dimmed screen.
class CaptureOverlay : public QWidget {
public:
    CaptureOverlay(const QPixmap &shot, QScreen *screen, CaptureDone done)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::BypassWindowManagerHint),
          m_shot(shot), m_done(std::move(done))
    {
        setObjectName(QStringLiteral("CaptureOverlay"));
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(screen->geometry());
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        // Closed any other way than by a rectangle: the capture ends cancelled.
        finish(QImage());
        QWidget::closeEvent(e);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(rect(), m_shot);
        p.fillRect(rect(), QColor(0, 0, 0, 90));
        const QRect r = frame();
        if (r.isEmpty())
            return;
        p.drawPixmap(r, m_shot, sourceRect(r));
        // Black under white dashes: the edge shows on light and on dark plans alike.
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(255, 255, 255), 1, Qt::DashLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::RightButton) {
            cancel();
            return;
        }
        if (e->button() != Qt::LeftButton)
            return;
        m_dragging = true;
        m_from = m_to = e->position().toPoint();
        update();
    }

    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!m_dragging)
            return;
        m_to = e->position().toPoint();
        update();
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (!m_dragging || e->button() != Qt::LeftButton)
            return;
        m_dragging = false;
        m_to = e->position().toPoint();
        const QRect r = frame();
        if (r.width() < 2 || r.height() < 2) {
            update(); // a click, not a rectangle: the designer may drag again
            return;
        }
        const QImage picture = m_shot.copy(sourceRect(r)).toImage();
        finish(picture);
        close();
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_Escape)
            cancel();
        else
            QWidget::keyPressEvent(e);
    }

private:
    QRect frame() const { return QRect(m_from, m_to).normalized().intersected(rect()); }

    // The part of the screen picture under a rectangle of the overlay (the picture
    // has device pixels, the overlay logical ones).
    QRect sourceRect(const QRect &r) const
    {
        const qreal sx = qreal(m_shot.width()) / qMax(1, width());
        const qreal sy = qreal(m_shot.height()) / qMax(1, height());
        return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy).toAlignedRect();
    }

    void cancel()
    {
        finish(QImage());
        close();
    }

    void finish(const QImage &picture)
    {
        if (!m_done)
            return;
        CaptureDone done = std::move(m_done);
        m_done = nullptr;
        done(picture, QString());
    }

    QPixmap m_shot;
    CaptureDone m_done;
    bool m_dragging = false;
    QPoint m_from, m_to;
};

QPointer<QWidget> g_overlay;
bool g_pending = false;

QScreen *screenOf(QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

bool screenReadable()
{
    // A Wayland compositor shows a program only its own windows; the headless
    // platforms have no screen to read.
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(QLatin1String("wayland")) && platform != QLatin1String("offscreen") &&
           platform != QLatin1String("minimal");
}

void captureScreenRectangle(QWidget *owner, CaptureDone done, int delayMs)
{
    if (g_pending || g_overlay) {
        if (done)
            done(QImage(), QString());
        return;
    }
    if (!screenReadable()) {
        if (done)
            done(QImage(), QString::fromUtf8(kScreenUnreadable));
        return;
    }
    g_pending = true;
    QPointer<QWidget> guardedOwner(owner);
    QTimer::singleShot(delayMs, qApp, [guardedOwner, done = std::move(done)]() mutable {
        g_pending = false;
        QScreen *screen = screenOf(guardedOwner);
        const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        if (shot.isNull()) {
            if (done)
                done(QImage(), QString::fromUtf8(kScreenUnreadable));
            return;
        }
        auto *overlay = new CaptureOverlay(shot, screen, std::move(done));
        g_overlay = overlay;
        overlay->show();
        overlay->raise();
        overlay->activateWindow();
        overlay->setFocus(Qt::OtherFocusReason);
        overlay->grabKeyboard(); // Escape reaches the overlay whatever window the system thinks active
    });
}

QWidget *captureOverlay()
{
    return g_overlay.data();
}

} // namespace zp::desktop
