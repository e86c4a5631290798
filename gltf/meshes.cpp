// The meshes as the viewer draws them: each corner's position, drawn normal and texture
// coordinate (and the joints it follows, with their weights) made one vertex, shared by the corners
// of its vertex record that carry the same normal, with the triangles' winding kept so that the
// faces the viewer culls are glTF's back faces.
#include "gltf_steps.h"

#include "../model/normals.h"

#include <cmath>
#include <cstring>

namespace {

struct GltfVertex {
    float position[3];
    float normal[3];
    float texCoord[2];
    int joints[4];
    float weights[4];
};

// glTF's normals are unit; one the viewer draws as zero or broken (a vertex of degenerate
// triangles alone) faces along z.
Vector3 unitNormal(const Vector3& n) {
    double length = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    if (!std::isfinite(length) || length < 1e-12) return Vector3{0, 0, 1};
    if (std::fabs(length - 1) < 1e-6) return n;
    return Vector3{float(n.x / length), float(n.y / length), float(n.z / length)};
}

// A weighted vertex's heaviest joint comes first among its weights.
int firstJoint(const Mesh& mesh, unsigned k) {
    return mesh.vertexWeights ? mesh.vertexWeights[k].joints[0] : mesh.vertexJoints[k];
}

bool vertexFollowsJoint(const Model& model, const Mesh& mesh, unsigned k) {
    return mesh.vertexJoints && followsJoint(firstJoint(mesh, k), model.jointCount);
}

bool meshIsSkinned(const Model& model, const Mesh& mesh) {
    for (unsigned k = 0; mesh.vertexJoints && k < mesh.vertexCount; ++k)
        if (vertexFollowsJoint(model, mesh, k)) return true;
    return false;
}

bool holdsUnboundVertex(const Model& model, const Mesh& mesh) {
    for (unsigned k = 0; k < mesh.vertexCount; ++k)
        if (!vertexFollowsJoint(model, mesh, k)) return true;
    return false;
}

struct MeshArrays {
    std::vector<GltfVertex> vertices;
    std::vector<unsigned> indices;
};

// A vertex that follows no joint of the file is bound to `rootJoint`, the skeleton's root; one
// weighted over several joints keeps their weights, a place unused joint 0 of no weight.
void setJoints(const Model& model, const Mesh& mesh, unsigned k, int rootJoint, GltfVertex& v) {
    v.joints[0] = vertexFollowsJoint(model, mesh, k) ? firstJoint(mesh, k) : rootJoint;
    v.weights[0] = 1;
    if (!mesh.vertexWeights || v.joints[0] == rootJoint) return;
    const VertexWeights& w = mesh.vertexWeights[k];
    for (int s = 0; s < 4; ++s) {
        bool used = w.weights[s] > 0 && followsJoint(w.joints[s], model.jointCount);
        v.joints[s] = used ? w.joints[s] : 0;
        v.weights[s] = used ? w.weights[s] : 0;
    }
}

GltfVertex cornerVertex(const Model& model, const Mesh& mesh, unsigned t, int c, int rootJoint) {
    unsigned k = unsigned(mesh.triangles[t].corners[c]);
    Vector3 n = unitNormal(cornerNormal(mesh, t, c));
    const Vector3& p = mesh.vertices[k];
    const TexCoord& uv = mesh.texCoords[k];
    GltfVertex v{{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.u, uv.v}, {-1, 0, 0, 0}, {0, 0, 0, 0}};
    if (rootJoint >= 0) setJoints(model, mesh, k, rootJoint, v);
    return v;
}

bool sameNormal(const GltfVertex& a, const GltfVertex& b) {
    return memcmp(a.normal, b.normal, sizeof a.normal) == 0;
}

// Corners of one vertex record share its place, texture coordinate and joints, so a corner is a
// vertex seen before exactly when one of its record's earlier corners has its normal; each
// record's vertices are chained. Real chains are short (a corner of a box has three normals); a
// damaged file whose corners all name one vertex with normals of their own would make the walk
// quadratic, so past kLongestChain a corner becomes a vertex of its own, alike or not.
MeshArrays shareCorners(const Model& model, const Mesh& mesh, int rootJoint) {
    constexpr int kLongestChain = 64;
    MeshArrays arrays;
    std::vector<int> first(mesh.vertexCount, -1), next;
    arrays.vertices.reserve(mesh.vertexCount);
    arrays.indices.reserve(size_t(mesh.triangleCount) * 3);
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        for (int c = 0; c < 3; ++c) {
            GltfVertex vertex = cornerVertex(model, mesh, t, c, rootJoint);
            int& chain = first[size_t(mesh.triangles[t].corners[c])];
            int found = chain;
            for (int walked = 0; found >= 0 && !sameNormal(arrays.vertices[size_t(found)], vertex);
                 ++walked)
                found = walked < kLongestChain ? next[size_t(found)] : -1;
            if (found < 0) {
                found = int(arrays.vertices.size());
                arrays.vertices.push_back(vertex);
                next.push_back(chain);
                chain = found;
            }
            arrays.indices.push_back(unsigned(found));
        }
    return arrays;
}

template <typename T, typename Field>
std::vector<T> column(const std::vector<GltfVertex>& vertices, size_t width, Field field) {
    std::vector<T> values;
    values.reserve(vertices.size() * width);
    for (const GltfVertex& v : vertices)
        field(v, values);
    return values;
}

void addAttributes(tinygltf::Model& document, const MeshArrays& arrays, bool skinned,
                   tinygltf::Primitive& primitive) {
    constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT, kArray = TINYGLTF_TARGET_ARRAY_BUFFER;
    const std::vector<GltfVertex>& v = arrays.vertices;
    auto positions = column<float>(v, 3, [](const GltfVertex& x, std::vector<float>& out) {
        out.insert(out.end(), x.position, x.position + 3);
    });
    auto normals = column<float>(v, 3, [](const GltfVertex& x, std::vector<float>& out) {
        out.insert(out.end(), x.normal, x.normal + 3);
    });
    auto texCoords = column<float>(v, 2, [](const GltfVertex& x, std::vector<float>& out) {
        out.insert(out.end(), x.texCoord, x.texCoord + 2);
    });
    int position =
        addAccessor(document, positions.data(), v.size(), kFloat, TINYGLTF_TYPE_VEC3, kArray);
    setBounds(document.accessors[size_t(position)], positions.data(), v.size(), 3);
    primitive.attributes["POSITION"] = position;
    primitive.attributes["NORMAL"] =
        addAccessor(document, normals.data(), v.size(), kFloat, TINYGLTF_TYPE_VEC3, kArray);
    primitive.attributes["TEXCOORD_0"] =
        addAccessor(document, texCoords.data(), v.size(), kFloat, TINYGLTF_TYPE_VEC2, kArray);
    if (!skinned) return;
    auto joints = column<uint16_t>(v, 4, [](const GltfVertex& x, std::vector<uint16_t>& out) {
        for (int joint : x.joints)
            out.push_back(uint16_t(joint));
    });
    auto weights = column<float>(v, 4, [](const GltfVertex& x, std::vector<float>& out) {
        out.insert(out.end(), x.weights, x.weights + 4);
    });
    primitive.attributes["JOINTS_0"] =
        addAccessor(document, joints.data(), v.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                    TINYGLTF_TYPE_VEC4, kArray);
    primitive.attributes["WEIGHTS_0"] =
        addAccessor(document, weights.data(), v.size(), kFloat, TINYGLTF_TYPE_VEC4, kArray);
}

// Small meshes take 16-bit indices, larger ones 32-bit.
int addIndices(tinygltf::Model& document, const MeshArrays& arrays) {
    constexpr int kTarget = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    if (arrays.vertices.size() > 65535)
        return addAccessor(document, arrays.indices.data(), arrays.indices.size(),
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, kTarget);
    std::vector<uint16_t> shortIndices(arrays.indices.begin(), arrays.indices.end());
    return addAccessor(document, shortIndices.data(), shortIndices.size(),
                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, kTarget);
}

int addMesh(tinygltf::Model& document, const Model& model, unsigned meshIndex, int rootJoint,
            int material) {
    const Mesh& mesh = model.meshes[meshIndex];
    MeshArrays arrays = shareCorners(model, mesh, rootJoint);
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    addAttributes(document, arrays, rootJoint >= 0, primitive);
    primitive.indices = addIndices(document, arrays);
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = nameOf(mesh.name, "mesh", meshIndex);
    gltfMesh.primitives.push_back(primitive);
    document.meshes.push_back(gltfMesh);
    return int(document.meshes.size() - 1);
}

} // namespace

