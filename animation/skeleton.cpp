// The skeleton's arithmetic: each joint's rest and animated transforms, and from them the
// transform that carries a vertex from the bind pose to the pose at a frame. A plain function of
// the joint records and the frame, so that it is tested without any GL.
#include "animation.h"

#include <cmath>

namespace {

Transform identity() {
    return Transform{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}};
}

Transform translation(const Vector3& v) {
    Transform t = identity();
    t.translation[0] = v.x;
    t.translation[1] = v.y;
    t.translation[2] = v.z;
    return t;
}

// Rz(z) . Ry(y) . Rx(x): the turn about x is applied first.
Transform eulerRotation(const Vector3& a) {
    double cx = std::cos(a.x), sx = std::sin(a.x), cy = std::cos(a.y), sy = std::sin(a.y);
    double cz = std::cos(a.z), sz = std::sin(a.z);
    Transform t = identity();
    float(&r)[3][3] = t.rotation;
    r[0][0] = float(cz * cy);
    r[0][1] = float(cz * sy * sx - sz * cx);
    r[0][2] = float(cz * sy * cx + sz * sx);
    r[1][0] = float(sz * cy);
    r[1][1] = float(sz * sy * sx + cz * cx);
    r[1][2] = float(sz * sy * cx - cz * sx);
    r[2][0] = float(-sy);
    r[2][1] = float(cy * sx);
    r[2][2] = float(cy * cx);
    return t;
}

Transform rotationOf(const Quaternion& q) {
    Transform t = identity();
    float(&r)[3][3] = t.rotation;
    double w = q.w, x = q.x, y = q.y, z = q.z;
    r[0][0] = float(1 - 2 * (y * y + z * z));
    r[0][1] = float(2 * (x * y - w * z));
    r[0][2] = float(2 * (x * z + w * y));
    r[1][0] = float(2 * (x * y + w * z));
    r[1][1] = float(1 - 2 * (x * x + z * z));
    r[1][2] = float(2 * (y * z - w * x));
    r[2][0] = float(2 * (x * z - w * y));
    r[2][1] = float(2 * (y * z + w * x));
    r[2][2] = float(1 - 2 * (x * x + y * y));
    return t;
}

// The short way round: q and -q are the same turn, and the one nearer a is taken. Quaternions
// nearly alike are blended linearly, where the sine below would lose its precision.
Quaternion slerp(const Quaternion& a, Quaternion b, double s) {
    b = onShorterArc(b, a);
    double dot = quaternionDot(a, b);
    double wa = 1 - s, wb = s;
    if (dot < 0.9995) {
        double angle = std::acos(dot), sine = std::sin(angle);
        wa = std::sin((1 - s) * angle) / sine;
        wb = std::sin(s * angle) / sine;
    }
    return normalised(Quaternion{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y,
                                 wa * a.z + wb * b.z});
}

// The keys on either side of the frame, and how far between them it lies: before the first key
// the first holds, after the last the last. Keys are in time order, so a binary search finds them.
unsigned keyBefore(const JointKey* keys, unsigned count, float frame, double& between) {
    unsigned low = 0, high = count; // the first key later than the frame
    while (low < high) {
        unsigned middle = low + (high - low) / 2;
        if (keys[middle].time <= frame)
            low = middle + 1;
        else
            high = middle;
    }
    between = 0;
    if (low == 0) return 0;
    if (low == count) return count - 1;
    const JointKey &a = keys[low - 1], &b = keys[low];
    between = (double(frame) - a.time) / (double(b.time) - a.time);
    return low - 1;
}

} // namespace

// The quaternion of the same turn as eulerRotation: qz * qy * qx.
Quaternion quaternionOf(const Vector3& a) {
    double cx = std::cos(a.x / 2), sx = std::sin(a.x / 2), cy = std::cos(a.y / 2);
    double sy = std::sin(a.y / 2), cz = std::cos(a.z / 2), sz = std::sin(a.z / 2);
    return Quaternion{cz * cy * cx + sz * sy * sx, cz * cy * sx - sz * sy * cx,
                      cz * sy * cx + sz * cy * sx, sz * cy * cx - cz * sy * sx};
}

