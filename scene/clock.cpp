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

bool playbackRuns(const Scene& scene) {
    return animationPlays(scene) || !scene.model.animatedMaps.maps.empty();
}

// The maps' time runs on through the animation's loops: the time played since the start.
void advanceAnimation(Scene& scene, int elapsedMs) {
    if (!playbackRuns(scene)) return;
    Playback& playback = scene.playback;
    if (playback.playing && playback.clockMs >= 0) {
        double ms = (elapsedMs - playback.clockMs) * playback.speed;
        if (animationPlays(scene)) {
            double frames = ms * animationRate(scene) / 1000;
            playback.frame = wrapFrame(playback.frame + frames, scene.model.animation.frameCount);
        }
        playback.mapSeconds += ms / 1000.0;
    }
    playback.clockMs = elapsedMs;
}
