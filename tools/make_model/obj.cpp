/*
 * Writes meshes as one OBJ text, each as an object with its vertices, then normals, then faces.
 * One index serves for position, texture coordinate and normal, which holds because smoothNormals
 * returns one normal per vertex in the same order.
 */
#include "obj.h"

#include "save.h"

#include <cstdio>

namespace {

// Positions, texture coordinates and normals indexed alike, counted from `base` over the file.
std::string objMesh(const Mesh& mesh, size_t base) {
    std::string text = "o " + mesh.name + "\n";
    char line[256];
    for (const Vertex& v : mesh.vertices) {
        snprintf(line, sizeof line, "v %.6f %.6f %.6f\nvt %.6f %.6f\n", v.position.x, v.position.y,
                 v.position.z, v.u, v.v);
        text += line;
    }
    for (const Vec& n : smoothNormals(mesh)) {
        snprintf(line, sizeof line, "vn %.6f %.6f %.6f\n", n.x, n.y, n.z);
        text += line;
    }
    for (const auto& t : mesh.triangles) {
        size_t a = base + t[0], b = base + t[1], c = base + t[2];
        snprintf(line, sizeof line, "f %zu/%zu/%zu %zu/%zu/%zu %zu/%zu/%zu\n", a, a, a, b, b, b, c,
                 c, c);
        text += line;
    }
    return text;
}

} // namespace

void writeObj(const std::string& path, const std::vector<Mesh>& meshes) {
    std::string text;
    // OBJ indices start at 1 and run on across objects: after a first mesh of 260 vertices, the
    // second mesh's vertex 0 is 261.
    size_t base = 1;
    for (const Mesh& mesh : meshes) {
        text += objMesh(mesh, base);
        base += mesh.vertices.size();
    }
    save(path, text);
}
