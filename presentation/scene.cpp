/*
 * Holds the presentation's arithmetic as free functions over a SceneState that the view owns: the
 * view feeds hide and show times and each frame's elapsed time into the clock functions, calls
 * advance while drawing and applyKeys after it, and calls panelsAt to pick. panelOffset,
 * panelVisible and panelMatrix use the same numbers as the drawing code, so a pick tests the
 * panels where they were last drawn.
 */
#include "presentation/scene.h"

#include <QDir>
#include <QFileInfo>
#include <QVector4D>

#include <algorithm>
#include <cmath>

namespace korvalent {

bool &keyDown(SceneState &s, Arrow key)
{
    // Returns a reference so the view can set a key by plain assignment; the enum's order Up,
    // Down, Left, Right is the array index.
    return s.keyDown[size_t(key)];
}

void windowHidden(SceneState &s, long long elapsed_ms)
{
    // Only the first hide of a hidden spell is recorded, so a second hide before a show does not
    // move its start.
    if (s.hiddenSince_ms < 0)
        s.hiddenSince_ms = elapsed_ms;
}

void windowShown(SceneState &s, long long elapsed_ms)
{
    // A show with no hide before it, such as the window's first show, changes nothing.
    if (s.hiddenSince_ms < 0)
        return;
    s.hidden_ms += std::max(0LL, elapsed_ms - s.hiddenSince_ms);
    s.hiddenSince_ms = -1;
}

void countFrame(SceneState &s, long long elapsed_ms)
{
    ++s.framesThisSecond;
    ++s.frames;
    // Example: 10000 ms since the start, 2000 ms hidden earlier and 500 frames give 8000 ÷ 500 =
    // 16 ms. frames is raised first, so the division never divides by zero.
    long long shown_ms = elapsed_ms - s.hidden_ms;
    if (s.hiddenSince_ms >= 0)
        shown_ms -= std::max(0LL, elapsed_ms - s.hiddenSince_ms);
    s.averageFrameTime_ms = int(std::max(0LL, shown_ms) / s.frames);
}

void advance(SceneState &s)
{
    // At 16 ms a frame this adds 0.064 degrees per frame, so the turn follows the clock rather
    // than the frame count; speed comes on top and may be negative.
    s.angle += float(s.averageFrameTime_ms) / 250.0f;
    s.angle += s.speed;
    if (s.angle < kSmallestAngle) {
        s.angle = kSmallestAngle;
        s.speed = 0.0f;
    }
}

void applyKeys(SceneState &s)
{
    for (const Arrow faster : {Arrow::Up, Arrow::Left})
        if (keyDown(s, faster))
            s.speed += kSpeedStep;
    for (const Arrow slower : {Arrow::Down, Arrow::Right})
        if (keyDown(s, slower))
            s.speed -= kSpeedStep;
}

int nextFrameDelay(long long sinceFrameStart_ms)
{
    // A negative time waits a whole period; otherwise 10 ms since the frame began gives 6 ms, and
    // 20 ms gives 0.
    if (sinceFrameStart_ms < 0)
        return kFramePeriod_ms;
    return int(std::max<long long>(0, kFramePeriod_ms - sinceFrameStart_ms));
}

QString fpsTitle(int frames)
{
    return kWindowTitle + QStringLiteral("   [%1 FPS]").arg(frames);
}

float panelOffset(float angle, int panel)
{
    // Example: angle 100 and panel 1 give (33.33 − 4) ÷ 36 = 0.815, so p = 29.33 and the panel
    // shows; panel 9 gives p = −2.67 and is skipped. The angle must grow by 12 to move a panel
    // into its neighbour's place.
    const float a = (angle / 3.0f - 4.0f * float(panel)) / 36.0f;
    return (a - std::trunc(a)) * 36.0f;
}

bool panelVisible(float offset)
{
    return offset > 0.0f && offset < 34.0f;
}

float aspectOf(int width, int height)
{
    return float(width) / float(height == 0 ? 1 : height);
}

QMatrix4x4 projectionMatrix(int width, int height)
{
    QMatrix4x4 m;
    m.perspective(45.0f, aspectOf(width, height), 1.0f, 100.0f);
    return m;
}

QMatrix4x4 sceneMatrix()
{
    QMatrix4x4 m;
    m.translate(21.0f, 0.0f, -39.0f);
    m.rotate(30.0f, 0.0f, -1.0f, 0.0f);
    return m;
}

QMatrix4x4 panelMatrix(float offset)
{
    QMatrix4x4 m = sceneMatrix();
    // Must stay in step with the translation drawScene gives each panel, or clicks would hit
    // panels other than the drawn ones.
    m.translate(-1.0f, 0.0f, offset + 10.0f);
    return m;
}

namespace {

// Twice the signed area of the triangle (a, b, p): which side of a→b p lies on.
double side(const QPointF &a, const QPointF &b, const QPointF &p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

} // namespace

std::optional<int> panelAt(const SceneState &s, int width, int height, QPoint pos)
{
    const std::vector<int> hits = panelsAt(s, width, height, pos);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<int> panelsAt(const SceneState &s, int width, int height, QPoint pos)
{
    std::vector<std::pair<float, int>> hits; // distance, panel
    if (width <= 0 || height <= 0)
        return {};
    const QMatrix4x4 projection = projectionMatrix(width, height);
    // The pixel under the pointer, in window coordinates with y upwards.
    const QPointF at(pos.x() + 0.5, (height - 1 - pos.y()) + 0.5);
    for (int i = 1; i <= kPanels; ++i) {
        const float p = panelOffset(s.angle, i);
        if (!panelVisible(p))
            continue;
        const QMatrix4x4 modelView = panelMatrix(p);
        std::array<QPointF, 4> corner;
        float depth = 0; // mean distance in front of the eye
        bool inFront = true;
        for (int k = 0; k < 4; ++k) {
            const QVector4D eye = modelView * QVector4D(kPanelCorners[k].x, kPanelCorners[k].y, kPanelCorners[k].z, 1);
            if (-eye.z() < 1.0f) { // at or behind the near plane: not pickable
                inFront = false;
                break;
            }
            const QVector4D clip = projection * eye;
            // Maps clip coordinates to window pixels with y upwards, like the pointer position
            // above; w is at least 1 here because the corner lies beyond the near plane.
            corner[k] = QPointF((clip.x() / clip.w() + 1.0) * 0.5 * width, (clip.y() / clip.w() + 1.0) * 0.5 * height);
            depth += -eye.z() / 4.0f;
        }
        if (!inFront)
            continue;
        // The pointer is inside the projected quad when it lies on one side of all four edges,
        // whichever way the quad winds; a point on an edge counts as inside.
        bool anyPositive = false, anyNegative = false;
        for (int k = 0; k < 4; ++k) {
            const double d = side(corner[k], corner[(k + 1) % 4], at);
            anyPositive |= d > 0;
            anyNegative |= d < 0;
        }
        if (anyPositive && anyNegative)
            continue;
        hits.emplace_back(depth, i);
    }
    // Pairs sort by mean depth, nearest first, then by panel number when depths tie.
    std::sort(hits.begin(), hits.end());
    std::vector<int> panels;
    for (const auto &h : hits)
        panels.push_back(h.second);
    return panels;
}

std::optional<QUrl> panelUrl(const QString &address, const QString &folder)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return std::nullopt;
    const QUrl url(a, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    // Otherwise a file of the presentation's folder, named relative to it.
    if (QDir::isAbsolutePath(a) || a.contains(QLatin1Char(':')))
        return std::nullopt;
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(QDir(folder).filePath(a)).canonicalFilePath();
    // canonicalFilePath is empty for a missing path and resolves ".." and links, so "../x.jpg"
    // lands outside and is refused; the trailing slash keeps out the folder itself and a sibling
    // such as folder2 beside folder, and isFile refuses directories.
    if (base.isEmpty() || file.isEmpty() || !file.startsWith(base + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(file);
}

} // namespace korvalent
