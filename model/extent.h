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
