// The view fitted to points: seen through the fitted view, the points' projected extent spans the
// wanted share of the picture along its longer axis, is centred along both, and stays in front of
// the near plane, whatever the turn; points that cannot be fitted say so.
#include "../../draw/fit_view.h"
#include "point_box.h"
#include "seen_in_view.h"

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
    ViewFit fit = beginViewFit(FitView{.yawDeg = yawDeg,
                                       .pitchDeg = pitchDeg,
                                       .frame = 1,
                                       .fieldOfViewDeg = kFieldOfView,
                                       .fill = kFill,
                                       .nearShare = kNearShare},
                               origin);
    for (const Vector3& p : points)
        addFitPoint(fit, p);
    return finishViewFit(fit);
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

// Thinned to their outline as they come, in batches as the poses of a clip come, points fit as
// they do kept whole: a cloud about an off-centre lump, seen from several turns.
TEST(FitView, FitsThinnedToItsOutlineAsWithEveryPoint) {
    std::vector<Vector3> cloud;
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) / 4294967296.0f - 0.5f; };
    for (int i = 0; i < 3000; ++i) {
        Vector3 p{next() * 8, next() * 3, next() * 5};
        if (i % 3 == 0) p = {p.x / 4 + 3, p.y * 2 + 1, p.z / 3 - 2};
        cloud.push_back(p);
    }
    const float views[][2] = {{0, 0}, {30, 20}, {-75, 60}, {140, -35}, {0, 90}};
    for (const auto& view : views) {
        SCOPED_TRACE(testing::Message() << "yaw " << view[0] << ", pitch " << view[1]);
        FitView fitView{.yawDeg = view[0],
                        .pitchDeg = view[1],
                        .frame = 1,
                        .fieldOfViewDeg = kFieldOfView,
                        .fill = kFill,
                        .nearShare = kNearShare};
        ViewFit thinned = beginViewFit(fitView, boxCentre(cloud));
        for (size_t i = 0; i < cloud.size(); ++i) {
            addFitPoint(thinned, cloud[i]);
            if (i % 500 == 499) keepOutlinePoints(thinned);
        }
        EXPECT_LT(thinned.turned.size(), cloud.size() / 10);
        FittedView few = finishViewFit(thinned);
        FittedView all = fitted(cloud, view[0], view[1], boxCentre(cloud));
        ASSERT_GT(all.distance, 0);
        EXPECT_NEAR(few.distance, all.distance, 1e-9 * all.distance);
        EXPECT_NEAR(few.centre.x, all.centre.x, 1e-6 * all.distance);
        EXPECT_NEAR(few.centre.y, all.centre.y, 1e-6 * all.distance);
        EXPECT_NEAR(few.centre.z, all.centre.z, 1e-6 * all.distance);
    }
}
