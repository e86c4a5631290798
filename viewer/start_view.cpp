// The view the command line starts in: turned as a left drag turns it, and at the pose asked for.
// The window and the picture start alike, so the picture is the window's first frame.
#include "viewer.h"

void startView(const Options& options) {
    viewState.yawDeg += options.yawDeg;
    viewState.pitchDeg += options.pitchDeg;
    // A pose asked for is where the animation starts, paused.
    if (options.frame > 0) {
        viewState.frame = options.frame;
        viewState.playing = false;
    }
}
