// The view fitted once to every picture of a clip, taken in the load before the records are
// released: over every pose an animation plays, at the clip's view, or over every view of a turn.
#include "draw.h"

#include <algorithm>

namespace {

// Each pose's points are thinned as they come, so that what is kept stays a few outlines'
// worth however many frames the clip plays.
FittedView fitOverPoses(const Model& model, Animation& animation, const Vector3& origin,
                        const FitView& view, const FitSpan& span) {
    ViewFit fit = beginViewFit(view, origin);
    forEachStillVertex(model, [&](const Vector3& v) { addFitPoint(fit, v); });
    keepOutlinePoints(fit);
    unsigned last = span.lastFrame != 0 ? span.lastFrame : animation.frameCount;
    PosedFrames frames =
        posedFrames(animation, std::max(span.firstFrame, 1u), std::min(last, animation.frameCount));
    for (unsigned i = 0; i < frames.count; ++i) {
        posePlaces(animation, posedFrame(frames, i));
        forEachPosedVertex(animation, [&](const Vector3& v) { addFitPoint(fit, v); });
        keepOutlinePoints(fit);
    }
    return finishViewFit(fit);
}

// The model turns about the vertical line through the middle of its box as posed: each view of
// the turn is the clip's own view at its yaw. The pose is the one every picture draws, so none of
// them poses again.
FittedView fitOverTurn(const Model& model, Animation& animation, const FitView& view,
                       const FitSpan& span) {
    if (posesPoints(animation)) poseAnimation(animation, view.frame);
    ExtentBox box = emptyBox();
    auto include = [&](const Vector3& v) { includePoint(box, v); };
    forEachStillVertex(model, include);
    forEachPosedVertex(animation, include);
    ViewFit fit = beginViewFit(view, boxCentre(box));
    auto bound = [&](const Vector3& v) { boundFitPoint(fit, v); };
    for (unsigned n = 0; n < span.turnViews; ++n) {
        turnViewFit(fit, float(double(view.yawDeg) + span.turnStepDeg * n));
        forEachStillVertex(model, bound);
        forEachPosedVertex(animation, bound);
    }
    return finishTurnFit(fit, box.low.y, box.high.y);
}

} // namespace

FittedView fitClipView(const Model& model, Animation& animation, const Vector3& origin,
                       const FitView& view, const FitSpan& span) {
    if (!span.held && hasFramesToPlay(animation))
        return fitOverPoses(model, animation, origin, view, span);
    return fitOverTurn(model, animation, view, span);
}
