/*
 * Sums face normals at each vertex, then scales to length 1; larger triangles weigh more, as the
 * cross product grows with area.
 */
#include "shape.h"

std::vector<Vec> smoothNormals(const Mesh& mesh) {
    std::vector<Vec> normals(mesh.vertices.size(), Vec{0, 0, 0});
    for (const auto& t : mesh.triangles) {
        Vec n = cross(mesh.vertices[t[1]].position - mesh.vertices[t[0]].position,
                      mesh.vertices[t[2]].position - mesh.vertices[t[0]].position);
        for (int c : t)
            normals[c] = normals[c] + n;
    }
    for (Vec& n : normals)
        n = unit(n);
    return normals;
}