// A mesh without triangles draws nothing and becomes nothing, though its material is looked up
// as the drawing looks it up. The skin is made once, with the
// skeleton's root among its joints only when some skinned vertex follows no joint.
std::vector<int> addMeshes(tinygltf::Model& document, const Model& model, int skeletonRoot,
                           GltfMaterials& materials, Report& report) {
    bool unbound = false, anySkinned = false;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        bool skinned = mesh.triangleCount > 0 && meshIsSkinned(model, mesh);
        anySkinned = anySkinned || skinned;
        unbound = unbound || (skinned && holdsUnboundVertex(model, mesh));
    }
    int skin = anySkinned ? addSkin(document, model, skeletonRoot, unbound) : -1;
    int rootJoint = int(model.jointCount);
    std::vector<int> nodes;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        int material = meshMaterialIndex(document, materials, model, i, report);
        if (mesh.triangleCount == 0) continue;
        bool skinned = skin >= 0 && meshIsSkinned(model, mesh);
        tinygltf::Node node;
        node.name = nameOf(mesh.name, "mesh", i);
        node.mesh = addMesh(document, model, i, skinned ? rootJoint : -1, material);
        if (skinned) node.skin = skin;
        document.nodes.push_back(node);
        nodes.push_back(int(document.nodes.size() - 1));
    }
    return nodes;
}
