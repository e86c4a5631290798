// Interaction: the idle spin, mouse turning and zooming, and the keys, as changes of the window's
// state; the toolkit's part is the handlers'.
#include "window.h"

namespace {

constexpr double kIdleYawStep = 0.1;
constexpr float kFullTurn = 360;

enum DragMode { kNoDrag = 0, kRotating = 1, kZooming = 2 };
enum Button { kLeftButton = 0, kRightButton = 2 };
enum ButtonState { kPressed = 0, kReleased = 1 };

} // namespace

void pressButton(Drag& drag, int button, int state, int x, int y) {
    if (button == kLeftButton && state == kPressed) {
        drag.mode = kRotating;
        drag.lastX = x;
        drag.lastY = y;
    }
    if (button == kLeftButton && state == kReleased) drag.mode = kNoDrag;
    if (button == kRightButton && state == kPressed) {
        drag.mode = kZooming;
        drag.lastY = y;
    }
    if (button == kRightButton && state == kReleased) drag.mode = kNoDrag;
}

bool dragTo(Drag& drag, Camera& camera, int x, int y) {
    if (drag.mode == kRotating) {
        camera.yawDeg += float(x - drag.lastX);
        camera.pitchDeg += float(y - drag.lastY);
        drag.lastX = x;
        drag.lastY = y;
        return true;
    }
    if (drag.mode == kZooming) {
        camera.zoomZ += float(y - drag.lastY) * camera.framing.scale;
        drag.lastY = y;
        return true;
    }
    return false;
}

// Only a step that crosses 360 wraps: a yaw a drag carried past 360 keeps climbing.
void spin(Camera& camera) {
    float before = camera.yawDeg;
    float after = float(before + kIdleYawStep);
    camera.yawDeg = (before < kFullTurn && after >= kFullTurn) ? 0 : after;
}

namespace {

// The keys a model named takes beside the built-in view's.
KeyAction pressToolKey(Window& window, unsigned char key) {
    switch (key) {
    case '.':
    case ',':
        stepFrame(window.scene, key == '.' ? 1 : -1);
        return KeyAction::none;
    case ']':
    case '[':
        changeSpeed(window.scene, key == ']' ? 1 : -1);
        return KeyAction::retitle;
    case 's':
        return KeyAction::screenshot;
    case 'l':
        window.scene.wireframe = !window.scene.wireframe;
        return KeyAction::none;
    case 'i':
        window.overlay = !window.overlay;
        return KeyAction::none;
    default:
        return KeyAction::none;
    }
}

} // namespace

KeyAction pressKey(Window& window, unsigned char key) {
    switch (key) {
    case 27:
        return KeyAction::quit;
    case '1':
        window.texturing = !window.texturing;
        if (window.texturing)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        return KeyAction::none;
    case 'f':
        return KeyAction::fullScreen;
    case 'w':
        return KeyAction::restoreSize;
    case ' ':
        // Only what plays can be paused, the animation and the colour maps together; the clock
        // starts afresh on resuming.
        if (playbackRuns(window.scene)) {
            window.scene.playback.playing = !window.scene.playback.playing;
            window.scene.playback.clockMs = -1;
        }
        return KeyAction::none;
    default:
        if (window.options && !window.options->models.empty()) return pressToolKey(window, key);
        return KeyAction::none;
    }
}
