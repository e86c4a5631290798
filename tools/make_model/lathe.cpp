/*
 * Builds a mesh by turning a profile about an axis: first a ring of vertices for each profile
 * point, then two triangles for each cell between neighbouring rings. Winding is settled per
 * triangle against an inside point, so a profile may run either way along the axis. It needs at
 * least two points, as v is divided by their count less one.
 */
#include "lathe.h"

#include <utility>

namespace {

void addRings(Mesh& mesh, Vec origin, Vec axis, const Profile& profile, int segments) {
    // The helper direction must not be parallel to the axis, or the cross product vanishes and the
    // rings collapse; an axis along y therefore takes x.
    Vec side = unit(cross(axis, std::fabs(axis.y) < 0.9 ? Vec{0, 1, 0} : Vec{1, 0, 0}));
    Vec up = cross(axis, side);
    for (size_t k = 0; k < profile.size(); ++k)
        for (int s = 0; s <= segments; ++s) {
            // The last vertex of a ring repeats the first position with u 1 instead of 0, so the
            // texture does not run backwards across the seam.
            double angle = 2 * M_PI * s / segments;
            Vec radial = std::cos(angle) * side + std::sin(angle) * up;
            Vec p = origin + profile[k][1] * axis + profile[k][0] * radial;
            mesh.vertices.push_back(
                {p, double(s) / segments, double(k) / (profile.size() - 1), -1});
        }
}

Vec insidePoint(Vec origin, Vec axis, const Profile& profile) {
    double middle = 0;
    for (const auto& point : profile)
        middle += point[1] / profile.size();
    return origin + middle * axis;
}

// The shapes are convex, so a triangle faces outward when it faces away from a point inside; the
// slivers at a pole, where a ring shrinks to a point, are left out.
void addOutwardTriangle(Mesh& mesh, Vec inside, int a, int b, int c) {
    Vec pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
        pc = mesh.vertices[c].position;
    Vec n = cross(pb - pa, pc - pa);
    // n is twice the triangle's area in length, so this compares a squared value.
    if (dot(n, n) < 1e-12) return;
    if (dot(n, (1.0 / 3) * (pa + pb + pc) - inside) < 0) std::swap(b, c);
    mesh.triangles.push_back({a, b, c});
}

} // namespace

Mesh lathe(const std::string& name, int material, Vec origin, Vec axis, const Profile& profile,
           int segments) {
    // Radii and distances are multiplied by this axis and its cross products, so it must have
    // length 1.
    axis = unit(axis);
    Mesh mesh{name, material, {}, {}};
    addRings(mesh, origin, axis, profile, segments);
    Vec inside = insidePoint(origin, axis, profile);
    // A ring holds segments + 1 vertices: with 64 segments, ring 1 starts at index 65.
    auto at = [&](size_t k, int s) { return int(k * (segments + 1) + s); };
    for (size_t k = 0; k + 1 < profile.size(); ++k)
        for (int s = 0; s < segments; ++s) {
            addOutwardTriangle(mesh, inside, at(k, s), at(k, s + 1), at(k + 1, s + 1));
            addOutwardTriangle(mesh, inside, at(k, s), at(k + 1, s + 1), at(k + 1, s));
        }
    return mesh;
}
