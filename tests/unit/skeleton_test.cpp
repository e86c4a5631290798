// The joints' arithmetic on small made-up skeletons, worked out by hand: rest and animated
// transforms, key interpolation, and the vertices and normals they move.
#include "../../animation/animation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

struct Skeleton {
    std::vector<Joint> joints;
    std::vector<std::vector<JointKey>> keys; // kept alive for the joints' pointers
    std::vector<Transform> inverseRest, animated, skinning;

    int add(int parent, Vector3 position, Vector3 angles, std::vector<JointKey> positions = {},
            std::vector<JointKey> rotations = {}) {
        keys.push_back(std::move(positions));
        keys.push_back(std::move(rotations));
        joints.push_back(Joint{parent, position, angles, 0, nullptr, 0, nullptr, nullptr});
        return int(joints.size()) - 1;
    }
    // The key pointers are taken once every joint is added, as the vectors no longer move.
    void pose(float frame) {
        for (size_t j = 0; j < joints.size(); ++j) {
            auto &positions = keys[2 * j], &rotations = keys[2 * j + 1];
            joints[j].positionKeyCount = unsigned(positions.size());
            joints[j].positionKeys = positions.data();
            joints[j].rotationKeyCount = unsigned(rotations.size());
            joints[j].rotationKeys = rotations.data();
        }
        size_t n = joints.size();
        inverseRest.resize(n);
        animated.resize(n);
        skinning.resize(n);
        restTransforms(joints.data(), unsigned(n), inverseRest.data());
        for (Transform& t : inverseRest)
            t = rigidInverse(t);
        poseJoints(joints.data(), unsigned(n), frame, inverseRest.data(), animated.data(),
                   skinning.data());
    }
    Vector3 point(int joint, Vector3 bind) const { return transformPoint(skinning[joint], bind); }
    Vector3 direction(int joint, Vector3 bind) const {
        return transformDirection(skinning[joint], bind);
    }
};

void expectNear(const Vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

// root at (1, 0, 0) turning about z by 90 degrees from frame 1 to 11; arm 2 further along x,
// without keys; hand 1 further along and turned 90 degrees about z at rest, moving 2 along its
// own y from frame 1 to 5. The vertex (4, 1, 0) lies 1 along the hand's own x.
Skeleton threeJointChain() {
    Skeleton s;
    int root = s.add(-1, {1, 0, 0}, {0, 0, 0}, {}, {{1, {0, 0, 0}}, {11, {0, 0, kPi / 2}}});
    int arm = s.add(root, {2, 0, 0}, {0, 0, 0});
    s.add(arm, {1, 0, 0}, {0, 0, kPi / 2}, {{1, {0, 0, 0}}, {5, {0, 2, 0}}});
    return s;
}

} // namespace

TEST(Skeleton, AChainOfThreeJointsMovesItsVerticesAsWorkedOutByHand) {
    Skeleton chain = threeJointChain();
    const Vector3 bind{4, 1, 0};
    struct Case {
        float frame;
        Vector3 expected;
    } cases[] = {
        // At the first keys the pose is the rest pose.
        {1, {4, 1, 0}},
        // Frame 3: the root has turned 18 degrees, the hand moved 1 along its own y, which the
        // rest turn points along -x: the vertex sits at (2, 1, 0) in the root's frame.
        {3,
         {1 + 2 * std::cos(kPi / 10) - std::sin(kPi / 10),
          2 * std::sin(kPi / 10) + std::cos(kPi / 10), 0}},
        // Past the last keys they hold: the root turned 90 degrees, the hand moved 2.
        {20, {0, 1, 0}},
        // Before the first key the first holds.
        {0.25f, {4, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        chain.pose(c.frame);
        expectNear(chain.point(2, bind), c.expected.x, c.expected.y, c.expected.z);
    }
    // A normal turns with the joints' turns alone: 90 degrees in all at frame 20.
    chain.pose(20);
    expectNear(chain.direction(2, {1, 0, 0}), 0, 1, 0);
    // The arm has no keys of its own but follows the root.
    expectNear(chain.point(1, {3, 0, 0}), 1, 2, 0);
}

TEST(Skeleton, AJointWithoutKeysStaysAtRest) {
    Skeleton s;
    s.add(-1, {3, -2, 5}, {0.3f, -1.2f, 2.5f});
    for (float frame : {1.0f, 7.5f, 100.0f}) {
        s.pose(frame);
        expectNear(s.point(0, {1, 2, 3}), 1, 2, 3);
        expectNear(s.direction(0, {0, 0, 1}), 0, 0, 1);
    }
}

// The keys' angles turn as the rest angles do, Rz . Ry . Rx: a joint at rest turned by (a, b, c)
// and one keyed to (a, b, c) from no rest turn end up alike.
TEST(Skeleton, KeyAnglesTurnInTheOrderOfTheRestAngles) {
    const Vector3 angles{0.7f, -0.4f, 2.1f};
    Skeleton rest, keyed;
    rest.add(-1, {0, 0, 0}, angles);
    keyed.add(-1, {0, 0, 0}, {0, 0, 0}, {}, {{1, angles}});
    rest.pose(1);
    keyed.pose(1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(keyed.animated[0].rotation[i][j], rest.animated[0].rotation[i][j], 1e-6f);
    // Rz . Ry . Rx takes x first: a quarter turn about x, then about z, carries y to x.
    Skeleton order;
    order.add(-1, {0, 0, 0}, {kPi / 2, 0, kPi / 2});
    order.pose(1);
    expectNear(transformDirection(order.animated[0], {0, 1, 0}), 0, 0, 1);
    expectNear(transformDirection(order.animated[0], {0, 0, 1}), 1, 0, 0);
}

// From 170 to -170 degrees the short way passes 180, not 0.
TEST(Skeleton, RotationKeysAreBlendedTheShortWayRound) {
    const float degrees = kPi / 180;
    Skeleton s;
    s.add(-1, {0, 0, 0}, {0, 0, 0}, {}, {{1, {0, 0, 170 * degrees}}, {3, {0, 0, -170 * degrees}}});
    s.pose(2);
    expectNear(s.point(0, {1, 0, 0}), -1, 0, 0);
    s.pose(1.5f);
    expectNear(s.point(0, {1, 0, 0}), std::cos(175 * degrees), std::sin(175 * degrees), 0);
}

TEST(Skeleton, PositionKeysAreBlendedLinearly) {
    Skeleton s;
    s.add(-1, {1, 1, 1}, {0, 0, 0}, {{2, {0, 0, 0}}, {4, {4, -8, 2}}, {4, {9, 9, 9}}});
    s.pose(2.5f);
    expectNear(s.point(0, {0, 0, 0}), 1, -2, 0.5f);
    // Two keys at one time: from that time on the later holds.
    s.pose(4);
    expectNear(s.point(0, {0, 0, 0}), 9, 9, 9);
}
