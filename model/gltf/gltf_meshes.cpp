// The meshes of the nodes the file shows: each triangle primitive one mesh of its material, its
// vertices carried by its node's world transform (normals by its inverse transpose), strips and
// fans made triangles. A skinned vertex is carried instead to the rest pose by its heaviest
// joint, which it follows, and keeps all four of its joints and weights.
#include "../normals.h"
#include "gltf_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kPointsAndLines[] = "glTF points and lines left out (%u primitives): %s\n";
// The number in this message and the next is the mesh's index in the document, not in the model:
// several of the model's meshes may come of one document mesh.
constexpr char kBadPrimitive[] = "glTF mesh %d cannot be read (%s): %s\n";
constexpr char kIndexPast[] = "glTF mesh %d has an index past its %u vertices: %s\n";
constexpr char kDraco[] = "KHR_draco_mesh_compression";

// One mesh to be made, as indices into the document. A mesh that two shown nodes use gives two
// sets of these, so its vertices are stored twice, each time under its own node's transform.
struct Drawn {
    int node, mesh, primitive;
};

// A mode of -1 is tinygltf's value for a mode never set, and counts as triangles, which is glTF's
// default.
bool drawsTriangles(int mode) {
    return mode == -1 || mode == TINYGLTF_MODE_TRIANGLES || mode == TINYGLTF_MODE_TRIANGLE_STRIP ||
           mode == TINYGLTF_MODE_TRIANGLE_FAN;
}

// The accessor's index, or -1 where the primitive lacks the attribute; callers test for a negative
// before they read.
int attribute(const tinygltf::Primitive& primitive, const char* name) {
    auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? -1 : found->second;
}

// The primitives the shown nodes draw, in order; points and lines are counted and left out.
std::vector<Drawn> drawnPrimitives(GltfFile& file, const std::vector<int>& nodes) {
    const tinygltf::Model& document = file.document;
    std::vector<Drawn> drawn;
    unsigned left = 0;
    for (int node : nodes) {
        // The node index is used unchecked, so the list must hold indices of this document's
        // nodes, as the one from shownNodes does. A node without a mesh, a joint or a group for
        // instance, draws nothing itself.
        int mesh = document.nodes[size_t(node)].mesh;
        if (mesh < 0) continue;
        if (size_t(mesh) >= document.meshes.size()) {
            addDamage(file.report, kBadPrimitive, mesh, "no such mesh", file.path);
            continue;
        }
        const std::vector<tinygltf::Primitive>& primitives =
            document.meshes[size_t(mesh)].primitives;
        for (size_t p = 0; p < primitives.size(); ++p) {
            int mode = primitives[p].mode;
            if (drawsTriangles(mode))
                drawn.push_back(Drawn{node, mesh, int(p)});
            else if (mode >= TINYGLTF_MODE_POINTS && mode <= TINYGLTF_MODE_LINE_STRIP)
                ++left;
            else
                addDamage(file.report, kBadPrimitive, mesh, "an unknown mode", file.path);
        }
    }
    // Said once with the total, after the loop, and not once for each primitive.
    if (left > 0) addProblem(file.report, kPointsAndLines, left, file.path);
    return drawn;
}

// The corners of the primitive's triangles, as its mode lays them out; a strip's every other
// triangle turned back to keep its winding.
std::vector<uint32_t> triangleCorners(std::vector<uint32_t>&& order, int mode) {
    // Separate triangles, an unset mode among them, keep their order; one or two indices left over
    // at the end are dropped, so 8 indices become 6 and give 2 triangles.
    if (mode != TINYGLTF_MODE_TRIANGLE_STRIP && mode != TINYGLTF_MODE_TRIANGLE_FAN) {
        order.resize(order.size() / 3 * 3);
        return std::move(order);
    }
    std::vector<uint32_t> corners;
    // From the third index on, each index closes one triangle, so n indices give n - 2, and fewer
    // than three give none. For indices 0 1 2 3 a strip gives (0, 1, 2) and (2, 1, 3), a fan (0,
    // 1, 2) and (0, 2, 3).
    for (size_t i = 2; i < order.size(); ++i) {
        if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
            corners.insert(corners.end(), {order[0], order[i - 1], order[i]});
        else if (i % 2 == 0)
            corners.insert(corners.end(), {order[i - 2], order[i - 1], order[i]});
        else
            corners.insert(corners.end(), {order[i - 1], order[i - 2], order[i]});
    }
    return corners;
}

