// Normal generation: the worked examples, and bit-for-bit agreement with the plain nested scan.
#include "../../model/normals.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// A mesh over caller-owned arrays.
struct TestMesh {
    // Members are initialised in the order declared here: vertices takes the positions before its
    // size is read, and faceNormals reads the size of corners before triangles moves them away.
    std::vector<Vector3> vertices, vertexNormals, faceNormals;
    std::vector<TexCoord> texCoords;
    std::vector<Triangle> triangles;
    // This points into the vectors above, and model points at it, so a copied TestMesh would still
    // refer to the original's arrays.
    Mesh mesh{};
    Model model{};

    TestMesh(std::vector<Vector3> positions, std::vector<Triangle> corners)
        : vertices(std::move(positions)), vertexNormals(vertices.size()),
          faceNormals(corners.size()), texCoords(vertices.size()), triangles(std::move(corners)) {
        // The values go in by position, so they must follow the order of Mesh's fields.
        mesh = Mesh{unsigned(vertices.size()),
                    vertices.data(),
                    vertexNormals.data(),
                    texCoords.data(),
                    nullptr,
                    unsigned(triangles.size()),
                    triangles.data(),
                    faceNormals.data(),
                    0,
                    false,
                    0,
                    nullptr,
                    nullptr,
                    nullptr,
                    nullptr};
        model = Model{};
        model.meshCount = 1;
        model.meshes = &mesh;
        // Face normals come first because the vertex normals are means of them.
        computeFaceNormals(model, 0);
        computeVertexNormals(model, 0);
    }
};

// The comparison is exact, with no tolerance, though 0 and -0 count as equal.
void expectVector(const Vector3& v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

// The scan as first designed: every vertex looks through every triangle in order.
std::vector<Vector3> nestedScanNormals(const TestMesh& t) {
    std::vector<Vector3> normals(t.vertices.size());
    for (size_t i = 0; i < t.vertices.size(); ++i) {
        float x = 0, y = 0, z = 0;
        int count = 0;
        for (size_t j = 0; j < t.triangles.size(); ++j) {
            const int* c = t.triangles[j].corners;
            // A triangle that names the vertex twice, such as {0, 0, 1} for vertex 0, still counts
            // once.
            if (c[0] == int(i) || c[1] == int(i) || c[2] == int(i)) {
                // Float sums depend on the order of adding, so the triangles are taken in index
                // order to make the bits comparable.
                x = t.faceNormals[j].x + x;
                y = t.faceNormals[j].y + y;
                z = t.faceNormals[j].z + z;
                ++count;
            }
        }
        // A vertex in no triangle keeps its zero normal and is never divided by a zero count.
        if (count == 0) continue;
        // The division is done in double and only then narrowed to float; dividing in another
        // precision could change the last bit.
        normals[i] =
            Vector3{float(x / double(count)), float(y / double(count)), float(z / double(count))};
        normalize(normals[i]);
    }
    return normals;
}

} // namespace

TEST(Normals, OneTriangleFacesItsCounterClockwiseViewer) {
    TestMesh t({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}}});
    expectVector(t.faceNormals[0], 0, 0, 1);
    for (const Vector3& n : t.vertexNormals)
        expectVector(n, 0, 0, 1);
}

TEST(Normals, TrianglesFoldedAlongAnEdgeShareTheMeanAtThatEdge) {
    // The second triangle runs the shared edge backwards, from 1 to 0, and so faces +y. At
    // vertices 0 and 1 the mean of (0, 0, 1) and (0, 1, 0) is (0, 0.5, 0.5), which normalizes to
    // 0.70710677 in y and z.
    TestMesh t({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{{0, 1, 2}}, {{1, 0, 3}}});
    expectVector(t.faceNormals[0], 0, 0, 1);
    expectVector(t.faceNormals[1], 0, 1, 0);
    expectVector(t.vertexNormals[0], 0, 0.70710677f, 0.70710677f);
    expectVector(t.vertexNormals[1], 0, 0.70710677f, 0.70710677f);
    expectVector(t.vertexNormals[2], 0, 0, 1);
    expectVector(t.vertexNormals[3], 0, 1, 0);
}

TEST(Normals, OppositeWindingsCancelToZero) {
    // The same three corners in reverse order face -z, so each vertex sums to zero and normalize
    // leaves it so.
    TestMesh t({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{0, 1, 2}}, {{0, 2, 1}}});
    expectVector(t.faceNormals[1], 0, 0, -1);
    for (const Vector3& n : t.vertexNormals)
        expectVector(n, 0, 0, 0);
}

TEST(Normals, DegenerateAndUnusedCornersGetZeroOrKeepTheirDirection) {
    // Vertex 0 is in the good triangle and in the flat {0, 0, 1}, so its mean is (0, 0, 0.5),
    // which scales back to unit length. Vertex 3 has only a flat triangle, and vertex 4 has none.
    TestMesh t({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {7, 7, 7}},
               {{{0, 1, 2}}, {{0, 0, 1}}, {{3, 3, 3}}});
    expectVector(t.faceNormals[1], 0, 0, 0);
    expectVector(t.vertexNormals[0], 0, 0, 1);
    expectVector(t.vertexNormals[1], 0, 0, 1);
    expectVector(t.vertexNormals[3], 0, 0, 0);
    expectVector(t.vertexNormals[4], 0, 0, 0);
}

TEST(Normals, NormalizeLeavesTheZeroVectorAndScalesOthersToUnitLength) {
    Vector3 zero{0, 0, 0}, v{3, 0, 4};
    normalize(zero);
    normalize(v);
    expectVector(zero, 0, 0, 0);
    expectVector(v, 0.6f, 0, 0.8f);
}

// Random meshes with few distinct positions, repeated corners and degenerate triangles.
TEST(Normals, OnePassGivesTheNestedScansBitsExactly) {
    // The fixed seed repeats the same meshes on each run, so a failing round can be reproduced.
    std::mt19937 random(20261222);
    for (int round = 0; round < 300; ++round) {
        // At least one vertex keeps the modulo below from dividing by zero; a mesh with no
        // triangles is allowed.
        int vertexCount = 1 + int(random() % 40), triangleCount = int(random() % 120);
        std::uniform_real_distribution<float> coordinate(-3, 3);
        std::vector<Vector3> positions(vertexCount);
        for (Vector3& p : positions)
            p = random() % 4 == 0
                    ? positions[0]
                    : Vector3{coordinate(random), coordinate(random), coordinate(random)};
        std::vector<Triangle> triangles(triangleCount);
        for (Triangle& t : triangles)
            for (int& c : t.corners)
                c = int(random() % vertexCount);
        TestMesh t(positions, triangles);
        // The scan reads the face normals t already computed, so this compares the vertex step
        // alone.
        std::vector<Vector3> expected = nestedScanNormals(t);
        // Comparing bytes is stricter than EXPECT_EQ on floats: it tells 0 from -0.
        ASSERT_EQ(
            0, memcmp(expected.data(), t.vertexNormals.data(), expected.size() * sizeof(Vector3)))
            << "round " << round;
    }
}
