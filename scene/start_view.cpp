// The view a scene starts in: turned as a left drag turns it, and at the pose asked for. The
// window and the picture start alike, so the picture is the window's first frame.
#include "scene.h"

#include <cmath>

namespace {

// Whole turns are taken off, which fmod does exactly: a view started a turn round is drawn pixel
// for pixel as the unturned one (the GL's own sine of 360 degrees is not quite 0), and the spin
// wraps at 360 as it does from the unturned view.
float lessThanATurn(float degrees) {
    return std::fmod(degrees, 360.0f);
}

} // namespace

void startView(Scene& scene, const StartView& view) {
    Camera& camera = scene.camera;
    camera.yawDeg = lessThanATurn(camera.yawDeg + view.yawDeg);
    camera.pitchDeg = lessThanATurn(camera.pitchDeg + view.pitchDeg);
    startPose(scene, view.frame);
}

// A pose asked for is where the animation starts, paused.
void startPose(Scene& scene, float frame) {
    if (frame <= 0) return;
    scene.playback.frame = frame;
    scene.playback.mapSeconds = animationPlays(scene) ? (frame - 1) / animationRate(scene) : 0;
    scene.playback.playing = false;
}