// Flat arrays with a fixed number of values to a vertex: 3 for positions and normals, 2 for
// texture coordinates, 4 for weights and joints. An empty array means the attribute was not read.
// The corners are indices into the vertices, three to a triangle.
struct Attributes {
    std::vector<float> positions, normals, texCoords, weights;
    std::vector<uint32_t> joints, corners;
};

// An empty array passes, since these attributes are optional; a partly filled one would be read
// past its end when the vertices are placed.
bool sameCount(const std::vector<float>& values, size_t components, size_t vertices) {
    return values.empty() || values.size() == vertices * components;
}

// Fills the attributes and checks every size and index that the later steps use without a test of
// their own. After a false the attributes may be half filled and must not be used.
bool readAttributes(GltfFile& file, const tinygltf::Primitive& primitive, int mesh, bool skinned,
                    Attributes& a) {
    int position = attribute(primitive, "POSITION");
    const auto& accessors = file.document.accessors;
    // A compressed primitive can still be read when its POSITION accessor has a buffer view, since
    // plain data then stands beside the compressed data. Without one there is nothing to read the
    // positions from.
    if (primitive.extensions.count(kDraco) &&
        (position < 0 || size_t(position) >= accessors.size() ||
         accessors[size_t(position)].bufferView < 0)) {
        addDamage(file.report, kExtensionNotRead, kDraco, file.path);
        return false;
    }
    if (position < 0) {
        addDamage(file.report, kBadPrimitive, mesh, "no POSITION", file.path);
        return false;
    }
    if (!readFloats(file, position, 3, a.positions)) return false;
    size_t vertices = a.positions.size() / 3;
    int normal = attribute(primitive, "NORMAL"), texCoord = attribute(primitive, "TEXCOORD_0");
    if ((normal >= 0 && !readFloats(file, normal, 3, a.normals)) ||
        (texCoord >= 0 && !readFloats(file, texCoord, 2, a.texCoords)))
        return false;
    int joints = attribute(primitive, "JOINTS_0"), weights = attribute(primitive, "WEIGHTS_0");
    // Joints and weights mean something only as a pair and only for the skin that was read;
    // otherwise both stay empty and the vertices follow the node.
    if (skinned && joints >= 0 && weights >= 0 &&
        (!readIntegers(file, joints, 4, a.joints) || !readFloats(file, weights, 4, a.weights)))
        return false;
    // The weights are held to 4 a vertex and the joints to as many values as the weights, so
    // joints without weights or of another count fail here too.
    if (!sameCount(a.normals, 3, vertices) || !sameCount(a.texCoords, 2, vertices) ||
        !sameCount(a.weights, 4, vertices) || (a.joints.size() != a.weights.size())) {
        addDamage(file.report, kBadPrimitive, mesh, "attributes of unlike counts", file.path);
        return false;
    }
    std::vector<uint32_t> order;
    if (primitive.indices >= 0) {
        if (!readIntegers(file, primitive.indices, 1, order)) return false;
    } else {
        // Without indices the vertices are taken in their stored order: 0, 1, 2 and on.
        order.resize(vertices);
        for (size_t k = 0; k < vertices; ++k)
            order[k] = uint32_t(k);
    }
    // Checked before the corners are made, because the corners are later copied into the mesh as
    // they are, with no further look at their range.
    for (uint32_t index : order)
        if (index >= vertices) {
            addDamage(file.report, kIndexPast, mesh, unsigned(vertices), file.path);
            return false;
        }
    a.corners = triangleCorners(std::move(order), primitive.mode);
    return true;
}

