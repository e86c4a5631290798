// What the model fuzzers check of every model read: what compiling the display lists relies on,
// and a few poses of its animation.
#pragma once

#include "../animation/animation.h"

#include <cmath>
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

// What a whole read leaves of the coordinates: every one finite that a triangle draws, that a
// corner or a texture names, and that moves a joint.
inline void checkFinite(const Model& model) {
    auto finite = [](const Vector3& v) { return isFinitePoint(v); };
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int corner : mesh.triangles[t].corners)
                if (!finite(mesh.vertices[corner]) || !std::isfinite(mesh.texCoords[corner].u) ||
                    !std::isfinite(mesh.texCoords[corner].v))
                    abort();
        for (unsigned n = 0; n < mesh.normalCount; ++n)
            if (!finite(mesh.normals[n])) abort();
    }
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        if (!finite(joint.position) || !finite(joint.angles)) abort();
        for (unsigned k = 0; k < joint.positionKeyCount; ++k)
            if (!finite(joint.positionKeys[k].value)) abort();
        for (unsigned k = 0; k < joint.rotationKeyCount; ++k)
            if (!finite(joint.rotationKeys[k].value)) abort();
    }
}

// A pose for every frame the input could name is beyond reach; a few, inside and outside the
// keys' times, take every branch of the interpolation.
inline void poseAFewFrames(Animation& animation) {
    for (float frame : {-1.0f, 0.0f, 1.0f, 2.5f, 17.25f, 1e6f})
        poseAnimation(animation, frame);
}
