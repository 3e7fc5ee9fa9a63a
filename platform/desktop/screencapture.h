#pragma once
// Capture of a rectangle of the screen: after a short delay (so that the menu
// that started it has closed and the windows under it have repainted), the
// whole screen is read once and shown frozen in a full-screen overlay; the
// designer drags a rectangle over it with the left button and gets that part
// of the screen. Escape or the right button cancels. The program's windows
// stay as they are (none is minimised for the capture).
//
// An X11 session lets a program read the screen; a Wayland session does not,
// and there the capture says so instead of showing the overlay.

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace zp::desktop {

// The delay between the command and the reading of the screen, in ms.
inline constexpr int kCaptureDelayMs = 500;

// What the designer is told where the session does not let a program read the screen.
inline constexpr const char *kScreenUnreadable =
    "Captura de imagine nu este posibila: sesiunea grafica nu permite programelor sa citeasca ecranul.";

// The end of a capture: the framed picture, or a null image when the designer
// cancelled; `error` is kScreenUnreadable where the screen could not be read.
using CaptureDone = std::function<void(const QImage &picture, const QString &error)>;

// True where the session lets a program read the screen (X11), false under
// Wayland and on the headless platforms.
bool screenReadable();

// Starts a capture over the screen `owner` is on. Returns at once; `done` runs
// from the event loop once the designer has framed a rectangle or cancelled.
// Where the screen cannot be read (screenReadable() false, or the reading
// failed) `done` gets kScreenUnreadable: at once in the first case, after the
// delay in the second. A capture started while another is running is refused
// (done runs at once with a null image and no error).
void captureScreenRectangle(QWidget *owner, CaptureDone done, int delayMs = kCaptureDelayMs);

// The overlay of the capture that is running, or nullptr (tests drive it).
QWidget *captureOverlay();

} // namespace zp::desktop
