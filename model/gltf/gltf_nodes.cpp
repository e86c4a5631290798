// The node hierarchy: each node's own transform, its world transform down from its root, and the
// nodes a scene shows; with the small matrix arithmetic the reader needs.
#include "gltf_reading.h"

#include <cmath>

// Matrices are stored by column, as in glTF: row r of column c is at c * 4 + r, and the move is at
// 12, 13 and 14.
Matrix4 identityMatrix() {
    return Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The product applies b first and then a, so a parent's world transform goes on the left and the
// child's own on the right. The sums build on m starting as zeros.
Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

// The affine inverse: the 3 x 3 part by its cofactors, the move undone through it.
bool invert(const Matrix4& m, Matrix4& inverse) {
    auto at = [&m](int r, int c) { return m[c * 4 + r]; };
    // The cofactors of the first row serve twice: for the determinant and, divided by it, as the
    // first column of the inverse.
    double c00 = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    double c01 = at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2);
    double c02 = at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0);
    double determinant = at(0, 0) * c00 + at(0, 1) * c01 + at(0, 2) * c02;
    // A matrix that flattens an axis, such as a scale of 0, has no inverse, and the output is left
    // untouched. The limit is far below ordinary small scales: 0.001 on all three axes gives 1e-9
    // and is still inverted.
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-300) return false;
    double d = 1 / determinant;
    double r[3][3] = {{c00 * d, (at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2)) * d,
                       (at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1)) * d},
                      {c01 * d, (at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0)) * d,
                       (at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2)) * d},
                      {c02 * d, (at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1)) * d,
                       (at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)) * d}};
    // The identity supplies the last row, 0 0 0 1. As m is read again below, the output must not
    // be the same matrix as the input.
    inverse = identityMatrix();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            inverse[column * 4 + row] = r[row][column];
        // With a scale of 2 and a move of 10 along x, the inverse has scale 0.5 and move -5: x = 1
        // goes to 12, and 0.5 * 12 - 5 brings it back to 1.
        inverse[12 + row] = -(r[row][0] * m[12] + r[row][1] * m[13] + r[row][2] * m[14]);
    }
    return true;
}

// The last row is not used and nothing is divided by it, so the matrix must be affine. The sums
// are done in double and rounded once at the end.
Vector3 transformPoint(const Matrix4& m, const Vector3& v) {
    return Vector3{float(m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12]),
                   float(m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13]),
                   float(m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14])};
}

// The inverse's transpose: row r of the turn's inverse, taken as a column.
Vector3 transformNormal(const Matrix4& inverse, const Vector3& n) {
    // Takes the inverse, not the transform itself. For a scale of 2 along x the normal (0.707,
    // 0.707, 0) becomes (0.354, 0.707, 0), and at length 1 (0.447, 0.894, 0), still square to the
    // stretched surface.
    double x = inverse[0] * n.x + inverse[1] * n.y + inverse[2] * n.z;
    double y = inverse[4] * n.x + inverse[5] * n.y + inverse[6] * n.z;
    double z = inverse[8] * n.x + inverse[9] * n.y + inverse[10] * n.z;
    double length = std::sqrt(x * x + y * y + z * z);
    if (!(length > 0) || !std::isfinite(length)) return n;
    return Vector3{float(x / length), float(y / length), float(z / length)};
}

// The quaternion is in the order x, y, z, w and is brought to length 1 first, as the formula holds
// only for that; one of length 0 gives no turn. A quarter turn about z, (0, 0, 0.707, 0.707), has
// the first column (0, 1, 0), so x goes to y.
Matrix4 rotationMatrix(const GltfQuaternion& q) {
    double length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (!(length > 0) || !std::isfinite(length)) return identityMatrix();
    double x = q[0] / length, y = q[1] / length, z = q[2] / length, w = q[3] / length;
    return Matrix4{1 - 2 * (y * y + z * z),
                   2 * (x * y + w * z),
                   2 * (x * z - w * y),
                   0,
                   2 * (x * y - w * z),
                   1 - 2 * (x * x + z * z),
                   2 * (y * z + w * x),
                   0,
                   2 * (x * z + w * y),
                   2 * (y * z - w * x),
                   1 - 2 * (x * x + y * y),
                   0,
                   0,
                   0,
                   0,
                   1};
}

// r20 = -sin y; with cos y near 0 the turns about x and z are one, and x is taken as 0.
Vector3 anglesOf(const Matrix4& m) {
    // The angles, in radians, are those of a turn about x, then y, then z. The matrix must be a
    // pure rotation, since a scale would distort the sine read from it.
    auto at = [&m](int r, int c) { return m[c * 4 + r]; };
    double sy = -at(2, 0);
    // Rounding can push the sine just past 1, where asin has no result.
    sy = sy > 1 ? 1 : sy < -1 ? -1 : sy;
    double y = std::asin(sy);
    // Within about 0.03 degrees of a quarter turn, the entries used for x and z below are nearly 0
    // and their angles would be noise.
    if (std::fabs(sy) > 0.9999999)
        return Vector3{0, float(y), float(std::atan2(-at(0, 1), at(1, 1)))};
    return Vector3{float(std::atan2(at(2, 1), at(2, 2))), float(y),
                   float(std::atan2(at(1, 0), at(0, 0)))};
}

