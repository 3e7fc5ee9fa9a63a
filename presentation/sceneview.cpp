/*
 * Runs the presentation window: it reads the folder and panel table when built, loads the textures
 * and GLU quadric once a context exists, and draws each frame from its SceneState. Frames chain
 * themselves: each swap calls frameShown, which asks for the next paint at once or through the
 * single-shot pacer, while a one-second timer writes the frame count into the title. Keys set held
 * arrows that paintGL turns into speed, clicks go through panelAt and panelUrl, and releaseGl
 * frees the GL resources on close, on context destruction or in the destructor, whichever comes
 * first.
 */
#include "presentation/sceneview.h"

#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "presentation/textures.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QShowEvent>
#include <QTimer>

#include <GL/glu.h>

namespace korvalent {

using zp::desktop::Program;

std::array<PanelEntry, kPanels> readPanelTable()
{
    std::array<PanelEntry, kPanels> table;
    for (int i = 0; i < kPanels; ++i) {
        // Table index i holds panel i + 1, read from keys numbered 1 to 9.
        table[i].picture = zp::desktop::programSetting(Program::Korvalent, QStringLiteral("panouri/imagine%1").arg(i + 1));
        table[i].address = zp::desktop::programSetting(Program::Korvalent, QStringLiteral("panouri/adresa%1").arg(i + 1));
    }
    return table;
}

QSurfaceFormat SceneView::sceneFormat()
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(0);
    f.setDepthBufferSize(16);
    f.setStencilBufferSize(0);
    f.setSwapInterval(1);
    return f;
}

SceneView::SceneView(QWidget *parent) : QOpenGLWidget(parent)
{
    setWindowTitle(kWindowTitle);
    setFormat(sceneFormat());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    resize(kWindowWidth, kWindowHeight);
    move(0, 0);
    folder_ = zp::desktop::programFolder(Program::Korvalent);
    panels_ = readPanelTable();
    // The next frame is asked for once one is shown, a frame period after the last one
    // began: where the driver waits for the display the swap itself keeps the pace, where
    // it does not (software OpenGL, a virtual display) the timer does.
    pacer_ = new QTimer(this);
    pacer_->setSingleShot(true);
    pacer_->setTimerType(Qt::PreciseTimer);
    connect(pacer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    connect(this, &QOpenGLWidget::frameSwapped, this, &SceneView::frameShown);
    // Its id is kept so timerEvent can tell this timer from the widget's other timers.
    secondTimer_ = startTimer(1000);
}

SceneView::~SceneView()
{
    releaseGl();
    // The widget's own destructor destroys the context after this one has run: the
    // view is gone by then and has nothing left to release.
    if (QOpenGLContext *gl = context())
        disconnect(gl, &QOpenGLContext::aboutToBeDestroyed, this, &SceneView::releaseGl);
}

void SceneView::initializeGL()
{
    // A direct connection runs releaseGl while the dying context still exists; Qt may destroy and
    // recreate the context, for example when the widget moves to a new window, and initializeGL
    // then runs again.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneView::releaseGl, Qt::DirectConnection);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glShadeModel(GL_SMOOTH);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);

    // Cleared because initializeGL may run again for a new context, which would otherwise repeat
    // old messages.
    messages_.clear();
    auto load = [this](const QString &name, GLuint &texture) {
        const TextureMessage m = loadSceneTexture(folder_, name, texture);
        if (!m.text.isEmpty()) {
            messages_ << m.text;
            // Shown once the window is up, not from inside the GL set-up.
            QTimer::singleShot(0, this, [this, m] { zp::Dialogs::info(this, m.text, m.caption); });
        }
    };
    load(QStringLiteral("tunnel2.bmp"), tunnelTexture_);
    for (int i = 0; i < kPanels; ++i)
        load(panels_[i].picture, panelTexture_[i]);
    quadric_ = gluNewQuadric();
    gluQuadricNormals(quadric_, GLU_SMOOTH);
    gluQuadricTexture(quadric_, GL_TRUE);
    // Started last so time spent loading pictures stays out of the average frame time; it also
    // resets the angle, speed and held keys.
    restartScene();
}

void SceneView::restartScene()
{
    state_ = SceneState{};
    clock_.start();
}

void SceneView::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h == 0 ? 1 : h);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projectionMatrix(w, h).constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SceneView::frameShown()
{
    // Before the first frame there is no start time, which counts as a whole period and asks for
    // the next frame at once; a frame begun 10 ms ago waits 6 ms more.
    const int wait = nextFrameDelay(frameStart_.isValid() ? frameStart_.elapsed() : kFramePeriod_ms);
    if (wait == 0)
        update();
    else
        pacer_->start(wait);
}

void SceneView::paintGL()
{
    // The clock counts the frame before drawing, drawScene then advances by the new average, and
    // the keys change the speed only afterwards, so a key first shows on the next frame.
    frameStart_.start();
    countFrame(state_, clock_.isValid() ? clock_.elapsed() : 0);
    drawScene();
    applyKeys(state_);
}

