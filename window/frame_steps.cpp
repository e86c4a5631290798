// The animation stepped a frame at a time, and played faster or slower.
#include "window.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSlowest = 1.0 / 8, kFastest = 8;

} // namespace

// From a pose between two frames the step goes to the nearer whole one in its direction.
void stepFrame(Scene& scene, int direction) {
    if (!animationPlays(scene)) return;
    double last = scene.model.animation.frameCount, frame = scene.playback.frame;
    double next = direction > 0 ? std::floor(frame) + 1 : std::ceil(frame) - 1;
    if (next > last) next = 1;
    if (next < 1) next = last;
    startPose(scene, float(next));
}

// Halving and doubling are exact, so the speed comes back to 1 exactly.
void changeSpeed(Scene& scene, int direction) {
    double& speed = scene.playback.speed;
    speed = std::clamp(direction > 0 ? speed * 2 : speed / 2, kSlowest, kFastest);
}