// The vertex's four joints heaviest first, as records of the skeleton, weights summing to 1; -1
// and 0 where there are fewer.
VertexWeights vertexWeights(const Attributes& a, size_t k, const GltfSkeleton& skeleton) {
    // Entries that stay unused keep joint -1 and weight 0, and placeWeighted stops at the first
    // -1.
    VertexWeights w{{-1, -1, -1, -1}, {0, 0, 0, 0}};
    std::array<int, 4> order{0, 1, 2, 3};
    const float* weight = &a.weights[k * 4];
    // The sort is stable, so of two equal weights the one the file names first counts as the
    // heavier, and the vertex's leading joint does not depend on the library's sort.
    std::stable_sort(order.begin(), order.end(),
                     [weight](int x, int y) { return weight[x] > weight[y]; });
    // Only usable weights are summed: positive, finite and of a joint the skin has. With weights
    // 0.6, 0.3 and 0.1, the last for a joint past the skin's end, the sum is 0.9 and the vertex
    // keeps 0.667 and 0.333.
    double sum = 0;
    for (int i : order)
        if (weight[i] > 0 && std::isfinite(weight[i]) &&
            a.joints[k * 4 + size_t(i)] < skeleton.skinJoint.size())
            sum += weight[i];
    int n = 0;
    // The test must match the one for the sum, or the kept weights would no longer add up to 1. It
    // also means that the sum is above 0 whenever a division is reached. Skipped entries leave no
    // gap, as n moves on only when a joint is stored.
    for (int i : order) {
        uint32_t joint = a.joints[k * 4 + size_t(i)];
        if (!(weight[i] > 0) || !std::isfinite(weight[i]) || joint >= skeleton.skinJoint.size())
            continue;
        w.joints[n] = skeleton.skinJoint[joint];
        w.weights[n++] = float(weight[i] / sum);
    }
    return w;
}

// Sets the counts and makes the arrays, with those for normals and joints only where asked for;
// placeVertices and fillTriangles later tell by a null array that they have none to fill. The
// vertex weights are made by readPrimitive instead.
bool allocateMesh(Mesh& mesh, unsigned vertices, unsigned triangles, bool normals, bool joints) {
    mesh.vertexCount = vertices;
    mesh.triangleCount = triangles;
    mesh.vertices = allocArray<Vector3>(mesh.vertexCount);
    mesh.texCoords = allocArray<TexCoord>(vertices);
    mesh.triangles = allocArray<Triangle>(mesh.triangleCount);
    if (normals) {
        mesh.normalCount = vertices;
        mesh.normals = allocArray<Vector3>(mesh.normalCount);
        mesh.cornerNormals = allocArray<CornerNormals>(triangles);
    }
    if (joints) mesh.vertexJoints = allocArray<int>(vertices);
    // A null array counts as a failure only where it was to hold something, so an empty mesh
    // passes.
    bool whole =
        (vertices == 0 || (mesh.vertices && mesh.texCoords)) &&
        (triangles == 0 || mesh.triangles) &&
        (!normals || ((vertices == 0 || mesh.normals) && (triangles == 0 || mesh.cornerNormals))) &&
        (!joints || vertices == 0 || mesh.vertexJoints);
    // With no triangles counted, nothing that goes by the count reads the arrays that could not be
    // made.
    if (!whole) mesh.triangleCount = 0;
    return whole;
}

// The attributes as they stand, for a mesh its node leaves where the file puts it.
void copyVertices(const Attributes& a, Mesh& mesh) {
    size_t count = mesh.vertexCount;
    // With no vertices the arrays may be null, which memcpy must not be given even for zero bytes.
    if (count == 0) return;
    // The copies rely on Vector3 being three packed floats and TexCoord two, the layout of the
    // flat arrays.
    memcpy(mesh.vertices, a.positions.data(), count * sizeof(Vector3));
    if (!a.texCoords.empty()) memcpy(mesh.texCoords, a.texCoords.data(), count * sizeof(TexCoord));
    if (mesh.normals) memcpy(mesh.normals, a.normals.data(), count * sizeof(Vector3));
    // -1 marks a vertex that follows no joint.
    for (size_t k = 0; mesh.vertexJoints && k < count; ++k)
        mesh.vertexJoints[k] = -1;
}

// The binds of a skin's joints and their inverses, for the normals.
struct Binds {
    // A reference to the skeleton's own binds, so the skeleton must outlive this. The two arrays
    // below run parallel to it, and an inverse means something only where its invertible flag is
    // set.
    const std::vector<Matrix4>& bind;
    std::vector<Matrix4> inverse;
    std::vector<bool> invertible;
};

