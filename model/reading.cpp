// The console lines and the transparency rule the text and the binary reader share.
#include "reading.h"

#include <cmath>
#include <cstdio>

// A model that draws nothing says so: a file that is no model at all reads as one without
// triangles. An animation bank draws its skeleton, and is whole.
void reportIfNoTriangles(const Model& model, const char* path, Report& report) {
    if (isAnimationBank(model)) return;
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (model.meshes[i].triangleCount > 0) return;
    addDamage(report, "Model file has no triangles: %s\n", path);
}

void reportModelEndsEarly(const char* path, Report& report) {
    addDamage(report, "Model file ends early: %s\n", path);
}

void reportMeshTriangles(unsigned meshIndex, unsigned dropped, Report& report) {
    addProgress(report, "Got Indices for mesh %i\n\n", int(meshIndex));
    if (dropped > 0)
        addProblem(report, "Mesh %i: %u triangles with bad vertex indices dropped\n",
                   int(meshIndex), dropped);
}

float clampTransparency(float value) {
    if (std::isnan(value)) return 1;
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