Vector3 keyedPosition(const Joint& joint, float frame) {
    if (joint.positionKeyCount == 0) return Vector3{0, 0, 0};
    double s = 0;
    unsigned k = keyBefore(joint.positionKeys, joint.positionKeyCount, frame, s);
    const Vector3& a = joint.positionKeys[k].value;
    if (s == 0) return a;
    const Vector3& b = joint.positionKeys[k + 1].value;
    return Vector3{float(a.x + (double(b.x) - a.x) * s), float(a.y + (double(b.y) - a.y) * s),
                   float(a.z + (double(b.z) - a.z) * s)};
}

Quaternion keyedRotation(const Joint& joint, float frame) {
    if (joint.rotationKeyCount == 0) return identityQuaternion();
    double s = 0;
    unsigned k = keyBefore(joint.rotationKeys, joint.rotationKeyCount, frame, s);
    Quaternion a = quaternionOf(joint.rotationKeys[k].value);
    if (s == 0) return a;
    return slerp(a, quaternionOf(joint.rotationKeys[k + 1].value), s);
}

Transform localTransform(const Joint& joint) {
    return multiply(translation(joint.position), eulerRotation(joint.angles));
}

namespace {

Transform rotationAt(const Joint& joint, float frame) {
    if (joint.rotationKeyCount == 0) return identity();
    return rotationOf(keyedRotation(joint, frame));
}

Transform inParent(const Transform* global, int parent, const Transform& local) {
    return parent < 0 ? local : multiply(global[parent], local);
}

} // namespace

Transform multiply(const Transform& a, const Transform& b) {
    Transform t{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            t.rotation[i][j] = a.rotation[i][0] * b.rotation[0][j] +
                               a.rotation[i][1] * b.rotation[1][j] +
                               a.rotation[i][2] * b.rotation[2][j];
        t.translation[i] = a.rotation[i][0] * b.translation[0] +
                           a.rotation[i][1] * b.translation[1] +
                           a.rotation[i][2] * b.translation[2] + a.translation[i];
    }
    return t;
}

Vector3 transformPoint(const Transform& t, const Vector3& v) {
    const float(&r)[3][3] = t.rotation;
    return Vector3{r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z + t.translation[0],
                   r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z + t.translation[1],
                   r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z + t.translation[2]};
}

Vector3 transformDirection(const Transform& t, const Vector3& v) {
    const float(&r)[3][3] = t.rotation;
    return Vector3{r[0][0] * v.x + r[0][1] * v.y + r[0][2] * v.z,
                   r[1][0] * v.x + r[1][1] * v.y + r[1][2] * v.z,
                   r[2][0] * v.x + r[2][1] * v.y + r[2][2] * v.z};
}

// Every transform here is a turn and a move, so its inverse is the transposed turn and the move
// undone.
Transform rigidInverse(const Transform& t) {
    Transform inverse{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            inverse.rotation[i][j] = t.rotation[j][i];
    for (int i = 0; i < 3; ++i)
        inverse.translation[i] = -(inverse.rotation[i][0] * t.translation[0] +
                                   inverse.rotation[i][1] * t.translation[1] +
                                   inverse.rotation[i][2] * t.translation[2]);
    return inverse;
}

// A parent comes before its children, so one pass in order has every parent's transform ready.
void restTransforms(const Joint* joints, unsigned count, Transform* rest) {
    for (unsigned j = 0; j < count; ++j)
        rest[j] = inParent(rest, joints[j].parent, localTransform(joints[j]));
}

void poseJoints(const Joint* joints, unsigned count, float frame, const Transform* inverseRest,
                Transform* animated, Transform* skinning) {
    for (unsigned j = 0; j < count; ++j) {
        const Joint& joint = joints[j];
        Transform keyed =
            multiply(translation(keyedPosition(joint, frame)), rotationAt(joint, frame));
        animated[j] = inParent(animated, joint.parent, multiply(localTransform(joint), keyed));
        skinning[j] = multiply(animated[j], inverseRest[j]);
    }
}
