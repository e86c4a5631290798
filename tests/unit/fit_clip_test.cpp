// The view fitted once to every picture of a clip: over every pose an animation plays, it is the
// fit of all those poses' vertices kept at once; over a turn, every view holds the model within
// the wanted share of the picture, and the widest reaches it.
#include "../../draw/draw.h"
#include "moving_fixtures.h"
#include "read_text.h"
#include "seen_in_view.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double kFill = 0.94, kNearShare = 1 / 25.5, kFieldOfView = 45;
constexpr unsigned kTurnViews = 72;
constexpr double kTurnStepDeg = 5;

FitView clipView(float yawDeg, float pitchDeg, float frame) {
    return FitView{.yawDeg = yawDeg,
                   .pitchDeg = pitchDeg,
                   .frame = frame,
                   .fieldOfViewDeg = kFieldOfView,
                   .fill = kFill,
                   .nearShare = kNearShare};
}

// A model read whole, its moving meshes taken out and its extent over its poses, as the load does.
struct MovingModel {
    ReadText read;
    Animation animation{};
    ModelExtent extent{};
    explicit MovingModel(const std::string& text) : read(text, true) {
        Report report;
        takeAnimation(read.model, animation, report);
        extent = extentOverAnimation(read.model, animation, computeExtent(read.model));
    }
    ~MovingModel() { releaseAnimation(animation); }
};

std::vector<Vector3> posedAt(MovingModel& m, float frame) {
    std::vector<Vector3> points;
    forEachStillVertex(m.read.model, [&](const Vector3& v) { points.push_back(v); });
    if (m.animation.meshCount > 0) poseAnimation(m.animation, frame);
    forEachPosedVertex(m.animation, [&](const Vector3& v) { points.push_back(v); });
    return points;
}

std::string stillSquares() {
    return modelOf({squareMesh(0, 0, 0, 2, 0), squareMesh(5, 1, -2, 1, 0)}, {}, 1);
}

} // namespace

TEST(FitClip, OverThePosesPlayedIsTheFitOfTheirVerticesAllKept) {
    struct Case {
        const char* name;
        std::string text;
        unsigned first, last, frames; // the frames asked for (0 for all), and the file's
        float yaw, pitch;
    } cases[] = {
        {"an arm that swings", swingingArm(), 0, 0, 30, 0, 0},
        {"an arm that swings, from above", swingingArm(), 0, 0, 30, 30, 50},
        {"legs that walk, part of the way", walkingLegs(), 5, 12, 30, -40, 15},
        {"legs that walk", walkingLegs(), 0, 0, 30, 90, 10},
        {"wings that flap", flappingWings(), 0, 0, 20, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovingModel m(c.text);
        ASSERT_GT(m.animation.meshCount, 0u);
        FitView view = clipView(c.yaw, c.pitch, 1);
        FitSpan span{.clip = true,
                     .firstFrame = c.first,
                     .lastFrame = c.last,
                     .turnViews = kTurnViews,
                     .turnStepDeg = kTurnStepDeg};
        FittedView clip = fitClipView(m.read.model, m.animation, m.extent.centre, view, span);
        std::vector<Vector3> poses =
            everyPose(m.read.model, m.animation, c.last ? c.last : c.frames, c.first ? c.first : 1);
        ViewFit whole = beginViewFit(view, m.extent.centre);
        for (const Vector3& p : poses)
            addFitPoint(whole, p);
        FittedView all = finishViewFit(whole);
        ASSERT_GT(all.distance, 0);
        EXPECT_NEAR(clip.distance, all.distance, 1e-9 * all.distance);
        EXPECT_NEAR(clip.centre.x, all.centre.x, 1e-6 * all.distance);
        EXPECT_NEAR(clip.centre.y, all.centre.y, 1e-6 * all.distance);
        EXPECT_NEAR(clip.centre.z, all.centre.z, 1e-6 * all.distance);
    }
}

// A model that does not play, or one held at a pose, turns: in each of the 72 views every vertex
// lies within the wanted share and in front of the near plane, and in the widest view it reaches
// that share exactly.
TEST(FitClip, OverATurnHoldsEveryViewAndReachesTheShareAtItsWidest) {
    struct Case {
        const char* name;
        std::string text;
        bool held;
        float frame, yaw, pitch;
    } cases[] = {
        {"still squares", stillSquares(), false, 1, 0, 0},
        {"still squares, from above", stillSquares(), false, 1, 10, 35},
        {"still squares, from below", stillSquares(), false, 1, 0, -60},
        {"wings held mid-beat", flappingWings(), true, 5, 0, 20},
        {"legs held, straight down", walkingLegs(), true, 9, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovingModel m(c.text);
        FitView view = clipView(c.yaw, c.pitch, c.frame);
        FitSpan span{
            .clip = true, .held = c.held, .turnViews = kTurnViews, .turnStepDeg = kTurnStepDeg};
        FittedView turn = fitClipView(m.read.model, m.animation, m.extent.centre, view, span);
        ASSERT_GT(turn.distance, 0);
        std::vector<Vector3> points = posedAt(m, c.frame);
        double widest = 0, nearest = 1e30;
        for (unsigned n = 0; n < kTurnViews; ++n)
            for (const Vector3& p : points) {
                Seen s = seenAt(p, turn, c.yaw + kTurnStepDeg * n, c.pitch);
                widest = std::max({widest, std::fabs(s.x), std::fabs(s.y)});
                nearest = std::min(nearest, s.depth);
            }
        EXPECT_NEAR(widest, kFill, 1e-5);
        EXPECT_GT(nearest, 2 * kNearShare * turn.distance * (1 - 1e-6));
    }
}
