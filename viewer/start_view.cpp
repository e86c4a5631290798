// The view the command line starts in: turned as a left drag turns it, and at the pose asked for.
// The window and the picture start alike, so the picture is the window's first frame.
#include "../console/console.h"
#include "viewer.h"

#include <cmath>
#include <cstdio>

namespace {

// Whole turns are taken off, which fmod does exactly: a view started a turn round is drawn pixel
// for pixel as the unturned one (the GL's own sine of 360 degrees is not quite 0), and the spin
// wraps at 360 as it does from the unturned view.
float lessThanATurn(float degrees) {
    return std::fmod(degrees, 360.0f);
}

constexpr char kLacksFrame[] = "--frame %s: %s has %u frame%s";

} // namespace

void startView(const Options& options) {
    viewState.yawDeg = lessThanATurn(viewState.yawDeg + options.yawDeg);
    viewState.pitchDeg = lessThanATurn(viewState.pitchDeg + options.pitchDeg);
    startPose(options);
}

// A pose asked for is where the animation starts, paused.
void startPose(const Options& options) {
    if (options.frame <= 0) return;
    viewState.frame = options.frame;
    viewState.playing = false;
}

// Frame 1 is every model's, whether it has frames or not. The frames are known once the model is
// read, so the file is opened once.
bool holdsStartFrame(const Options& options, const char* model) {
    if (options.frame <= 0) return true;
    unsigned frames = shownFrameCount();
    if (options.frame <= (frames > 1 ? frames : 1)) {
        showHeldConsole();
        return true;
    }
    char line[4096];
    snprintf(line, sizeof line, kLacksFrame, options.frameText ? options.frameText : "", model,
             frames, frames == 1 ? "" : "s");
    return modelLacks(options, line);
}

bool modelLacks(const Options& options, const char* line) {
    if (options.models.size() <= 1) {
        dropHeldConsole();
        usageError("%s", line);
    }
    sayProblem("%s\n", line);
    return false;
}
