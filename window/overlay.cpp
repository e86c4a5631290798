// The overlay's lines: what the model shown holds and where its animation stands.
#include "window.h"

#include <cstdio>

namespace {

std::string count(unsigned n, const char* thing, const char* plural = "s") {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : plural);
}

// A frame between two whole ones is shown to a tenth.
std::string frameLine(const Scene& scene) {
    if (!animationPlays(scene)) return "still";
    char line[96];
    snprintf(line, sizeof line, "frame %.1f of %u%s", double(scene.playback.frame),
             scene.model.animation.frameCount, scene.playback.playing ? "" : ", paused");
    return line;
}

} // namespace

std::vector<std::string> overlayLines(const Window& window) {
    const DrawnModel& drawn = window.scene.model;
    return {pathBelowFolder(*window.options, window.shown),
            count(drawn.meshCount, "mesh", "es") + ", " + count(drawn.triangleCount, "triangle") +
                ", " + count(drawn.jointCount, "joint"),
            frameLine(window.scene)};
}
