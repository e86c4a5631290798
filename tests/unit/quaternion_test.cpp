// The turns' arithmetic on quaternions worked out by hand: their product, their unit length and
// the short way round, which the poses and the glTF writer share.
#include "../../animation/animation.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kHalf = std::sqrt(0.5);

void expectNear(const Quaternion& q, const Quaternion& expected, double within = 1e-12) {
    EXPECT_NEAR(q.w, expected.w, within);
    EXPECT_NEAR(q.x, expected.x, within);
    EXPECT_NEAR(q.y, expected.y, within);
    EXPECT_NEAR(q.z, expected.z, within);
}

Quaternion aboutZ(double angle) {
    return quaternionOf(Vector3{0, 0, float(angle)});
}

} // namespace

TEST(Quaternion, TheProductTurnsByTheRightHandThenTheLeft) {
    struct Case {
        const char* what;
        Quaternion a, b, product;
    };
    const Case cases[] = {
        {"no turn either side", identityQuaternion(), identityQuaternion(), {1, 0, 0, 0}},
        {"no turn keeps the other",
         identityQuaternion(),
         {kHalf, kHalf, 0, 0},
         {kHalf, kHalf, 0, 0}},
        {"a quarter about z twice is a half",
         {kHalf, 0, 0, kHalf},
         {kHalf, 0, 0, kHalf},
         {0, 0, 0, 1}},
        // x then y is not y then x: i * j = k, j * i = -k.
        {"about y after about x", {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, -1}},
        {"about x after about y", {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectNear(quaternionProduct(c.a, c.b), c.product);
    }
    // The angles are a file's floats, so the turns agree to a float's precision.
    expectNear(quaternionProduct(aboutZ(kPi / 2), aboutZ(kPi / 4)), aboutZ(3 * kPi / 4), 1e-7);
}

TEST(Quaternion, NormalisingGivesUnitLengthAndNoTurnForNoLength) {
    struct Case {
        const char* what;
        Quaternion q, unit;
    };
    const Case cases[] = {
        {"already unit", {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"scaled up", {0, 3, 4, 0}, {0, 0.6, 0.8, 0}},
        {"scaled down and negative", {-0.5, 0, 0, 0}, {-1, 0, 0, 0}},
        {"no length at all", {0, 0, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectNear(normalised(c.q), c.unit);
    }
    // A turn that is not a number is not made into one: the poses draw what the keys give.
    EXPECT_TRUE(std::isnan(normalised(Quaternion{NAN, 0, 0, 0}).w));
}

TEST(Quaternion, TheShorterArcTakesTheSideOfTheOneNear) {
    struct Case {
        const char* what;
        Quaternion q, near, taken;
    };
    const Case cases[] = {
        {"same side kept", {kHalf, 0, 0, kHalf}, {1, 0, 0, 0}, {kHalf, 0, 0, kHalf}},
        {"other side flipped", {-kHalf, 0, 0, -kHalf}, {1, 0, 0, 0}, {kHalf, 0, 0, kHalf}},
        {"at right angles kept", {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {"opposite flipped", {-1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Quaternion taken = onShorterArc(c.q, c.near);
        expectNear(taken, c.taken);
        EXPECT_GE(quaternionDot(taken, c.near), 0);
    }
}
