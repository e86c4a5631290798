// A point as the frame draws it with a fitted view, written out again from the turns, apart from
// the viewer's own arithmetic: its place on the picture (-1 to 1 across and up) and its depth.
#pragma once

#include "../../draw/fit_view.h"

#include <cmath>

struct Seen {
    double x, y, depth;
};

inline Seen seenAt(const Vector3& p, const FittedView& view, double yawDeg, double pitchDeg,
                   double fieldOfViewDeg = 45) {
    double yaw = yawDeg * M_PI / 180, pitch = pitchDeg * M_PI / 180;
    double x = double(p.x) - view.centre.x, y = double(p.y) - view.centre.y,
           z = double(p.z) - view.centre.z;
    double x1 = x * std::cos(yaw) + z * std::sin(yaw), z1 = -x * std::sin(yaw) + z * std::cos(yaw);
    double y2 = y * std::cos(pitch) - z1 * std::sin(pitch);
    double depth = view.distance - (y * std::sin(pitch) + z1 * std::cos(pitch));
    double focal = 1 / std::tan(fieldOfViewDeg / 2 * M_PI / 180);
    return {focal * x1 / depth, focal * y2 / depth, depth};
}
