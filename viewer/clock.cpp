// The animation's clock: the toolkit's elapsed time turned into the frame to pose.
#include "viewer.h"

#include <cmath>

namespace {

// A text file stores no rate; 24 is the modeller's own.
constexpr double kFramesPerSecond = 24;

// From frame 1 to the last, then round again; an animation of one frame or none stays at 1.
float wrapFrame(double frame, unsigned frameCount) {
    if (frameCount <= 1) return 1;
    double period = frameCount - 1.0;
    double into = std::fmod(frame - 1, period);
    return float(1 + (into < 0 ? into + period : into));
}

} // namespace

void advanceAnimation(int elapsedMs) {
    if (animation.meshCount == 0) return;
    if (viewState.playing && viewState.clockMs >= 0) {
        double rate = animation.framesPerSecond > 0 ? animation.framesPerSecond : kFramesPerSecond;
        double frames = (elapsedMs - viewState.clockMs) * rate / 1000;
        viewState.frame = wrapFrame(viewState.frame + frames, animation.frameCount);
    }
    viewState.clockMs = elapsedMs;
}
