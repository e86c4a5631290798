// The animation's clock: the toolkit's elapsed time turned into the frame to pose.
#include "scene.h"

#include <cmath>

namespace {

// From frame 1 to the last, then round again.
float wrapFrame(double frame, unsigned frameCount) {
    double period = frameCount - 1.0;
    double into = std::fmod(frame - 1, period);
    return float(1 + (into < 0 ? into + period : into));
}

} // namespace

bool animationPlays(const Scene& scene) {
    return hasFramesToPlay(scene.model.animation);
}

double animationRate(const Scene& scene) {
    return playingRate(scene.model.animation.framesPerSecond);
}

void advanceAnimation(Scene& scene, int elapsedMs) {
    if (!animationPlays(scene)) return;
    Playback& playback = scene.playback;
    if (playback.playing && playback.clockMs >= 0) {
        double frames = (elapsedMs - playback.clockMs) * animationRate(scene) / 1000;
        playback.frame = wrapFrame(playback.frame + frames, scene.model.animation.frameCount);
    }
    playback.clockMs = elapsedMs;
}
