// Surfaces of revolution, which every part of the generator's shapes is.
#pragma once

#include "shape.h"

// Profile points (radius, distance along the axis) from one end to the other.
using Profile = std::vector<std::array<double, 2>>;

// The profile turned about the axis through origin in `segments` steps, each triangle wound
// counter-clockwise as seen from outside.
Mesh lathe(const std::string& name, int material, Vec origin, Vec axis, const Profile& profile,
           int segments);
