// A mesh's triangles drawn from client arrays: the first frame of a model, before its list is
// recorded, and a picture's one frame, which records none.
#include "triangle_arrays.h"

#include "../model/normals.h"

#include <GL/gl.h>
#include <algorithm>
#include <vector>

namespace {

// The copies of a slice stay small whatever the mesh's size; the GL has taken a slice's values
// when its draw returns, so the next slice reuses them.
constexpr unsigned kSliceTriangles = 16384;

void pointArrays(const Vector3* vertices, const Vector3* normals, const TexCoord* texCoords) {
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glNormalPointer(GL_FLOAT, 0, normals);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
}

void drawIndexed(const Mesh& mesh) {
    static_assert(sizeof(Triangle) == 3 * sizeof(GLuint), "a triangle is three indices");
    pointArrays(mesh.vertices, mesh.vertexNormals, mesh.texCoords);
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.triangleCount * 3), GL_UNSIGNED_INT, mesh.triangles);
}

struct CornerSlice {
    std::vector<Vector3> vertices, normals;
    std::vector<TexCoord> texCoords;
};

void fillSlice(const Mesh& mesh, unsigned first, unsigned count, CornerSlice& slice) {
    size_t corners = size_t(count) * 3;
    slice.vertices.resize(corners);
    slice.normals.resize(corners);
    slice.texCoords.resize(corners);
    for (unsigned t = 0; t < count; ++t)
        for (int c = 0; c < 3; ++c) {
            size_t corner = size_t(t) * 3 + c;
            int k = mesh.triangles[first + t].corners[c];
            slice.vertices[corner] = mesh.vertices[k];
            slice.normals[corner] = cornerNormal(mesh, first + t, c);
            slice.texCoords[corner] = mesh.texCoords[k];
        }
}

void drawCopied(const Mesh& mesh) {
    CornerSlice slice;
    for (unsigned first = 0; first < mesh.triangleCount; first += kSliceTriangles) {
        unsigned count = std::min(kSliceTriangles, mesh.triangleCount - first);
        fillSlice(mesh, first, count, slice);
        pointArrays(slice.vertices.data(), slice.normals.data(), slice.texCoords.data());
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(count * 3));
    }
}

} // namespace

void drawTriangleArrays(const Mesh& mesh) {
    if (mesh.triangleCount == 0) return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    if (mesh.cornerNormals)
        drawCopied(mesh);
    else
        drawIndexed(mesh);
    glPopClientAttrib();
}
