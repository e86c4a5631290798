// The model's extent, from which a view is fitted to it.
#include "extent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

template <typename Visit> void forEachVertex(const Model& model, Visit visit) {
    for (unsigned i = 0; i < model.meshCount; ++i)
        for (unsigned k = 0; k < model.meshes[i].vertexCount; ++k)
            visit(model.meshes[i].vertices[k]);
}

} // namespace

// A coordinate that is not a number takes no part, as comparisons with it are false; an infinite
// one makes the extent infinite.
ModelExtent computeExtent(const Model& model) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Vector3 low{kInfinity, kInfinity, kInfinity}, high{-kInfinity, -kInfinity, -kInfinity};
    bool any = false;
    forEachVertex(model, [&](const Vector3& v) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
        any = true;
    });
    if (!any) return ModelExtent{{0, 0, 0}, 0};
    Vector3 centre{float((double(low.x) + high.x) / 2), float((double(low.y) + high.y) / 2),
                   float((double(low.z) + high.z) / 2)};
    double farthest = 0;
    forEachVertex(model, [&](const Vector3& v) {
        double dx = double(v.x) - centre.x, dy = double(v.y) - centre.y,
               dz = double(v.z) - centre.z;
        farthest = std::max(farthest, dx * dx + dy * dy + dz * dz);
    });
    return ModelExtent{centre, float(std::sqrt(farthest))};
}
