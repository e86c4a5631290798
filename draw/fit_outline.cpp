// The points a fit has turned, thinned to the corners of their outline on each axis: the only
// ones that can lie farthest out in any view in front of them, so that a fit over many poses
// keeps few points.
#include "fit_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A point's place in the plane of depth (first) and one axis of the picture (second).
struct PlanePoint {
    double depth, across;
};

PlanePoint inPlane(const Vector3& q, int axis) {
    return PlanePoint{q.z, axis == 0 ? q.x : q.y};
}

// Positive when the path o, p, q turns left.
double turnOf(const PlanePoint& o, const PlanePoint& p, const PlanePoint& q) {
    return (p.depth - o.depth) * (q.across - o.across) -
           (p.across - o.across) * (q.depth - o.depth);
}

// Seen through a frustum, a point's place across the picture is (x - shift) / (distance - z),
// which is the same all along any line through the camera's point in this plane; so the farthest
// out lie at corners of the points' convex outline. Andrew's monotone chain finds them; points
// on an edge between two corners are left out, as they can reach no farther than the corners.
void markOutline(const std::vector<Vector3>& points, int axis, std::vector<char>& keep) {
    std::vector<unsigned> order(points.size());
    std::iota(order.begin(), order.end(), 0u);
    auto at = [&](unsigned i) { return inPlane(points[i], axis); };
    std::sort(order.begin(), order.end(), [&](unsigned a, unsigned b) {
        PlanePoint p = at(a), q = at(b);
        return p.depth < q.depth || (p.depth == q.depth && p.across < q.across);
    });
    std::vector<unsigned> chain(2 * order.size());
    size_t k = 0;
    auto extend = [&](unsigned i, size_t floor) {
        while (k >= floor && turnOf(at(chain[k - 2]), at(chain[k - 1]), at(i)) <= 0)
            --k;
        chain[k++] = i;
    };
    for (unsigned i : order)
        extend(i, 2);
    size_t lower = k + 1;
    for (size_t j = order.size() - 1; j-- > 0;)
        extend(order[j], lower);
    for (size_t j = 0; j < k; ++j)
        keep[chain[j]] = 1;
}

bool finite(const Vector3& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

} // namespace

// A point that is not finite is dropped: the bounds have met it already, and a fit that holds
// one is not made.
void keepOutlinePoints(ViewFit& fit) {
    std::vector<Vector3>& points = fit.turned;
    points.erase(
        std::remove_if(points.begin(), points.end(), [](const Vector3& q) { return !finite(q); }),
        points.end());
    if (points.size() < 4) return;
    std::vector<char> keep(points.size(), 0);
    markOutline(points, 0, keep);
    markOutline(points, 1, keep);
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) points[kept++] = points[i];
    points.resize(kept);
}
