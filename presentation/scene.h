#pragma once
// The presentation scene as plain state and arithmetic, with no OpenGL in it:
// the turning angle and its speed, the frame clock, the offset and visibility
// of the nine picture panels, the matrices the view draws with, and which
// panel lies under the pointer.
//
// A turning tunnel (a cylinder of radius 1 to 2 and length 44) with two rails
// holds nine panels that glide along it, 4 angle units apart on a cycle of 36;
// the scene turns by about 4° per second whatever the frame rate.

#include <QMatrix4x4>
#include <QPoint>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>
#include <vector>

namespace korvalent {

inline constexpr int kPanels = 9;
inline constexpr float kStartAngle = 100.0f; // degrees
inline constexpr float kSmallestAngle = 30.0f;
inline constexpr float kSpeedStep = 0.005f;  // degrees per frame, per frame a key is held
inline constexpr int kWindowWidth = 800;     // client area, pixels
inline constexpr int kWindowHeight = 600;
inline const QString kWindowTitle = QStringLiteral("Korvalent Software Company");
// Frames follow one another no faster than the display shows them (60 a second).
inline constexpr int kFramePeriod_ms = 16;

// The arrow keys, each held or not on its own.
enum class Arrow { Up, Down, Left, Right };
inline constexpr int kArrows = 4;

struct SceneState {
    float angle = kStartAngle;  // turning angle of the tunnel, degrees; also drives the panels
    float speed = 0.0f;         // extra angle per frame, degrees
    int averageFrameTime_ms = 0; // time shown since the start divided by the frames drawn
    int framesThisSecond = 0;
    long long frames = 0;
    long long hidden_ms = 0;       // time the window was hidden, since the start
    long long hiddenSince_ms = -1; // when it was hidden, while it is; else -1
    std::array<bool, kArrows> keyDown{}; // arrow keys held down, by Arrow
};

bool &keyDown(SceneState &s, Arrow key);
// The window was hidden (closed to the task bar, another desktop) or shown
// again, `elapsed_ms` after the loop started. A hidden window draws no frame,
// so the time between the two is left out of the average frame time.
void windowHidden(SceneState &s, long long elapsed_ms);
void windowShown(SceneState &s, long long elapsed_ms);
// One frame's clock: counts the frame and sets the average frame time from
// the milliseconds since the loop started, less the time the window was hidden.
void countFrame(SceneState &s, long long elapsed_ms);
// Advances the angle as a frame is drawn: by the average frame time ÷ 250 and
// the speed; below 30 the angle stops at 30 and the speed returns to 0.
void advance(SceneState &s);
// The held arrow keys change the speed after each frame: Up and Left each add
// a step, Down and Right each take one off.
void applyKeys(SceneState &s);
// How long to wait before the next frame when the last one started
// `sinceFrameStart_ms` ago: none once a frame period has passed (a driver that
// waits for the display has already waited), else the rest of the period.
int nextFrameDelay(long long sinceFrameStart_ms);
// The title shown after a second in which `frames` frames were drawn.
QString fpsTitle(int frames);

// Offset p of panel i (1 to 9) along the tunnel: Frac((angle ÷ 3 − 4 i) ÷ 36) × 36,
// the fraction keeping the sign of its argument (so −36 < p < 36).
float panelOffset(float angle, int panel);
// A panel is drawn only while 0 < p < 34.
bool panelVisible(float offset);

// The projection for a client area (a height of 0 counts as 1): 45° vertical
// field of view, near plane 1, far plane 100.
float aspectOf(int width, int height);
QMatrix4x4 projectionMatrix(int width, int height);
// The model-view matrix every frame starts from: the camera's place and turn.
QMatrix4x4 sceneMatrix();
// The model-view matrix of panel i at offset p.
QMatrix4x4 panelMatrix(float offset);
// The panel's corners in its own frame, in drawing order, with their
// texture coordinates.
struct PanelCorner {
    float s, t;    // texture coordinates
    float x, y, z; // position
};
inline constexpr std::array<PanelCorner, 4> kPanelCorners{{
    {0.0f, 0.125f, 0.0f, -0.6f, 2.0f},
    {1.0f, 0.125f, 0.0f, -0.6f, 0.0f},
    {1.0f, 0.875f, 0.0f, 0.6f, 0.0f},
    {0.0f, 0.875f, 0.0f, 0.6f, 2.0f},
}};

// The panel (1 to 9) under the pointer at widget position `pos` (y downwards)
// in a client area of width × height, for the scene as last drawn; the
// nearest when several overlap. The tunnel and rails never hide a panel.
std::optional<int> panelAt(const SceneState &s, int width, int height, QPoint pos);
// Every panel under the pointer, the nearest first.
std::vector<int> panelsAt(const SceneState &s, int width, int height, QPoint pos);

// What a panel's address may open: an http or https address, or a file inside
// the presentation's folder (given relative to it); anything else nothing.
std::optional<QUrl> panelUrl(const QString &address, const QString &folder);

} // namespace korvalent
