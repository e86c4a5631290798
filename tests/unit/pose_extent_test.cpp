// The extent a moving model is framed over: every pose at a whole frame, held against the box and
// the farthest vertex of all those poses, posed one by one here; on squares that lift, turn, swing,
// walk and flap.
#include "../../animation/animation.h"
#include "moving_fixtures.h"
#include "point_box.h"
#include "read_text.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

double farthestFrom(const std::vector<Vector3>& points, const Vector3& c) {
    double farthest = 0;
    for (const Vector3& p : points)
        farthest =
            std::max(farthest, std::hypot(double(p.x) - c.x, double(p.y) - c.y, double(p.z) - c.z));
    return farthest;
}

} // namespace

// The centre is the box's over every pose; the radius is the farthest posed vertex's distance from
// it. Poses stop changing at the last key, so a file that claims far more frames is framed as one
// that ends there.
TEST(PoseExtent, IsTheSphereOfEveryPoseAtAWholeFrame) {
    FixtureJoint lift{"lift", "", {0, 0, 0}, {0, 0, 0}, {{1, 0, 0, 0}, {30, 0, 6, 0}}, {}};
    FixtureJoint turn{"turn", "", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {21, 0, 0, 3.1415927f}}};
    FixtureJoint late{"late", "", {0, 0, 0}, {0, 0, 0}, {{1, 0, 0, 0}, {40, 9, 0, 0}}, {}};
    FixtureMesh square = squareMesh(0, 0, 0, 2, 0), far = squareMesh(4, 0, 0, 1, 0);
    struct Case {
        const char* name;
        std::string text;
        unsigned frames; // the frames whose poses differ
    } cases[] = {
        {"a square lifted 6 units", modelOf({followingJoint(square, 0)}, {lift}, 30), 30},
        {"a square turning about a corner", modelOf({followingJoint(square, 0)}, {turn}, 21), 21},
        {"a still square beside a lifted one",
         modelOf({square, followingJoint(far, 0)}, {lift}, 30), 30},
        {"keys beyond the last frame", modelOf({followingJoint(square, 0)}, {late}, 25), 25},
        {"a frame count far beyond the keys",
         modelOf({followingJoint(square, 0)}, {lift}, 2000000000), 30},
        {"an arm that swings", swingingArm(), 30},
        {"legs that walk", walkingLegs(), 30},
        {"wings that flap beside a still body", flappingWings(), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadText read(c.text, true);
        Animation animation{};
        Report report;
        takeAnimation(read.model, animation, report);
        ASSERT_GT(animation.meshCount, 0u);
        ModelExtent extent = extentOverAnimation(read.model, animation, computeExtent(read.model));
        std::vector<Vector3> poses = everyPose(read.model, animation, c.frames);
        Vector3 centre = boxCentre(poses);
        EXPECT_EQ(extent.centre.x, centre.x);
        EXPECT_EQ(extent.centre.y, centre.y);
        EXPECT_EQ(extent.centre.z, centre.z);
        double farthest = farthestFrom(poses, centre);
        EXPECT_NEAR(extent.radius, farthest, 1e-5 * farthest);
        releaseAnimation(animation);
    }
}

// Without a moving mesh the still extent stands, exactly.
TEST(PoseExtent, IsTheStillExtentWhenNothingMoves) {
    FixtureJoint still{"still", "", {0, 0, 0}, {0, 0, 0}, {}, {}};
    ReadText read(modelOf({followingJoint(squareMesh(0, 0, 0, 2, 0), 0)}, {still}, 30), true);
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ModelExtent rest = computeExtent(read.model);
    ModelExtent extent = extentOverAnimation(read.model, animation, rest);
    EXPECT_EQ(extent.centre.x, rest.centre.x);
    EXPECT_EQ(extent.centre.y, rest.centre.y);
    EXPECT_EQ(extent.radius, rest.radius);
    releaseAnimation(animation);
}