// A vertex weighted over several joints lies where its joints' binds carry it, blended by its
// weights, as a viewer shows the file posed as its nodes stand; its normal is the blend of theirs.
void placeWeighted(const VertexWeights& w, const Binds& binds, const Vector3& p, const Vector3& n,
                   Vector3& place, Vector3* normal) {
    double sum[3] = {0, 0, 0}, turned[3] = {0, 0, 0};
    // The weights sum to 1, so the carried points need no division afterwards: weights 0.75 and
    // 0.25 on points carried to x = 4 and x = 8 give 3 + 2 = 5.
    for (int s = 0; s < 4 && w.joints[s] >= 0; ++s) {
        size_t joint = size_t(w.joints[s]);
        Vector3 q = transformPoint(binds.bind[joint], p);
        // A joint whose bind cannot be inverted adds the normal unturned rather than dropping its
        // share.
        Vector3 m = binds.invertible[joint] ? transformNormal(binds.inverse[joint], n) : n;
        sum[0] += w.weights[s] * double(q.x);
        sum[1] += w.weights[s] * double(q.y);
        sum[2] += w.weights[s] * double(q.z);
        turned[0] += w.weights[s] * double(m.x);
        turned[1] += w.weights[s] * double(m.y);
        turned[2] += w.weights[s] * double(m.z);
    }
    place = Vector3{float(sum[0]), float(sum[1]), float(sum[2])};
    if (!normal) return;
    // Blended unit normals come out shorter than 1, and opposite ones can cancel to nothing; then
    // the file's own normal is kept instead of a division by 0.
    double length =
        std::sqrt(turned[0] * turned[0] + turned[1] * turned[1] + turned[2] * turned[2]);
    *normal = length > 0 && std::isfinite(length)
                  ? Vector3{float(turned[0] / length), float(turned[1] / length),
                            float(turned[2] / length)}
                  : n;
}

// The place of vertex k: carried by its node, or, skinned, by its joints' binds.
void placeVertices(const Attributes& a, const Matrix4& world, const GltfSkeleton& skeleton,
                   bool skinned, Mesh& mesh) {
    // Most files place their meshes where they are: nothing to carry them by.
    if (!skinned && world == identityMatrix()) {
        // Copied normals keep the length the file gives them, where the path below brings them to
        // 1.
        copyVertices(a, mesh);
        return;
    }
    Matrix4 worldInverse;
    bool invertible = invert(world, worldInverse);
    // The inverses are worked out once for each joint, not for each vertex; for a mesh without a
    // skin they are left unfilled and unread.
    Binds binds{skeleton.bind, std::vector<Matrix4>(skeleton.bind.size()),
                std::vector<bool>(skeleton.bind.size())};
    for (size_t r = 0; skinned && r < skeleton.bind.size(); ++r)
        binds.invertible[r] = invert(skeleton.bind[r], binds.inverse[r]);
    for (unsigned k = 0; k < mesh.vertexCount; ++k) {
        Vector3 p{a.positions[k * 3], a.positions[k * 3 + 1], a.positions[k * 3 + 2]};
        // The node's transform is the starting choice and stays in force for a skinned vertex with
        // no usable weight, whose heaviest joint is -1.
        const Matrix4* carry = &world;
        const Matrix4* inverse = &worldInverse;
        bool hasInverse = invertible, several = false;
        VertexWeights w{};
        if (skinned) {
            w = vertexWeights(a, k, skeleton);
            mesh.vertexWeights[k] = w;
            int heaviest = w.joints[0];
            mesh.vertexJoints[k] = heaviest;
            // A single joint has weight 1 after scaling, so its bind alone carries the vertex and
            // the blend is needed only from two joints up.
            several = w.joints[1] >= 0;
            if (heaviest >= 0) {
                carry = &skeleton.bind[size_t(heaviest)];
                inverse = &binds.inverse[size_t(heaviest)];
                hasInverse = binds.invertible[size_t(heaviest)];
            }
        } else if (mesh.vertexJoints) {
            mesh.vertexJoints[k] = -1;
        }
        // A stand-by value for meshes without normals, whose result is not stored.
        Vector3 n{0, 0, 1};
        if (mesh.normals) n = Vector3{a.normals[k * 3], a.normals[k * 3 + 1], a.normals[k * 3 + 2]};
        if (several) {
            placeWeighted(w, binds, p, n, mesh.vertices[k],
                          mesh.normals ? &mesh.normals[k] : nullptr);
        } else {
            mesh.vertices[k] = transformPoint(*carry, p);
            if (mesh.normals) mesh.normals[k] = hasInverse ? transformNormal(*inverse, n) : n;
        }
        if (!a.texCoords.empty())
            mesh.texCoords[k] = TexCoord{a.texCoords[k * 2], a.texCoords[k * 2 + 1]};
    }
}

