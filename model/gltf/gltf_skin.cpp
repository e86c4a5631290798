// The first skin's joints as the records' joints: each one's parent the nearest of its ancestors
// that is a joint too, parents before children, names made unique, and the rest place and turn
// relative to the parent taken from the nodes' own transforms.
#include "gltf_reading.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr char kBadSkin[] = "glTF skin %d cannot be read (%s): %s\n";

// Non-joint nodes between a joint and its nearest joint ancestor are stepped over, and -1 means
// there is none above. The walk ends only if the parent chain has no circle, so the tree must be
// one buildNodeTree accepted.
int jointAncestor(const NodeTree& tree, const std::vector<int>& skinIndex, int node) {
    for (int n = tree.parent[size_t(node)]; n >= 0; n = tree.parent[size_t(n)])
        if (skinIndex[size_t(n)] >= 0) return n;
    return -1;
}

// How many joints lie above each of the skin's joints: sorting by it puts parents first.
std::vector<int> jointOrder(const NodeTree& tree, const std::vector<int>& nodes,
                            const std::vector<int>& skinIndex) {
    // A chain hips, spine, head that the skin lists as head, hips, spine gets depths 2, 0, 1 and
    // so the order 1, 2, 0.
    std::vector<int> depth(nodes.size(), 0), order(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        order[i] = int(i);
        for (int n = jointAncestor(tree, skinIndex, nodes[i]); n >= 0;
             n = jointAncestor(tree, skinIndex, n))
            ++depth[i];
    }
    // Stable, so joints of equal depth keep the skin's order.
    std::stable_sort(order.begin(), order.end(),
                     [&depth](int a, int b) { return depth[size_t(a)] < depth[size_t(b)]; });
    return order;
}

// The name the file gives the joint's node, or "jointN", with ".2", ".3"... after a name taken.
std::string uniqueName(const std::string& given, unsigned index, JointNames& names) {
    // Three nodes named "arm" become "arm", "arm.2" and "arm.3"; a suffixed name that is itself
    // taken is passed over too.
    std::string base = given.empty() ? "joint" + std::to_string(index) : given, name = base;
    for (int n = 2; names.count(name); ++n)
        name = base + "." + std::to_string(n);
    names.emplace(name, int(index));
    return name;
}

// Elements 12 to 14 are the move because the matrix is column-major. The caller takes the scale
// out first, as a Joint's rest is set here from a move and angles alone.
void setRest(Joint& joint, const Matrix4& local) {
    joint.position = Vector3{float(local[12]), float(local[13]), float(local[14])};
    joint.angles = anglesOf(local);
}

bool readBindMatrices(GltfFile& file, const tinygltf::Skin& skin, std::vector<Matrix4>& inverse) {
    // A skin without inverse bind matrices keeps these identities, as glTF prescribes.
    inverse.assign(skin.joints.size(), identityMatrix());
    if (skin.inverseBindMatrices < 0) return true;
    std::vector<float> values;
    if (!readFloats(file, skin.inverseBindMatrices, 16, values)) return false;
    // The accessor's length is the file's own, so it is checked before the copy: 3 joints need 48
    // floats. Any beyond that are ignored.
    if (values.size() < skin.joints.size() * 16) {
        addDamage(file.report, kBadSkin, 0, "too few inverse bind matrices", file.path);
        return false;
    }
    for (size_t j = 0; j < skin.joints.size(); ++j)
        std::copy_n(&values[j * 16], 16, inverse[j].begin());
    return true;
}

} // namespace

Matrix4 rigidPart(const Matrix4& m) {
    Matrix4 r = m;
    for (int c = 0; c < 3; ++c) {
        double length = std::sqrt(m[c * 4] * m[c * 4] + m[c * 4 + 1] * m[c * 4 + 1] +
                                  m[c * 4 + 2] * m[c * 4 + 2]);
        // A column such as (0, 2, 0) becomes (0, 1, 0); one of zero or non-finite length is left
        // as it is, since dividing would not give a unit column.
        if (length > 0 && std::isfinite(length))
            for (int row = 0; row < 3; ++row)
                r[c * 4 + row] = m[c * 4 + row] / length;
    }
    r[3] = r[7] = r[11] = 0;
    r[15] = 1;
    return r;
}

bool readSkeleton(GltfFile& file, const NodeTree& tree, Model& model, GltfSkeleton& skeleton) {
    const tinygltf::Model& document = file.document;
    // Filled before the early return, so a lookup by node finds -1 even when no skeleton is read.
    skeleton.nodeJoint.assign(document.nodes.size(), -1);
    if (!file.options.joints || document.skins.empty()) return true;
    const tinygltf::Skin& skin = document.skins[0];
    std::vector<int> skinIndex(document.nodes.size(), -1);
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        int node = skin.joints[i];
        if (node < 0 || size_t(node) >= document.nodes.size() || skinIndex[size_t(node)] >= 0) {
            addDamage(file.report, kBadSkin, 0, "a joint that is no node, or twice", file.path);
            return false;
        }
        skinIndex[size_t(node)] = int(i);
    }
    std::vector<Matrix4> inverseBind;
    // Read before the model's joints are allocated, so a failure here leaves the model without
    // any.
    if (!readBindMatrices(file, skin, inverseBind)) return false;
    model.jointCount = unsigned(skin.joints.size());
    model.joints = allocArray<Joint>(model.jointCount);
    skeleton.skin = 0;
    skeleton.skinJoint.assign(skin.joints.size(), -1);
    skeleton.bind.resize(model.jointCount);
    skeleton.ownRest.resize(model.jointCount);
    std::vector<int> order = jointOrder(tree, skin.joints, skinIndex);
    // The inverse of order: 1, 2, 0 gives skinJoint 2, 0, 1.
    for (unsigned r = 0; r < model.jointCount; ++r)
        skeleton.skinJoint[size_t(order[r])] = int(r);
    JointNames names;
    for (unsigned r = 0; r < model.jointCount; ++r) {
        int node = skin.joints[size_t(order[r])];
        skeleton.nodeJoint[size_t(node)] = int(r);
        Joint& joint = model.joints[r];
        int parentNode = jointAncestor(tree, skinIndex, node);
        joint.parent =
            parentNode < 0 ? -1 : skeleton.skinJoint[size_t(skinIndex[size_t(parentNode)])];
        // Working from world transforms folds in the nodes between two joints, and for a root
        // joint those above it. Only the parent's rigid part is undone, so its scale stays in the
        // child's offset: under a parent scaled by 2, a child 1 away rests 2 away.
        Matrix4 local = tree.world[size_t(node)], parentInverse;
        if (parentNode >= 0 && invert(rigidPart(tree.world[size_t(parentNode)]), parentInverse))
            local = multiply(parentInverse, local);
        setRest(joint, rigidPart(local));
        skeleton.ownRest[r] = rigidPart(nodeMatrix(document.nodes[size_t(node)]));
        std::string name = uniqueName(document.nodes[size_t(node)].name, r, names);
        joint.name = copyName(name.data(), name.size());
        // Inverse bind matrices follow the skin's order, hence order[r] and not r. The world
        // transform keeps its scale here, unlike the rest pose.
        skeleton.bind[r] = multiply(tree.world[size_t(node)], inverseBind[size_t(order[r])]);
    }
    return true;
}
