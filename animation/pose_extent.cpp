// Where a moving model lies over its whole animation: the still meshes, and the moving ones in
// every pose they take at a whole frame, so that a view framed once holds the model in every
// frame it plays.
#include "animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first pass: the box of each pose, and of them all with the still meshes.
std::vector<ExtentBox> poseBoxes(Animation& animation, const PosedFrames& frames, ExtentBox& all) {
    std::vector<ExtentBox> boxes(frames.count, emptyBox());
    for (unsigned i = 0; i < frames.count; ++i) {
        posePlaces(animation, posedFrame(frames, i));
        forEachPosedVertex(animation, [&](const Vector3& v) { includePoint(boxes[i], v); });
        includeBox(all, boxes[i]);
    }
    return boxes;
}

// No vertex of a pose lies farther from the centre than its box's farthest corner, reckoned in
// the same arithmetic as the vertices are, so that rounding cannot put one beyond it.
double farthestCorner(const ExtentBox& box, const Vector3& c) {
    if (!box.any) return 0;
    auto outer = [](float low, float high, float centre) {
        return std::fabs(double(low) - centre) > std::fabs(double(high) - centre) ? low : high;
    };
    Vector3 corner{outer(box.low.x, box.high.x, c.x), outer(box.low.y, box.high.y, c.y),
                   outer(box.low.z, box.high.z, c.z)};
    return squaredDistance(corner, c);
}

// The second pass, over the poses whose boxes reach farthest first: a pose whose box lies within
// the farthest vertex found so far holds none beyond it, and is not posed again.
double farthestOverPoses(Animation& animation, const PosedFrames& frames,
                         const std::vector<ExtentBox>& boxes, const Vector3& centre,
                         double farthest) {
    std::vector<std::pair<double, unsigned>> reach;
    for (unsigned i = 0; i < frames.count; ++i)
        reach.push_back({farthestCorner(boxes[i], centre), i});
    std::sort(reach.begin(), reach.end(), std::greater<>());
    for (const auto& [corner, index] : reach) {
        if (!(corner > farthest)) break;
        posePlaces(animation, posedFrame(frames, index));
        forEachPosedVertex(
            animation, [&](const Vector3& v) { farthest = fartherDistance(farthest, v, centre); });
    }
    return farthest;
}

} // namespace

// Two passes over the poses: the box, whose centre is the sphere's as computeExtent's is for a
// still model, then the farthest vertex from that centre, so that the radius is exact. No pose
// is kept, only each one's box.
ModelExtent extentOverAnimation(const Model& model, Animation& animation,
                                const ModelExtent& still) {
    if (!posesPoints(animation)) return still;
    PosedFrames frames = posedFrames(animation, 1, animation.frameCount);
    ExtentBox all = emptyBox();
    forEachStillVertex(model, [&](const Vector3& v) { includePoint(all, v); });
    std::vector<ExtentBox> boxes = poseBoxes(animation, frames, all);
    ModelExtent extent{{0, 0, 0}, 0};
    if (all.any) {
        extent.centre = boxCentre(all);
        double farthest = 0;
        forEachStillVertex(model, [&](const Vector3& v) {
            farthest = fartherDistance(farthest, v, extent.centre);
        });
        farthest = farthestOverPoses(animation, frames, boxes, extent.centre, farthest);
        extent.radius = float(std::sqrt(farthest));
    }
    animation.posedFrame = NAN;
    return extent;
}
