// The middle of a set of points' axis-aligned box, taken independently of the viewer's own extent
// but as exactly: each pair of bounds summed in double precision.
#pragma once

#include "../../model/model.h"

#include <algorithm>
#include <vector>

inline Vector3 boxCentre(const std::vector<Vector3>& points) {
    Vector3 low = points[0], high = points[0];
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    return {float((double(low.x) + high.x) / 2), float((double(low.y) + high.y) / 2),
            float((double(low.z) + high.z) / 2)};
}
