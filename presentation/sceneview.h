#pragma once
// The window of the presentation: an 800 × 600 OpenGL view at the top-left of
// the screen that draws the turning tunnel, its rails and the nine picture
// panels at the display's pace (about 60 frames a second), counts the frames per second in its title, changes the speed with
// the arrow keys and opens the address of a clicked panel.

#include "presentation/scene.h"

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QStringList>
#include <QTimer>

#include <GL/gl.h>

struct GLUquadric;

namespace korvalent {

// The panel table of the presentation's folder: picture and address of each panel.
struct PanelEntry {
    QString picture;
    QString address;
};
std::array<PanelEntry, kPanels> readPanelTable();

class SceneView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit SceneView(QWidget *parent = nullptr);
    ~SceneView() override;

    // Double buffer, 32-bit colour without alpha, 16-bit depth, compatibility profile,
    // buffers swapped with the display's refresh.
    static QSurfaceFormat sceneFormat();

    SceneState &state() { return state_; }
    // Back to the start: angle 100, speed 0, the frame clock from now.
    void restartScene();
    GLuint tunnelTexture() const { return tunnelTexture_; }
    GLuint panelTexture(int panel) const { return panelTexture_[panel - 1]; }
    // Messages of pictures that did not load, in loading order.
    const QStringList &textureMessages() const { return messages_; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void timerEvent(QTimerEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void drawScene();
    void releaseGl();
    void setKey(int key, bool down);
    void frameShown();

    SceneState state_;
    QString folder_;
    std::array<PanelEntry, kPanels> panels_;
    GLuint tunnelTexture_ = 0;
    std::array<GLuint, kPanels> panelTexture_{};
    GLUquadric *quadric_ = nullptr;
    QElapsedTimer clock_;
    QElapsedTimer frameStart_; // when the last frame began
    QTimer *pacer_ = nullptr;  // asks for the next frame once its period is over
    int secondTimer_ = 0;
    QStringList messages_;
};

} // namespace korvalent