void SceneView::drawScene()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1.0f, 1.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(sceneMatrix().constData());
    // Advanced before anything is drawn, so the tunnel, rails, panels and later picking all use
    // one angle.
    advance(state_);

    // The tunnel, turning about its axis.
    glPushMatrix();
    glBindTexture(GL_TEXTURE_2D, tunnelTexture_);
    glRotatef(state_.angle, 0.0f, 0.0f, 1.0f);
    gluCylinder(quadric_, 1.0, 2.0, 44.0, 16, 16);
    // Undoes the tunnel's turn so each rail is placed in the unturned frame and turns only about
    // its own axis.
    glRotatef(-state_.angle, 0.0f, 0.0f, 1.0f);

    // The two rails, with the tunnel's picture.
    for (const float y : {0.6f, -0.6f}) {
        glPushMatrix();
        glTranslatef(-1.05f, y, 0.0f);
        glRotatef(state_.angle, 0.0f, 0.0f, 1.0f);
        gluCylinder(quadric_, 0.05, 0.05, 44.0, 8, 8);
        glPopMatrix();
    }
    glPopMatrix();

    // The panels gliding along the rails.
    for (int i = 1; i <= kPanels; ++i) {
        const float p = panelOffset(state_.angle, i);
        if (!panelVisible(p))
            continue;
        glPushMatrix();
        glBindTexture(GL_TEXTURE_2D, panelTexture_[i - 1]);
        // Same translation as panelMatrix, which picking relies on.
        glTranslatef(-1.0f, 0.0f, p + 10.0f);
        glBegin(GL_QUADS);
        for (const PanelCorner &c : kPanelCorners) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(c.x, c.y, c.z);
        }
        glEnd();
        glPopMatrix();
    }
}

void SceneView::setKey(int key, bool down)
{
    switch (key) {
    case Qt::Key_Up:
        keyDown(state_, Arrow::Up) = down;
        break;
    case Qt::Key_Down:
        keyDown(state_, Arrow::Down) = down;
        break;
    case Qt::Key_Left:
        keyDown(state_, Arrow::Left) = down;
        break;
    case Qt::Key_Right:
        keyDown(state_, Arrow::Right) = down;
        break;
    default:
        break;
    }
}

void SceneView::hideEvent(QHideEvent *e)
{
    // No frame is drawn until the window shows again.
    windowHidden(state_, clock_.isValid() ? clock_.elapsed() : 0);
    QOpenGLWidget::hideEvent(e);
}

void SceneView::showEvent(QShowEvent *e)
{
    windowShown(state_, clock_.isValid() ? clock_.elapsed() : 0);
    QOpenGLWidget::showEvent(e);
}

void SceneView::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Auto-repeats are skipped: a key stays held from its first press to its real release, and
    // applyKeys adds a step each frame meanwhile.
    if (!e->isAutoRepeat())
        setKey(e->key(), true);
}

void SceneView::keyReleaseEvent(QKeyEvent *e)
{
    if (!e->isAutoRepeat())
        setKey(e->key(), false);
}

void SceneView::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // panelAt numbers panels from 1, hence the − 1 into the table.
    const auto panel = panelAt(state_, width(), height(), e->position().toPoint());
    if (!panel)
        return;
    if (const auto url = panelUrl(panels_[*panel - 1].address, folder_))
        zp::desktop::openUrl(*url);
}

void SceneView::timerEvent(QTimerEvent *e)
{
    if (e->timerId() != secondTimer_) {
        QOpenGLWidget::timerEvent(e);
        return;
    }
    setWindowTitle(fpsTitle(state_.framesThisSecond));
    // Reset after each title update, so the title shows the frames of the last second only.
    state_.framesThisSecond = 0;
}

void SceneView::closeEvent(QCloseEvent *e)
{
    releaseGl();
    e->accept();
}

void SceneView::releaseGl()
{
    // With nothing held, as after an earlier call, this returns, so the calls from close, context
    // destruction and the destructor do not repeat GL work.
    if (!tunnelTexture_ && !quadric_ && std::all_of(panelTexture_.begin(), panelTexture_.end(), [](GLuint t) { return !t; }))
        return;
    if (!context())
        return;
    // The textures and quadric belong to this context, which must be current to delete them;
    // glDeleteTextures ignores zero names, so pictures that never loaded need no check.
    makeCurrent();
    glDeleteTextures(1, &tunnelTexture_);
    glDeleteTextures(GLsizei(panelTexture_.size()), panelTexture_.data());
    tunnelTexture_ = 0;
    panelTexture_.fill(0);
    if (quadric_)
        gluDeleteQuadric(quadric_);
    quadric_ = nullptr;
    doneCurrent();
}

} // namespace korvalent
