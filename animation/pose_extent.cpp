// Where a moving model lies over its whole animation: the still meshes, and the moving ones in
// every pose they take at a whole frame, so that a view framed once holds the model in every
// frame it plays.
#include "animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A file that claims more frames than this is framed over this many, evenly spread: its load
// must not take as long as its whole animation would to pose.
constexpr unsigned kMostPosedFrames = 4096;

// One frame's sphere: the centre of its box and the farthest of its vertices from there.
struct Sphere {
    Vector3 centre;
    double radius;
};

Sphere frameSphere(Animation& animation, float frame, ExtentBox& all) {
    posePlaces(animation, frame);
    ExtentBox box = emptyBox();
    forEachPosedVertex(animation, [&](const Vector3& v) { includePoint(box, v); });
    includeBox(all, box);
    Sphere sphere{boxCentre(box), 0};
    forEachPosedVertex(animation, [&](const Vector3& v) {
        sphere.radius = std::max(sphere.radius, squaredDistance(v, sphere.centre));
    });
    sphere.radius = std::sqrt(sphere.radius);
    return sphere;
}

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

// The whole frames posed: 1 to the last that changes, or an even spread of them.
float posedFrame(unsigned index, unsigned frames, unsigned last) {
    if (frames == last) return float(index + 1);
    return float(1 + std::round(double(index) * (last - 1) / (frames - 1)));
}

} // namespace

// The box over every pose gives the centre, as computeExtent's box does for a still model. The
// radius is exact for the still meshes; for the moving ones each frame's sphere stands for its
// pose, so that each frame is posed once and nothing of it kept: the radius may exceed the
// farthest posed vertex by a little, never fall short of it.
ModelExtent extentOverAnimation(const Model& model, Animation& animation,
                                const ModelExtent& still) {
    if (animation.meshCount == 0) return still;
    ExtentBox all = emptyBox();
    forEachStillVertex(model, [&](const Vector3& v) { includePoint(all, v); });
    unsigned last = lastChangingFrame(animation), frames = std::min(last, kMostPosedFrames);
    std::vector<Sphere> spheres;
    spheres.reserve(frames);
    for (unsigned i = 0; i < frames; ++i)
        spheres.push_back(frameSphere(animation, posedFrame(i, frames, last), all));
    animation.posedFrame = NAN;
    if (!all.any) return ModelExtent{{0, 0, 0}, 0};
    Vector3 centre = boxCentre(all);
    double farthest = 0;
    forEachStillVertex(model, [&](const Vector3& v) {
        farthest = std::max(farthest, squaredDistance(v, centre));
    });
    farthest = std::sqrt(farthest);
    for (const Sphere& sphere : spheres)
        farthest =
            std::max(farthest, std::sqrt(squaredDistance(sphere.centre, centre)) + sphere.radius);
    return ModelExtent{centre, float(farthest)};
}
