// The view fitted once to a whole turn of the model about the vertical axis: one distance and one
// centre for every view of it, from the bounds of the tight frustum over all of them.
#include "fit_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// The centre moves by h up the vertical axis, which every view of the turn sees alike: (0, h cos
// pitch, h sin pitch) across, up and towards the camera. Each bound of the frustum is then linear
// in h and the distance D (k the frustum's slope, sb and cb the pitch's sine and cosine):
//     k D >= right - k sb h,          k D >= -left - k sb h,
//     k D >= top - (cb + k sb) h,     k D >= -bottom + (cb - k sb) h,
// and the top and bottom bounds meet where h = (top + bottom) / 2 cb, as the one view's fit
// centres its up axis. Seen from straight above or below, moving up the axis moves nothing across
// the picture, and the centre stays.
FittedView finishTurnFit(const ViewFit& fit, float low, float high) {
    FittedView none{fit.origin, 0};
    if (!(fit.nearest > -std::numeric_limits<double>::infinity())) return none;
    double k = fit.slope, pitch = fit.view.pitchDeg * kPi / 180;
    double cb = std::cos(pitch), sb = std::sin(pitch);
    double h = std::fabs(cb) > 1e-6 ? (fit.top + fit.bottom) / (2 * cb) : 0;
    if (low <= high) h = std::clamp(h, double(low) - fit.origin.y, double(high) - fit.origin.y);
    double distance =
        std::max({(fit.right - k * sb * h) / k, (-fit.left - k * sb * h) / k,
                  (fit.top - (cb + k * sb) * h) / k, (-fit.bottom + (cb - k * sb) * h) / k,
                  (fit.nearest - sb * h) / (1 - 2 * fit.view.nearShare)});
    if (!(distance > 0) || !std::isfinite(distance)) return none;
    Vector3 centre{fit.origin.x, float(fit.origin.y + h), fit.origin.z};
    if (!std::isfinite(centre.y)) return none;
    return FittedView{centre, distance};
}