// T . R . S, as glTF composes them.
Matrix4 nodeMatrix(const tinygltf::Node& node) {
    // A full matrix is taken as it is, and any separate turn, scale or move is then ignored.
    if (node.matrix.size() == 16) {
        Matrix4 m;
        for (int i = 0; i < 16; ++i)
            m[i] = node.matrix[size_t(i)];
        return m;
    }
    Matrix4 m = identityMatrix();
    if (node.rotation.size() == 4)
        m = rotationMatrix(
            {node.rotation[0], node.rotation[1], node.rotation[2], node.rotation[3]});
    // Scaling the columns applies the scale before the turn, and the move is set last so that it
    // is not scaled: with scale 2 and move 5 along x, x = 1 goes to 7. An absent part leaves its
    // share of the identity.
    if (node.scale.size() == 3)
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                m[c * 4 + r] *= node.scale[size_t(c)];
    if (node.translation.size() == 3)
        for (int r = 0; r < 3; ++r)
            m[12 + r] = node.translation[size_t(r)];
    return m;
}

namespace {

bool isNode(const tinygltf::Model& document, int node) {
    return node >= 0 && size_t(node) < document.nodes.size();
}

// Down from a root, each node's world transform its parent's times its own.
bool placeBeneath(const tinygltf::Model& document, int node, NodeTree& tree) {
    // A list of its own instead of recursion, so a very deep hierarchy cannot exhaust the call
    // stack. The root's world transform must be set beforehand.
    std::vector<int> pending{node};
    while (!pending.empty()) {
        int n = pending.back();
        pending.pop_back();
        for (int child : document.nodes[size_t(n)].children) {
            // A parent other than -1 means the child was placed already; the root keeps -1, so a
            // way back to it needs its own test.
            if (!isNode(document, child) || tree.parent[size_t(child)] != -1 || child == node)
                return false;
            tree.parent[size_t(child)] = n;
            // The parent's transform is final here, as a node is put on the list only after its
            // own is set.
            tree.world[size_t(child)] =
                multiply(tree.world[size_t(n)], nodeMatrix(document.nodes[size_t(child)]));
            pending.push_back(child);
        }
    }
    return true;
}

} // namespace

bool buildNodeTree(const tinygltf::Model& document, NodeTree& tree) {
    size_t count = document.nodes.size();
    tree.parent.assign(count, -1);
    tree.world.assign(count, identityMatrix());
    std::vector<bool> child(count, false);
    for (const tinygltf::Node& node : document.nodes)
        for (int c : node.children) {
            // A child index out of range or a node with two parents is refused before anything is
            // placed.
            if (!isNode(document, c) || child[size_t(c)]) return false;
            child[size_t(c)] = true;
        }
    size_t placed = 0;
    for (size_t n = 0; n < count; ++n) {
        if (child[n]) continue;
        tree.world[n] = nodeMatrix(document.nodes[n]);
        if (!placeBeneath(document, int(n), tree)) return false;
        ++placed;
    }
    // Nodes that are all children of one another form a circle no root reaches.
    for (size_t n = 0; n < count; ++n)
        if (child[n] && tree.parent[n] < 0) return false;
    // A document without nodes counts as a tree.
    return placed > 0 || count == 0;
}

// Goes by a tree that buildNodeTree accepted, as the children's indices are not checked again
// here.
std::vector<int> shownNodes(const tinygltf::Model& document, const NodeTree& tree) {
    std::vector<int> roots;
    int scene = document.defaultScene;
    // Without a usable default scene the first one is shown, and without any scene all the roots.
    if (scene < 0 || size_t(scene) >= document.scenes.size())
        scene = document.scenes.empty() ? -1 : 0;
    if (scene >= 0) {
        for (int n : document.scenes[size_t(scene)].nodes)
            if (isNode(document, n) && tree.parent[size_t(n)] < 0) roots.push_back(n);
    } else {
        for (size_t n = 0; n < document.nodes.size(); ++n)
            if (tree.parent[n] < 0) roots.push_back(int(n));
    }
    std::vector<int> shown, pending;
    // Keeps a root that the scene lists twice from being shown twice.
    std::vector<bool> seen(document.nodes.size(), false);
    for (int root : roots) {
        pending.push_back(root);
        while (!pending.empty()) {
            int n = pending.back();
            pending.pop_back();
            if (seen[size_t(n)]) continue;
            seen[size_t(n)] = true;
            shown.push_back(n);
            const std::vector<int>& children = document.nodes[size_t(n)].children;
            // Pushed in reverse so that the first child is taken first: if node 0 has children 1
            // and 2, and 1 has child 3, the order is 0, 1, 3, 2.
            for (auto c = children.rbegin(); c != children.rend(); ++c)
                pending.push_back(*c);
        }
    }
    return shown;
}
