// The groups of a binary file, which are its meshes. A group names the model's triangles it
// holds; its vertices are the distinct (vertex, s, t) triples those triangles use, in order of
// first use, and each corner keeps the triangle's own normal for it: the records of a text file
// whose corners name their normals.
#include "../normals.h"
#include "binary_sections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The mesh vertices made so far from each of the model's vertices, as a list per model vertex
// through `next`: first[v] is the latest, -1 for none. Shared by the groups, and cleared after
// each for only the vertices it used, so a group costs its own corners and no more.
struct VertexSplits {
    std::vector<int> first;
    std::vector<int> next;
};

bool sameTexCoord(const TexCoord& a, const TexCoord& b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

bool cornersInModel(const BinaryTriangle& triangle, const BinaryGeometry& geometry) {
    for (unsigned vertex : triangle.vertices)
        if (vertex >= geometry.vertices.size()) return false;
    return true;
}

// The mesh vertex of a corner: the one already made from its model vertex with the same texture
// coordinates, or a new one.
int meshVertex(Mesh& mesh, VertexSplits& splits, const BinaryGeometry& geometry, unsigned vertex,
               const TexCoord& texCoord, std::vector<unsigned>& sources) {
    for (int k = splits.first[vertex]; k >= 0; k = splits.next[k])
        if (sameTexCoord(mesh.texCoords[k], texCoord)) return k;
    int k = int(mesh.vertexCount++);
    mesh.vertices[k] = geometry.vertices[vertex].position;
    mesh.texCoords[k] = texCoord;
    mesh.vertexJoints[k] = geometry.vertices[vertex].joint;
    sources.push_back(vertex);
    splits.next[k] = splits.first[vertex];
    splits.first[vertex] = k;
    return k;
}

// Triangle t of the mesh, from the model's triangle: its corners, and their normals 3t to 3t + 2.
void addTriangle(Mesh& mesh, VertexSplits& splits, const BinaryGeometry& geometry,
                 const BinaryTriangle& triangle, std::vector<unsigned>& sources) {
    unsigned t = mesh.triangleCount++;
    for (int c = 0; c < 3; ++c) {
        mesh.triangles[t].corners[c] = meshVertex(mesh, splits, geometry, triangle.vertices[c],
                                                  triangle.texCoords[c], sources);
        mesh.normals[3 * t + c] = triangle.normals[c];
        mesh.cornerNormals[t].normals[c] = int(3 * t + c);
    }
}

// Room for every corner to make a vertex of its own; what the mesh does not use is given back
// once its triangles are in.
bool allocateMesh(Mesh& mesh, unsigned triangles, VertexSplits& splits) {
    unsigned corners = 3 * triangles, vertices = corners, texCoords = corners, joints = corners,
             cornerNormals = triangles;
    mesh.normalCount = corners;
    mesh.triangles = allocArray<Triangle>(triangles);
    mesh.cornerNormals = allocArray<CornerNormals>(cornerNormals);
    mesh.normals = allocArray<Vector3>(mesh.normalCount);
    mesh.vertices = allocArray<Vector3>(vertices);
    mesh.texCoords = allocArray<TexCoord>(texCoords);
    mesh.vertexJoints = allocArray<int>(joints);
    if (splits.next.size() < corners) splits.next.resize(corners);
    return triangles == 0 || (mesh.triangles && mesh.cornerNormals && mesh.normals &&
                              mesh.vertices && mesh.texCoords && mesh.vertexJoints);
}

template <typename T> void shrink(T*& array, unsigned count) {
    if (count == 0) {
        free(array);
        array = nullptr;
    } else if (T* smaller = static_cast<T*>(realloc(array, count * sizeof(T)))) {
        array = smaller;
    }
}

void clearSplits(VertexSplits& splits, const BinaryGeometry& geometry,
                 const std::vector<unsigned>& kept) {
    for (unsigned t : kept)
        for (unsigned vertex : geometry.triangles[t].vertices)
            splits.first[vertex] = -1;
}

// The mesh of a group whose triangle indices are `indices`: a triangle the model does not have,
// or whose corner names a vertex it does not have, is dropped with the text reader's line.
void buildMesh(Model& model, unsigned meshIndex, const BinaryGeometry& geometry,
               VertexSplits& splits, const unsigned char* indices, unsigned count,
               std::vector<unsigned>& sources, Report& report) {
    Mesh& mesh = model.meshes[meshIndex];
    std::vector<unsigned> kept;
    unsigned dropped = 0;
    for (unsigned i = 0; i < count; ++i) {
        unsigned t = unsigned(indices[2 * i] | indices[2 * i + 1] << 8);
        if (t < geometry.triangles.size() && cornersInModel(geometry.triangles[t], geometry))
            kept.push_back(t);
        else
            ++dropped;
    }
    if (allocateMesh(mesh, unsigned(kept.size()), splits))
        for (unsigned t : kept)
            addTriangle(mesh, splits, geometry, geometry.triangles[t], sources);
    else
        mesh.triangleCount = mesh.normalCount = 0;
    clearSplits(splits, geometry, kept);
    shrink(mesh.vertices, mesh.vertexCount);
    shrink(mesh.texCoords, mesh.vertexCount);
    shrink(mesh.vertexJoints, mesh.vertexCount);
    computeMeshNormals(model, meshIndex);
    reportMeshTriangles(meshIndex, dropped, report);
}

// Flags, a name, the triangle count and that many triangle indices, and the material index (-1
// for none).
bool readGroup(BinaryFile& file, Model& model, unsigned meshIndex, BinaryGeometry& geometry,
               VertexSplits& splits) {
    ByteCursor& c = file.cursor;
    constexpr size_t kNameBytes = 32;
    if (bytesLeft(c) < kGroupBytes) return false;
    get8(c);
    const unsigned char* name = takeBytes(c, kNameBytes);
    unsigned count = get16le(c);
    if (bytesLeft(c) < size_t(2) * count + 1) return false;
    model.meshes[meshIndex].name =
        copyName(reinterpret_cast<const char*>(name), fieldLength(name, kNameBytes));
    const unsigned char* indices = takeBytes(c, size_t(2) * count);
    model.meshes[meshIndex].materialIndex = int8_t(get8(c));
    geometry.meshSources.emplace_back();
    buildMesh(model, meshIndex, geometry, splits, indices, count, geometry.meshSources.back(),
              file.report);
    return true;
}

} // namespace

// A group cut short by the end of the file is not made a mesh.
bool readBinaryGroups(BinaryFile& file, BinaryGeometry& geometry, Model& model) {
    ByteCursor& c = file.cursor;
    unsigned count = get16le(c);
    if (c.overrun) return reportEndsEarly(file);
    model.meshCount = wholeRecords(file, count, kGroupBytes + 1);
    model.meshes = allocArray<Mesh>(model.meshCount);
    VertexSplits splits{std::vector<int>(geometry.vertices.size(), -1), {}};
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (!readGroup(file, model, i, geometry, splits)) {
            model.meshCount = i;
            c.at = c.end;
            return reportEndsEarly(file);
        }
    return model.meshCount == count || reportEndsEarly(file);
}
