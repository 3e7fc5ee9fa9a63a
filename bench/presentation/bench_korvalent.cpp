// The presentation's costs on the machine's OpenGL (Mesa llvmpipe under Xvfb):
// decoding and uploading ten 1024 × 768 JPEG pictures as textures, and
// drawing one frame of the scene at 800 × 600.
#include "presentation/sceneview.h"
#include "presentation/textures.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace korvalent;

namespace {

// Ten photographs' worth of JPEG detail: gradients with noise.
const QString &pictureFolder()
{
    // The folder is a function-level static, so the ten pictures are written only on the first
    // call and stay on disk until the program exits; every later benchmark reuses the same files.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        // The fixed seed gives the same noise on every run, so the JPEG files, and therefore the
        // decode times, can be compared between runs.
        QRandomGenerator rng(7);
        for (int k = 0; k < 10; ++k) {
            QImage image(1024, 768, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
                // Red climbs one step every 4 columns and is shifted by 20 per picture, green
                // climbs one step every 3 rows, and blue is random; & 0xff wraps the ramps, so for
                // x = 1023 and k = 1 red is (255 + 20) & 0xff = 19.
                for (int x = 0; x < image.width(); ++x)
                    line[x] = qRgb((x / 4 + k * 20) & 0xff, (y / 3) & 0xff, int(rng.bounded(256)));
            }
            // Saved at quality 90 as poza0.jpg to poza9.jpg, the same names the benchmarks rebuild
            // with arg(k).
            image.save(dir.filePath(QStringLiteral("poza%1.jpg").arg(k)), "JPG", 90);
        }
    }
    // The path is kept in a static so that the returned reference stays valid after the function
    // returns.
    static const QString path = dir.path();
    return path;
}

// The decoding alone (no OpenGL), for comparison.
void BM_DecodeTenJpegs(benchmark::State &state)
{
    const QString folder = pictureFolder();
    // Only the loop is timed, so creating the pictures beforehand is not counted. DoNotOptimize on
    // the pixel count stops the compiler from dropping the decode.
    for (auto _ : state)
        for (int k = 0; k < 10; ++k)
            benchmark::DoNotOptimize(
                decodePictureFile(folder, QStringLiteral("poza%1.jpg").arg(k), 4096).pixels.size());
}
BENCHMARK(BM_DecodeTenJpegs)->Unit(benchmark::kMillisecond);

void BM_DecodeAndUploadTenJpegs(benchmark::State &state)
{
    const QString folder = pictureFolder();
    QOpenGLContext context;
    context.setFormat(SceneView::sceneFormat());
    QOffscreenSurface surface;
    // The surface takes the context's format so that makeCurrent can pair the two.
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        // The array is zeroed so that glDeleteTextures ignores any slot that loadSceneTexture
        // leaves at 0.
        GLuint textures[10] = {};
        for (int k = 0; k < 10; ++k)
            loadSceneTexture(folder, QStringLiteral("poza%1.jpg").arg(k), textures[k]);
        // glFinish waits until the uploads are complete, so the timing covers the GPU work and not
        // just the queuing of commands.
        glFinish();
        // Deleting the textures is left out of the timing, and each iteration starts with no
        // textures loaded.
        state.PauseTiming();
        glDeleteTextures(10, textures);
        state.ResumeTiming();
    }
    context.doneCurrent();
}
BENCHMARK(BM_DecodeAndUploadTenJpegs)->Unit(benchmark::kMillisecond);

// Makes the inherited paintGL public so the benchmark can draw a frame directly, without
// scheduling a widget update.
class FrameView : public SceneView {
public:
    using SceneView::paintGL;
};

void BM_Frame800x600(benchmark::State &state)
{
    FrameView view;
    view.show();
    view.grabFramebuffer(); // first frame: the set-up and the textures
    // The context is checked only after the first grab, because the widget's context is created
    // when the widget is first shown and painted.
    if (!view.context() || !view.context()->isValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        // paintGL is called outside the widget's own paint path, so the context must be made
        // current by hand; glFinish makes each timed frame include its rendering.
        view.makeCurrent();
        view.paintGL();
        glFinish();
    }
    view.doneCurrent();
}
BENCHMARK(BM_Frame800x600)->Unit(benchmark::kMillisecond);

} // namespace
