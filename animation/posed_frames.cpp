// The whole frames a pass over an animation's poses visits: every one whose pose differs, or, for
// a file that claims far more frames than it could pose in time, an even spread of them.
#include "animation.h"

#include <algorithm>
#include <cmath>

namespace {

// A file that claims more frames than this is posed over this many, evenly spread: its load must
// not take as long as its whole animation would to pose.
constexpr unsigned kMostPosedFrames = 4096;

// After its last key a joint holds that key, so the poses stop changing at the latest key of any
// joint, if that comes before the file's last frame.
unsigned lastChangingFrame(const Animation& animation) {
    float latest = 1;
    for (unsigned j = 0; j < animation.jointCount; ++j) {
        const Joint& joint = animation.joints[j];
        for (unsigned k = 0; k < joint.positionKeyCount; ++k)
            latest = std::max(latest, joint.positionKeys[k].time);
        for (unsigned k = 0; k < joint.rotationKeyCount; ++k)
            latest = std::max(latest, joint.rotationKeys[k].time);
    }
    double last = std::min(double(animation.frameCount), std::ceil(double(latest)));
    return last > 1 ? unsigned(last) : 1;
}

} // namespace

bool posesPoints(const Animation& animation) {
    return animation.meshCount > 0 || animation.jointPlaces != nullptr;
}

bool hasFramesToPlay(const Animation& animation) {
    if (animation.frameCount < 2) return false;
    if (animation.meshCount > 0) return true;
    for (unsigned j = 0; animation.jointPlaces && j < animation.jointCount; ++j)
        if (animation.jointMoves[j]) return true;
    return false;
}

// The frames after the last that changes pose as it does, so it stands for them all.
PosedFrames posedFrames(const Animation& animation, unsigned first, unsigned last) {
    first = std::max(first, 1u);
    last = std::max(std::min(last, lastChangingFrame(animation)), first);
    return PosedFrames{first, last, std::min(last - first + 1, kMostPosedFrames)};
}

float posedFrame(const PosedFrames& frames, unsigned index) {
    unsigned span = frames.last - frames.first;
    if (frames.count == span + 1) return float(frames.first + index);
    return float(frames.first + std::round(double(index) * span / (frames.count - 1)));
}
