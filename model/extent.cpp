// The model's extent, from which a view is fitted to it.
#include "extent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Two passes over the meshes' vertices give the extent: the first grows a box, the second measures
// from its centre, which is known only once the box is complete. Points that are not finite are
// passed over in both.
template <typename Visit> void forEachVertex(const Model& model, Visit visit) {
    for (unsigned i = 0; i < model.meshCount; ++i)
        for (unsigned k = 0; k < model.meshes[i].vertexCount; ++k)
            visit(model.meshes[i].vertices[k]);
}

} // namespace

// Low starts above high, so the first point taken sets both corners without a case of its own.
ExtentBox emptyBox() {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return ExtentBox{
        {kInfinity, kInfinity, kInfinity}, {-kInfinity, -kInfinity, -kInfinity}, false};
}

// A point that is not finite is no place to frame: a whole read leaves out the triangles cornered
// there.
void includePoint(ExtentBox& box, const Vector3& v) {
    if (!isFinitePoint(v)) return;
    box.low = {std::min(box.low.x, v.x), std::min(box.low.y, v.y), std::min(box.low.z, v.z)};
    box.high = {std::max(box.high.x, v.x), std::max(box.high.y, v.y), std::max(box.high.z, v.z)};
    box.any = true;
}

void includeBox(ExtentBox& box, const ExtentBox& other) {
    if (!other.any) return;
    includePoint(box, other.low);
    includePoint(box, other.high);
}

Vector3 boxCentre(const ExtentBox& box) {
    // Summed as doubles, since two floats near the largest, such as 3e38 and 3e38, would add up to
    // infinity.
    return Vector3{float((double(box.low.x) + box.high.x) / 2),
                   float((double(box.low.y) + box.high.y) / 2),
                   float((double(box.low.z) + box.high.z) / 2)};
}

double squaredDistance(const Vector3& a, const Vector3& b) {
    double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
    return dx * dx + dy * dy + dz * dz;
}

double fartherDistance(double farthest, const Vector3& v, const Vector3& centre) {
    return isFinitePoint(v) ? std::max(farthest, squaredDistance(v, centre)) : farthest;
}

ModelExtent computeExtent(const Model& model) {
    ExtentBox box = emptyBox();
    forEachVertex(model, [&](const Vector3& v) { includePoint(box, v); });
    // The empty box's centre would be infinity minus infinity, which is not a number.
    if (!box.any) return ModelExtent{{0, 0, 0}, 0};
    Vector3 centre = boxCentre(box);
    double farthest = 0;
    forEachVertex(model,
                  [&](const Vector3& v) { farthest = fartherDistance(farthest, v, centre); });
    // The root is taken once, of the largest square: vertices (0,0,0) and (2,4,4) give centre
    // (1,2,2), square 9, radius 3.
    return ModelExtent{centre, float(std::sqrt(farthest))};
}
