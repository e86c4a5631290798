// A view fitted tightly to a model's vertices at a picture's own turn and perspective: where the
// camera looks and from how far, so that the model's projected extent spans the picture's side
// less a margin, centred. Plain arithmetic on points; it knows no GL.
#pragma once

#include "../model/model.h"

#include <vector>

// The view to fit: its turn (yaw about the vertical axis, then pitch about the horizontal one, as
// the frame applies them), the pose drawn, the perspective's field of view, the share of the
// half-side the extent may span (0.94 leaves a 3 % margin on each side), and the near plane's
// depth as a share of the camera's distance, which no vertex may come in front of.
struct FitView {
    float yawDeg;
    float pitchDeg;
    float frame;
    double fieldOfViewDeg;
    double fill;
    double nearShare;
};

// The point the view turns about and the camera's distance from it; a distance of 0 when the
// vertices cannot be fitted (none, a single point, or not finite).
struct FittedView {
    Vector3 centre;
    double distance;
};

// The vertices turned into the view once, about `origin`, and the four bounds of the tight
// frustum, updated as each vertex comes.
struct ViewFit {
    FitView view;
    Vector3 origin;
    double turn[3][3];
    double slope;
    double right, left, top, bottom, nearest;
    std::vector<Vector3> turned;
};

ViewFit beginViewFit(const FitView& view, const Vector3& origin);
void addFitPoint(ViewFit& fit, const Vector3& point);
FittedView finishViewFit(const ViewFit& fit);
// The bounds moved out to hold the point, which is returned turned and not kept.
Vector3 boundFitPoint(ViewFit& fit, const Vector3& point);
// The view turned to another yaw, the bounds kept: for a fit over several views.
void turnViewFit(ViewFit& fit, float yawDeg);

// The points turned so far thinned to those that can bound the view: the corners of their
// outline seen from the side (depth against across) and from above (depth against up). Seen
// through any frustum in front of them, the points that lie farthest out on either axis are among
// those corners, so a fit over many poses keeps few points and fits as if it kept them all.
void keepOutlinePoints(ViewFit& fit);

// The fit of a whole turn about the vertical axis, whose views the fit's bounds hold: the view
// turns about the origin's vertical line, so every view is centred across on it, and the centre
// moves along that line alone, as far as the box of the points' heights from `low` to `high`
// allows, to leave as much room above the extent as below it.
FittedView finishTurnFit(const ViewFit& fit, float low, float high);
