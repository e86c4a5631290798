// Interaction: the idle spin, mouse turning and zooming, and the keys.
#include "viewer.h"

#include <GL/glut.h>
#include <cstdlib>

namespace {

constexpr double kIdleYawStep = 0.1;
constexpr float kFullTurn = 360;

enum DragMode { kNoDrag = 0, kRotating = 1, kZooming = 2 };
enum Button { kLeftButton = 0, kRightButton = 2 };
enum ButtonState { kPressed = 0, kReleased = 1 };

} // namespace

// Releasing either button ends any drag, whichever button started it.
void onMouse(int button, int state, int x, int y) {
    if (button == kLeftButton && state == kPressed) {
        viewState.dragMode = kRotating;
        viewState.lastX = x;
        viewState.lastY = y;
    }
    if (button == kLeftButton && state == kReleased) viewState.dragMode = kNoDrag;
    if (button == kRightButton && state == kPressed) {
        viewState.dragMode = kZooming;
        viewState.lastY = y;
    }
    if (button == kRightButton && state == kReleased) viewState.dragMode = kNoDrag;
}

// One degree, or one unit of the view's scale nearer, per pixel of drag.
void onMotion(int x, int y) {
    if (viewState.dragMode == kRotating) {
        viewState.yawDeg += float(x - viewState.lastX);
        viewState.pitchDeg += float(y - viewState.lastY);
        viewState.lastX = x;
        viewState.lastY = y;
        glutPostRedisplay();
    }
    if (viewState.dragMode == kZooming) {
        viewState.zoomZ += float(y - viewState.lastY) * viewState.framing.scale;
        viewState.lastY = y;
        glutPostRedisplay();
    }
}

// Only a step that crosses 360 wraps: a yaw a drag carried past 360 keeps climbing.
void onIdle() {
    float before = viewState.yawDeg;
    float after = float(before + kIdleYawStep);
    viewState.yawDeg = (before < kFullTurn && after >= kFullTurn) ? 0 : after;
    glutPostRedisplay();
}

void onKeyboard(unsigned char key, int, int) {
    switch (key) {
    case 27:
        exit(0);
    case '1':
        viewState.texturingOn = !viewState.texturingOn;
        if (viewState.texturingOn)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        break;
    case 'f':
        glutFullScreen();
        break;
    case 'w':
        glutReshapeWindow(viewState.windowSide, viewState.windowSide);
        break;
    case ' ':
        // Only an animation that plays can be paused; the clock starts afresh on resuming.
        if (animationPlays()) {
            viewState.playing = !viewState.playing;
            viewState.clockMs = -1;
        }
        break;
    default:
        break;
    }
}
