// Smooth normals: a unit normal per triangle, then per vertex the normalised mean of the face
// normals of the triangles that use it.
#include "normals.h"

#include "reading.h"

#include <cmath>
#include <cstdlib>

void normalize(Vector3& v) {
    double squares = double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z;
    float length = float(std::sqrt(squares));
    if (length == 0.0f) return;
    v.x /= length;
    v.y /= length;
    v.z /= length;
}

void crossProduct(const Vector3& a, const Vector3& b, Vector3& out) {
    out.x = float(double(a.y) * b.z - double(a.z) * b.y);
    out.y = float(double(a.z) * b.x - double(a.x) * b.z);
    out.z = float(double(a.x) * b.y - double(a.y) * b.x);
}

// (p0 - p1) x (p1 - p2) points towards a viewer who sees the corners counter-clockwise.
void computeFaceNormals(Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        const int* corner = mesh.triangles[t].corners;
        const Vector3& p0 = mesh.vertices[corner[0]];
        const Vector3& p1 = mesh.vertices[corner[1]];
        const Vector3& p2 = mesh.vertices[corner[2]];
        Vector3 e1{p0.x - p1.x, p0.y - p1.y, p0.z - p1.z};
        Vector3 e2{p1.x - p2.x, p1.y - p2.y, p1.z - p2.z};
        Vector3 n;
        crossProduct(e1, e2, n);
        normalize(n);
        mesh.faceNormals[t] = n;
    }
}

namespace {

void addFaceNormal(Vector3& sum, unsigned& uses, const Vector3& faceNormal) {
    sum.x = faceNormal.x + sum.x;
    sum.y = faceNormal.y + sum.y;
    sum.z = faceNormal.z + sum.z;
    ++uses;
}

} // namespace

// One pass over the triangles in order, adding each face normal once to each of its distinct
// corners, gives every vertex the very additions, in the very order, that scanning all triangles
// for each vertex would: the same bits, in time linear in the mesh instead of vertices x triangles.
// A vertex that no triangle uses keeps the zero normal.
void computeVertexNormals(Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    for (unsigned i = 0; i < mesh.vertexCount; ++i)
        mesh.vertexNormals[i] = Vector3{0, 0, 0};
    unsigned* uses = static_cast<unsigned*>(calloc(mesh.vertexCount, sizeof(unsigned)));
    if (!uses) return;
    for (unsigned t = 0; t < mesh.triangleCount; ++t) {
        const int* c = mesh.triangles[t].corners;
        const Vector3& faceNormal = mesh.faceNormals[t];
        addFaceNormal(mesh.vertexNormals[c[0]], uses[c[0]], faceNormal);
        if (c[1] != c[0]) addFaceNormal(mesh.vertexNormals[c[1]], uses[c[1]], faceNormal);
        if (c[2] != c[0] && c[2] != c[1])
            addFaceNormal(mesh.vertexNormals[c[2]], uses[c[2]], faceNormal);
    }
    for (unsigned i = 0; i < mesh.vertexCount; ++i) {
        if (uses[i] == 0) continue;
        Vector3& n = mesh.vertexNormals[i];
        double count = uses[i];
        n = Vector3{float(n.x / count), float(n.y / count), float(n.z / count)};
        normalize(n);
    }
    free(uses);
}

namespace {

// What normalize makes of a normal that is zero or not finite is no direction at all.
bool isDirection(const Vector3& n) {
    return std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z) &&
           (n.x != 0 || n.y != 0 || n.z != 0);
}

} // namespace

void checkCornerNormals(Mesh& mesh) {
    if (!mesh.cornerNormals) return;
    bool* usable = static_cast<bool*>(calloc(mesh.normalCount ? mesh.normalCount : 1, 1));
    for (unsigned n = 0; n < mesh.normalCount; ++n) {
        normalize(mesh.normals[n]);
        if (usable) usable[n] = isDirection(mesh.normals[n]);
    }
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        for (int& index : mesh.cornerNormals[t].normals)
            if (!usable || index < 0 || unsigned(index) >= mesh.normalCount || !usable[index])
                index = -1;
    free(usable);
}

// A normal array the memory cannot hold leaves the mesh without triangles (or vertices), so
// nothing indexes past what was allocated.
void computeMeshNormals(Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    unsigned triangles = mesh.triangleCount, vertices = mesh.vertexCount;
    mesh.faceNormals = allocArray<Vector3>(triangles);
    mesh.vertexNormals = allocArray<Vector3>(vertices);
    if (triangles < mesh.triangleCount) mesh.triangleCount = 0;
    if (vertices < mesh.vertexCount) mesh.vertexCount = mesh.triangleCount = 0;
    computeFaceNormals(model, meshIndex);
    computeVertexNormals(model, meshIndex);
    checkCornerNormals(model.meshes[meshIndex]);
}

const Vector3& cornerNormal(const Mesh& mesh, unsigned triangle, int corner) {
    int k = mesh.triangles[triangle].corners[corner];
    if (!mesh.cornerNormals) return mesh.vertexNormals[k];
    int n = mesh.cornerNormals[triangle].normals[corner];
    return n >= 0 ? mesh.normals[n] : mesh.vertexNormals[k];
}
