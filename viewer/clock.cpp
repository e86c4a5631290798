// The animation's clock: the toolkit's elapsed time turned into the frame to pose.
#include "viewer.h"

#include <cmath>

namespace {

// From frame 1 to the last, then round again.
float wrapFrame(double frame, unsigned frameCount) {
    double period = frameCount - 1.0;
    double into = std::fmod(frame - 1, period);
    return float(1 + (into < 0 ? into + period : into));
}

} // namespace

bool animationPlays() {
    return animation.meshCount > 0 && animation.frameCount > 1;
}

double animationRate() {
    return playingRate(animation.framesPerSecond);
}

void advanceAnimation(int elapsedMs) {
    if (!animationPlays()) return;
    if (viewState.playing && viewState.clockMs >= 0) {
        double frames = (elapsedMs - viewState.clockMs) * animationRate() / 1000;
        viewState.frame = wrapFrame(viewState.frame + frames, animation.frameCount);
    }
    viewState.clockMs = elapsedMs;
}
