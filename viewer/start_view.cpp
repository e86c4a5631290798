// The view the command line starts in: turned as a left drag turns it, and at the pose asked for.
// The window and the picture start alike, so the picture is the window's first frame.
#include "viewer.h"

#include <cmath>

namespace {

// Whole turns are taken off, which fmod does exactly: a view started a turn round is drawn pixel
// for pixel as the unturned one (the GL's own sine of 360 degrees is not quite 0), and the spin
// wraps at 360 as it does from the unturned view.
float lessThanATurn(float degrees) {
    return std::fmod(degrees, 360.0f);
}

} // namespace

void startView(const Options& options) {
    checkFrame(options);
    viewState.yawDeg = lessThanATurn(viewState.yawDeg + options.yawDeg);
    viewState.pitchDeg = lessThanATurn(viewState.pitchDeg + options.pitchDeg);
    // A pose asked for is where the animation starts, paused.
    if (options.frame > 0) {
        viewState.frame = options.frame;
        viewState.playing = false;
    }
}
