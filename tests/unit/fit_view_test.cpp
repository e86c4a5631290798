// The view fitted to points: seen through the fitted view, the points' projected extent spans the
// wanted share of the picture along its longer axis, is centred along both, and stays in front of
// the near plane, whatever the turn; points that cannot be fitted say so.
#include "../../draw/fit_view.h"
#include "point_box.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr double kFill = 0.94, kNearShare = 1 / 25.5, kFieldOfView = 45;

std::vector<Vector3> boxCorners(Vector3 low, Vector3 high) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    return corners;
}

FittedView fitted(const std::vector<Vector3>& points, float yawDeg, float pitchDeg,
                  Vector3 origin) {
    ViewFit fit =
        beginViewFit(FitView{yawDeg, pitchDeg, 1, kFieldOfView, kFill, kNearShare}, origin);
    for (const Vector3& p : points)
        addFitPoint(fit, p);
    return finishViewFit(fit);
}

// A point as the frame draws it with the fitted view, written out again from the turns: its
// place on the picture (-1 to 1 across and up) and its depth.
struct Seen {
    double x, y, depth;
};

Seen seenAt(const Vector3& p, const FittedView& view, double yawDeg, double pitchDeg) {
    double yaw = yawDeg * M_PI / 180, pitch = pitchDeg * M_PI / 180;
    double x = double(p.x) - view.centre.x, y = double(p.y) - view.centre.y,
           z = double(p.z) - view.centre.z;
    double x1 = x * std::cos(yaw) + z * std::sin(yaw), z1 = -x * std::sin(yaw) + z * std::cos(yaw);
    double y2 = y * std::cos(pitch) - z1 * std::sin(pitch);
    double depth = view.distance - (y * std::sin(pitch) + z1 * std::cos(pitch));
    double focal = 1 / std::tan(kFieldOfView / 2 * M_PI / 180);
    return {focal * x1 / depth, focal * y2 / depth, depth};
}

} // namespace

TEST(FitView, SpansTheWantedShareAlongTheLongerAxisCentredAndInFront) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        float yaw, pitch;
        bool deep; // so deep along the view that the near plane, not the span, sets the distance
    } cases[] = {
        {"a cube", boxCorners({-1, -1, -1}, {1, 1, 1}), 0, 0, false},
        {"a cube, three-quarter view", boxCorners({-1, -1, -1}, {1, 1, 1}), 30, 20, false},
        {"a long bar across", boxCorners({-10, -0.5f, -0.5f}, {10, 0.5f, 0.5f}), 0, 0, false},
        {"a long bar, turned", boxCorners({-10, -0.5f, -0.5f}, {10, 0.5f, 0.5f}), 37, -15, false},
        {"a long bar, end on", boxCorners({-10, -0.5f, -0.5f}, {10, 0.5f, 0.5f}), 90, 0, false},
        {"a tall pillar far away", boxCorners({4999, -3000, 1999}, {5001, -2980, 2001}), 0, 0,
         false},
        {"a flat floor from above", boxCorners({-5, 0, -5}, {5, 0, 5}), 0, 90, false},
        {"a flat floor, tipped", boxCorners({-5, 0, -5}, {5, 0, 5}), 45, 30, false},
        {"a needle end on", boxCorners({-0.01f, -0.01f, -50}, {0.01f, 0.01f, 50}), 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turned about the middle of the points' box, as the load turns a named model about its
        // extent's centre.
        FittedView view = fitted(c.points, c.yaw, c.pitch, boxCentre(c.points));
        ASSERT_GT(view.distance, 0);
        double right = -1e9, left = 1e9, top = -1e9, bottom = 1e9, nearest = 1e9;
        for (const Vector3& p : c.points) {
            Seen s = seenAt(p, view, c.yaw, c.pitch);
            right = std::max(right, s.x), left = std::min(left, s.x);
            top = std::max(top, s.y), bottom = std::min(bottom, s.y);
            nearest = std::min(nearest, s.depth);
        }
        double span = std::max(right - left, top - bottom) / 2;
        if (c.deep) {
            EXPECT_LT(span, kFill);
            EXPECT_NEAR(nearest, 2 * kNearShare * view.distance, 1e-4 * view.distance);
        } else {
            EXPECT_NEAR(span, kFill, 1e-5);
            EXPECT_GT(nearest, 2 * kNearShare * view.distance);
        }
        EXPECT_NEAR(right + left, 0, 1e-5);
        EXPECT_NEAR(top + bottom, 0, 1e-5);
    }
}

TEST(FitView, LeavesUnfittedWhatHasNoExtentOrIsNotFinite) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vector3> points;
    } cases[] = {
        {"no points", {}},
        {"a single point", {{3, 4, 5}}},
        {"an infinite corner", {{0, 0, 0}, {kInfinity, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 origin = c.points.empty() ? Vector3{0, 0, 0} : c.points[0];
        EXPECT_EQ(fitted(c.points, 30, 20, origin).distance, 0);
    }
}
