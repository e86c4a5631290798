// Where a model lies, from which a view is fitted to it.
#pragma once

#include "model.h"

// The centre of its vertices' axis-aligned bounding box, and the radius of the sphere about that
// centre that holds every vertex (0 for a model without vertices).
struct ModelExtent {
    Vector3 centre;
    float radius;
};

ModelExtent computeExtent(const Model& model);

// The steps of an extent, for what gathers points of its own (the poses of an animation): an
// axis-aligned box, in which a point that is not finite takes no part, its centre, the squared
// distance a radius is taken from, and the farthest of such distances so far, which a point that
// is not finite leaves as it is.
struct ExtentBox {
    Vector3 low, high;
    bool any;
};
ExtentBox emptyBox();
void includePoint(ExtentBox& box, const Vector3& v);
void includeBox(ExtentBox& box, const ExtentBox& other);
Vector3 boxCentre(const ExtentBox& box);
double squaredDistance(const Vector3& a, const Vector3& b);
double fartherDistance(double farthest, const Vector3& v, const Vector3& centre);
