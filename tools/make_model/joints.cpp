/*
 * Fixed and generated skeletons for the test shapes, a key being a frame number followed by three
 * values, rotations in radians. Parents come before their children and are named by string, an
 * empty one marking a root.
 */
#include "joints.h"

#include "shapes.h"

const std::vector<JointSpec> kBarJoints = {
    {"pivot", "", {0, 0, 0}, {}, {{1, 0, 0, 0}, {11, 0, 0, 1.570796}, {21, 0, 0, 3.141593}}}};
const std::vector<JointSpec> kBobJoints = {
    {"lift", "", {0, 0, 0}, {{1, 0, 0, 0}, {30, 0, 6, 0}}, {}}};
const std::vector<JointSpec> kPosedJoints = {{"pivot", "", {0, 0, 0}, {}, {{1, 0, 0, 1.570796}}}};
const std::vector<JointSpec> kArmJoints = {
    {"shoulder", "", {0, 0, 0}, {}, {{1, 0, 0, 0}, {21, 0, 0, 1.570796}}},
    {"elbow", "shoulder", {0, 4, 0}, {}, {{1, 0, 0, 0}, {21, 0, 0, 1.570796}}},
    {"hand", "elbow", {0, 4, 0}, {}, {}}};

std::vector<JointSpec> skinJoints(double front, double length) {
    std::vector<JointSpec> joints;
    for (int j = 0; j < kSkinJoints; ++j) {
        std::string parent = j == 0 ? "" : "joint" + std::to_string(j - 1);
        // Positions are offsets from the parent, so only the root carries front; the last joint
        // lies one step short of front + length.
        double step = j == 0 ? front : length / kSkinJoints;
        // Alternating signs keep the bends from adding up along the chain.
        joints.push_back({"joint" + std::to_string(j),
                          parent,
                          {0, 0, step},
                          {},
                          {{1, 0, 0, 0}, {15, 0, 0.03 * (j % 2 ? 1 : -1), 0}, {30, 0, 0, 0}}});
    }
    return joints;
}
