// The tight fit of a view to points. Seen from the camera, a vertex at (x, y) across and z towards
// the camera (about the fitted centre, at distance D) lies inside the wanted part of a square
// frustum, whose half-side has the slope k = fill * tan(field / 2), when
//     x + k z <= dx + k D   and   x - k z >= dx - k D,
// dx being how far the centre moves across. Both are linear in dx and D, so the tightest D and
// its dx come from two bounds taken as the vertices pass, each vertex turned once:
//     D = (max(x + k z) - min(x - k z)) / 2k,   dx = (max(x + k z) + min(x - k z)) / 2,
// and alike for y. The larger D of the two axes spans its axis exactly; the other axis has room
// to spare, and is centred by a few Newton steps over the turned points.
#include "fit_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kCentringSteps = 32;

// The view's turn: pitch . yaw, as glRotatef builds them (yaw about y, then pitch about x).
void viewTurn(float yawDeg, float pitchDeg, double turn[3][3]) {
    double a = yawDeg * kPi / 180, b = pitchDeg * kPi / 180;
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double rows[3][3] = {{ca, 0, sa}, {sb * sa, cb, -sb * ca}, {-cb * sa, sb, cb * ca}};
    std::copy(&rows[0][0], &rows[0][0] + 9, &turn[0][0]);
}

// The projected extremes of one axis (0 across, 1 up) with the centre moved by `shift`, in units
// of the frustum's slope, and the weight 1 / depth of the vertex that gives each.
struct AxisBounds {
    double high, low, highWeight, lowWeight;
};

AxisBounds axisBounds(const std::vector<Vector3>& turned, int axis, double distance, double shift) {
    AxisBounds bounds{-std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::infinity(), 0, 0};
    for (const Vector3& q : turned) {
        double weight = 1 / (distance - q.z);
        double projected = ((axis == 0 ? q.x : q.y) - shift) * weight;
        if (projected > bounds.high) bounds = {projected, bounds.low, weight, bounds.lowWeight};
        if (projected < bounds.low) bounds = {bounds.high, projected, bounds.highWeight, weight};
    }
    return bounds;
}

// The shift that leaves as much room above the extent as below it: high + low = 0, which falls
// as the shift grows. Newton steps from the tight axis's own centre, kept within the bracket the
// signs have shown; the tight axis is centred already and takes one pass.
double centredShift(const ViewFit& fit, int axis, double distance, double shift) {
    double below = -std::numeric_limits<double>::infinity();
    double above = std::numeric_limits<double>::infinity();
    double tolerance = 1e-7 * fit.slope;
    for (int step = 0; step < kCentringSteps; ++step) {
        AxisBounds b = axisBounds(fit.turned, axis, distance, shift);
        double imbalance = b.high + b.low;
        if (!(std::fabs(imbalance) > tolerance)) break;
        (imbalance > 0 ? below : above) = shift;
        double next = shift + imbalance / (b.highWeight + b.lowWeight);
        shift = next > below && next < above ? next : (below + above) / 2;
    }
    return shift;
}

} // namespace

ViewFit beginViewFit(const FitView& view, const Vector3& origin) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    ViewFit fit{view, origin, {}, 0, -kInfinity, kInfinity, -kInfinity, kInfinity, -kInfinity, {}};
    viewTurn(view.yawDeg, view.pitchDeg, fit.turn);
    fit.slope = view.fill * std::tan(view.fieldOfViewDeg / 2 * kPi / 180);
    return fit;
}

void turnViewFit(ViewFit& fit, float yawDeg) {
    fit.view.yawDeg = yawDeg;
    viewTurn(fit.view.yawDeg, fit.view.pitchDeg, fit.turn);
}

Vector3 boundFitPoint(ViewFit& fit, const Vector3& point) {
    double p[3] = {double(point.x) - fit.origin.x, double(point.y) - fit.origin.y,
                   double(point.z) - fit.origin.z};
    double q[3];
    for (int r = 0; r < 3; ++r)
        q[r] = fit.turn[r][0] * p[0] + fit.turn[r][1] * p[1] + fit.turn[r][2] * p[2];
    double k = fit.slope;
    fit.right = std::max(fit.right, q[0] + k * q[2]);
    fit.left = std::min(fit.left, q[0] - k * q[2]);
    fit.top = std::max(fit.top, q[1] + k * q[2]);
    fit.bottom = std::min(fit.bottom, q[1] - k * q[2]);
    fit.nearest = std::max(fit.nearest, q[2]);
    return Vector3{float(q[0]), float(q[1]), float(q[2])};
}

void addFitPoint(ViewFit& fit, const Vector3& point) {
    fit.turned.push_back(boundFitPoint(fit, point));
}

// The nearest vertex is kept at twice the near plane's depth at least, which only a model far
// deeper than it is wide, seen end on, needs: it is then drawn whole, and smaller.
FittedView finishViewFit(const ViewFit& fit) {
    FittedView none{fit.origin, 0};
    if (fit.turned.empty()) return none;
    double k = fit.slope;
    double distance = std::max({(fit.right - fit.left) / (2 * k), (fit.top - fit.bottom) / (2 * k),
                                fit.nearest / (1 - 2 * fit.view.nearShare)});
    if (!(distance > 0) || !std::isfinite(distance)) return none;
    double across = centredShift(fit, 0, distance, (fit.right + fit.left) / 2);
    double up = centredShift(fit, 1, distance, (fit.top + fit.bottom) / 2);
    // Back from the view into the model's space: the turn's transpose.
    Vector3 centre{float(fit.origin.x + fit.turn[0][0] * across + fit.turn[1][0] * up),
                   float(fit.origin.y + fit.turn[0][1] * across + fit.turn[1][1] * up),
                   float(fit.origin.z + fit.turn[0][2] * across + fit.turn[1][2] * up)};
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z))
        return none;
    return FittedView{centre, distance};
}
