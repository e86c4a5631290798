// The skeleton as a hierarchy of nodes in the pose of the frame first shown, and the skin that
// binds vertices to it with the inverse of each joint's rest transform, as the viewer skins them.
#include "gltf_steps.h"

namespace {

// A node's rotation is a unit quaternion, x, y, z, w: a turn of no length, or none that is a
// number (angles the file does not give as numbers), is written as no turn.
std::vector<double> gltfRotation(const Quaternion& turn) {
    Quaternion q = quaternionDot(turn, turn) > 0 ? normalised(turn) : identityQuaternion();
    return {q.x, q.y, q.z, q.w};
}

tinygltf::Node jointNode(const Joint& joint, unsigned index, float frame) {
    tinygltf::Node node;
    node.name = nameOf(joint.name, "joint", index);
    Vector3 place = posedPlace(joint, frame);
    node.translation = {place.x, place.y, place.z};
    node.rotation = gltfRotation(posedTurn(joint, frame));
    return node;
}

// Column-major, as glTF stores matrices.
void storeMatrix(const Transform& t, float* matrix) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            matrix[column * 4 + row] = t.rotation[row][column];
    for (int row = 0; row < 3; ++row)
        matrix[12 + row] = t.translation[row];
    matrix[3] = matrix[7] = matrix[11] = 0;
    matrix[15] = 1;
}

} // namespace

// Parents come before their children in the records, so each joint's parent node already exists.
int addSkeleton(tinygltf::Model& document, const Model& model, const std::string& name,
                float shownFrame) {
    if (model.jointCount == 0) return -1;
    for (unsigned j = 0; j < model.jointCount; ++j)
        document.nodes.push_back(jointNode(model.joints[j], j, shownFrame));
    tinygltf::Node root;
    root.name = name;
    int rootIndex = int(document.nodes.size());
    for (unsigned j = 0; j < model.jointCount; ++j) {
        int parent = model.joints[j].parent;
        std::vector<int>& children =
            parent >= 0 ? document.nodes[size_t(parent)].children : root.children;
        children.push_back(int(j));
    }
    document.nodes.push_back(root);
    return rootIndex;
}

// The joints bind at their rest pose; with `withRoot` the skeleton's root, which never moves,
// also binds the vertices that follow no joint of the file, so that they stay where it puts them.
int addSkin(tinygltf::Model& document, const Model& model, int skeletonRoot, bool withRoot) {
    std::vector<Transform> rest(model.jointCount);
    restTransforms(model.joints, model.jointCount, rest.data());
    std::vector<float> matrices((model.jointCount + (withRoot ? 1 : 0)) * 16);
    tinygltf::Skin skin;
    for (unsigned j = 0; j < model.jointCount; ++j) {
        storeMatrix(rigidInverse(rest[j]), &matrices[j * 16]);
        skin.joints.push_back(int(j));
    }
    if (withRoot) {
        storeMatrix(Transform{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}},
                    &matrices[model.jointCount * 16]);
        skin.joints.push_back(skeletonRoot);
    }
    skin.inverseBindMatrices = addAccessor(document, matrices.data(), skin.joints.size(),
                                           TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
    skin.skeleton = skeletonRoot;
    document.skins.push_back(skin);
    return int(document.skins.size() - 1);
}
