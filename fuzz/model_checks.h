// What the model fuzzers check of every model read: what compiling the display lists relies on,
// and a few poses of its animation.
#pragma once

#include "../animation/animation.h"

#include <cstdlib>

// What compiling the list relies on: every corner inside its mesh, every normal it names inside
// the mesh's normals, and arrays for every count.
inline void checkCompilable(const Model& model) {
    if (model.meshCount > 0 && !model.meshes) abort();
    if (model.materialCount > 0 && !model.materials) abort();
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        if (mesh.moves) continue;
        if (mesh.vertexCount > 0 && !(mesh.vertices && mesh.texCoords && mesh.vertexNormals))
            abort();
        if (mesh.triangleCount > 0 && !(mesh.triangles && mesh.faceNormals)) abort();
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int corner : mesh.triangles[t].corners)
                if (corner < 0 || unsigned(corner) >= mesh.vertexCount) abort();
        if (mesh.normalCount > 0 && !mesh.normals) abort();
        for (unsigned t = 0; mesh.cornerNormals && t < mesh.triangleCount; ++t)
            for (int normal : mesh.cornerNormals[t].normals)
                if (normal < -1 || (normal >= 0 && unsigned(normal) >= mesh.normalCount)) abort();
    }
}

// A pose for every frame the input could name is beyond reach; a few, inside and outside the
// keys' times, take every branch of the interpolation.
inline void poseAFewFrames(Animation& animation) {
    for (float frame : {-1.0f, 0.0f, 1.0f, 2.5f, 17.25f, 1e6f})
        poseAnimation(animation, frame);
}