// A corner's normal is its vertex's own, so the corners name the normals as they name vertices.
void fillTriangles(const Attributes& a, Mesh& mesh) {
    static_assert(sizeof(Triangle) == 3 * sizeof(uint32_t) &&
                      sizeof(CornerNormals) == sizeof(Triangle),
                  "corners are three 32-bit indices");
    size_t bytes = size_t(mesh.triangleCount) * sizeof(Triangle);
    // With no triangles the arrays may be null, so nothing is copied.
    if (bytes == 0) return;
    memcpy(mesh.triangles, a.corners.data(), bytes);
    if (mesh.cornerNormals) memcpy(mesh.cornerNormals, a.corners.data(), bytes);
}

// Fills one entry of the model's meshes. A primitive that cannot be read still takes its entry,
// with name and material, so that the entries after it keep their indices.
void readPrimitive(GltfFile& file, const NodeTree& tree, const GltfSkeleton& skeleton,
                   const Drawn& drawn, Model& model, unsigned meshIndex) {
    const tinygltf::Model& document = file.document;
    const tinygltf::Node& node = document.nodes[size_t(drawn.node)];
    const tinygltf::Mesh& source = document.meshes[size_t(drawn.mesh)];
    const tinygltf::Primitive& primitive = source.primitives[size_t(drawn.primitive)];
    Mesh& mesh = model.meshes[meshIndex];
    const std::string& name = source.name.empty() ? node.name : source.name;
    mesh.name = copyName(name.data(), name.size());
    // An index outside the materials becomes -1. The test needs the model's material count, so the
    // materials must be read before the meshes.
    mesh.materialIndex =
        primitive.material >= 0 && unsigned(primitive.material) < model.materialCount
            ? primitive.material
            : -1;
    // The skeleton holds one skin; a mesh bound to another is carried by its node like an
    // unskinned one.
    bool skinned = skeleton.skin >= 0 && node.skin == skeleton.skin;
    Attributes a;
    if (readAttributes(file, primitive, drawn.mesh, skinned, a)) {
        unsigned vertices = unsigned(a.positions.size() / 3),
                 triangles = unsigned(a.corners.size() / 3);
        bool normals = file.options.fileNormals && !a.normals.empty();
        bool joints = file.options.joints && model.jointCount > 0;
        if (allocateMesh(mesh, vertices, triangles, normals, joints)) {
            if (skinned && !a.weights.empty())
                mesh.vertexWeights = allocArray<VertexWeights>(vertices);
            // Where joints are not wanted or the weights' array could not be made, placeVertices
            // is told the mesh is unskinned, since it writes to that array without a test.
            bool weighted = skinned && !a.weights.empty() && (vertices == 0 || mesh.vertexWeights);
            placeVertices(a, tree.world[size_t(drawn.node)], skeleton, weighted && joints, mesh);
            fillTriangles(a, mesh);
        }
    }
    // Comes after the vertices are placed, so that it works on their final positions.
    computeMeshNormals(model, meshIndex);
    reportMeshTriangles(meshIndex, 0, file.report);
}

} // namespace

// Needs the tree already built and the materials and skeleton already read, as their counts and
// transforms are used here. Mesh i of the model is entry i of the drawn list.
void readMeshes(GltfFile& file, const NodeTree& tree, const GltfSkeleton& skeleton, Model& model) {
    std::vector<Drawn> drawn = drawnPrimitives(file, shownNodes(file.document, tree));
    model.meshCount = unsigned(drawn.size());
    model.meshes = allocArray<Mesh>(model.meshCount);
    for (unsigned i = 0; i < model.meshCount; ++i)
        readPrimitive(file, tree, skeleton, drawn[i], model, i);
}
