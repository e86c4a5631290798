// Models whose squares move with their joints, written as text, and every pose they take at a
// whole frame, posed one by one: for what is framed or fitted over an animation.
#pragma once

#include "../../animation/animation.h"
#include "../../tools/writers/model_text.h"

#include <array>
#include <string>
#include <vector>

inline const FixtureMaterial kWhite{{1, 1, 1}, {0.2f, 0.2f, 0.2f}, ""};

inline FixtureMesh followingJoint(FixtureMesh mesh, int joint) {
    mesh.joints.assign(mesh.vertices.size(), joint);
    return mesh;
}

inline std::string modelOf(const std::vector<FixtureMesh>& meshes,
                           const std::vector<FixtureJoint>& joints, int frames) {
    TextLayout layout;
    layout.header = textHeader(frames);
    return modelText(meshes, {kWhite}, layout, joints);
}

// Every vertex of the model at every whole frame from `first` to `frames`: the still meshes' as the
// file has them, the moving ones' as the window poses them.
inline std::vector<Vector3> everyPose(const Model& model, Animation& animation, unsigned frames,
                                      unsigned first = 1) {
    std::vector<Vector3> all;
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (!model.meshes[i].moves)
            all.insert(all.end(), model.meshes[i].vertices,
                       model.meshes[i].vertices + model.meshes[i].vertexCount);
    for (unsigned frame = first; frame <= frames; ++frame) {
        poseAnimation(animation, float(frame));
        for (unsigned i = 0; i < animation.meshCount; ++i)
            all.insert(all.end(), animation.meshes[i].vertices,
                       animation.meshes[i].vertices + animation.meshes[i].vertexCount);
    }
    return all;
}

inline FixtureJoint joint(const char* name, const char* parent, std::array<float, 3> position,
                          std::vector<std::array<float, 4>> rotationKeys,
                          std::vector<std::array<float, 4>> positionKeys = {}) {
    return FixtureJoint{name, parent, position, {0, 0, 0}, positionKeys, rotationKeys};
}

// An arm that swings to and fro about a shoulder, as a pendulum does.
inline std::string swingingArm() {
    FixtureJoint shoulder =
        joint("shoulder", "", {0, 0, 0}, {{1, 0, 0, -1}, {15, 0, 0, 1.2f}, {30, 0, 0, -1}});
    return modelOf({followingJoint(squareMesh(0, -3, 0, 1.5f, 0), 0)}, {shoulder}, 30);
}

// A hip that travels forward with two legs below it, turning about it against each other.
inline std::string walkingLegs() {
    std::vector<FixtureJoint> joints = {
        joint("hip", "", {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 0, 6}}),
        joint("left", "hip", {0.5f, 0, 0}, {{1, 0.6f, 0, 0}, {15, -0.6f, 0, 0}, {30, 0.6f, 0, 0}}),
        joint("right", "hip", {-0.5f, 0, 0},
              {{1, -0.6f, 0, 0}, {15, 0.6f, 0, 0}, {30, -0.6f, 0, 0}}),
    };
    FixtureMesh body = followingJoint(squareMesh(0, 1, 0, 1.5f, 0), 0);
    FixtureMesh left = followingJoint(squareMesh(0.5f, -1.5f, 0, 1, 0), 1);
    FixtureMesh right = followingJoint(squareMesh(-0.5f, -1.5f, 0, 1, 0), 2);
    return modelOf({body, left, right}, joints, 30);
}

// A still body with two wings that beat up and down together, the left one a little longer.
inline std::string flappingWings() {
    std::vector<FixtureJoint> joints = {
        joint("left", "", {1, 0, 0}, {{1, 0, 0, 0.9f}, {10, 0, 0, -0.7f}, {20, 0, 0, 0.9f}}),
        joint("right", "", {-1, 0, 0}, {{1, 0, 0, -0.9f}, {10, 0, 0, 0.7f}, {20, 0, 0, -0.9f}}),
    };
    FixtureMesh body = squareMesh(0, 0, 0, 2, 0);
    FixtureMesh left = followingJoint(squareMesh(3.2f, 0, 0.3f, 4.4f, 0), 0);
    FixtureMesh right = followingJoint(squareMesh(-3, 0, -0.3f, 4, 0), 1);
    return modelOf({body, left, right}, joints, 20);
}
