// The joints of the models that move, and how many frames each plays.
#pragma once

#include "shape.h"

// A joint's rest place (its angles are all 0) and its keys as (frame, x, y, z).
struct JointSpec {
    std::string name, parent;
    Vec position;
    std::vector<std::array<double, 4>> positionKeys, rotationKeys;
};

// With kNoFrameLines for its frames the file opens with its mesh count, as some programs write it.
constexpr int kNoFrameLines = -1;
constexpr int kFrames = 30;
constexpr int kBarFrames = 21;

// The bar's pivot turns it about z by 90 degrees from frame 1 to 11 and by 90 more to frame 21.
extern const std::vector<JointSpec> kBarJoints;
// The bob's joint lifts it 6 units from frame 1 to 30.
extern const std::vector<JointSpec> kBobJoints;
// One key, at frame 1, that stands the bar upright.
extern const std::vector<JointSpec> kPosedJoints;
// An arm of three joints 4 units apart up y, its shoulder turning it about z a quarter turn from
// frame 1 to 21 and its elbow bending a quarter turn more: the skeleton of an animation bank.
extern const std::vector<JointSpec> kArmJoints;

// A chain of kSkinJoints along the starship from `front`, each bending the ship behind it a
// little about y and back over 30 frames.
std::vector<JointSpec> skinJoints(double front, double length);
