// A moving model's meshes and joints for the glTF tests, and each corner of every mesh as the
// viewer poses it at a frame, to hold a glTF file's poses against.
#pragma once

#include "../../animation/animation.h"
#include "../../tools/writers/model_text.h"

#include <vector>

// Each corner of every mesh as the viewer poses it at `frame`.
inline std::vector<std::vector<Vector3>> viewerCorners(Model& model, Animation& animation,
                                                       float frame) {
    poseAnimation(animation, frame);
    std::vector<std::vector<Vector3>> meshes(model.meshCount);
    for (unsigned i = 0; i < model.meshCount; ++i)
        for (unsigned t = 0; !model.meshes[i].moves && t < model.meshes[i].triangleCount; ++t)
            for (int corner : model.meshes[i].triangles[t].corners)
                meshes[i].push_back(model.meshes[i].vertices[corner]);
    for (unsigned m = 0; m < animation.meshCount; ++m) {
        const SkinnedMesh& mesh = animation.meshes[m];
        for (unsigned c = 0; c < mesh.indexCount; ++c)
            meshes[mesh.meshIndex].push_back(mesh.vertices[mesh.indices[c]]);
    }
    return meshes;
}

inline FixtureMesh following(FixtureMesh mesh, std::vector<int> joints) {
    mesh.joints = joints;
    return mesh;
}

inline std::vector<FixtureMesh> poseMeshes() {
    return {following(squareMesh(1, 0, 0, 1, 0), {0, 0, 0, 0}),
            following(squareMesh(0, 3, 0, 1, 0), {1, 1, 1, 1}),
            following(squareMesh(0, 3, 1, 1, 0), {-1, 1, 7, 1}), squareMesh(5, 5, 5, 1, 0)};
}

// A root that moves and turns, with a key before frame 0 and two keys at one frame, and a child
// that turns more than half round between keys, which the short way takes the other way round.
inline std::vector<FixtureJoint> poseJoints() {
    FixtureJoint root{"root",
                      "",
                      {1, 0, 0},
                      {0, 0, 0.3f},
                      {{-5, 0, 0, 0}, {1, 0, 0, 0}, {10, 2, 1, 0}, {10, 2, 3, 0}, {30, -1, 0, 2}},
                      {{1, 0, 0, 0}, {15, 0.5f, 0, 1}, {30, 0, 1.2f, 0}}};
    FixtureJoint arm{"arm",        "root", {0, 2, 0},
                     {0.2f, 0, 0}, {},     {{1, 0, 0, 0}, {12, 0, 0, 2.5f}, {24, 0, 0, -2.5f}}};
    return {root, arm};
}
