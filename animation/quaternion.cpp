// The arithmetic of turns held as quaternions, shared by the skeleton's poses and by what writes
// them out, so that both take the same short way round.
#include "animation.h"

#include <cmath>

Quaternion identityQuaternion() {
    return Quaternion{1, 0, 0, 0};
}

// a then b read right to left: the turn b followed by the turn a.
Quaternion quaternionProduct(const Quaternion& a, const Quaternion& b) {
    return Quaternion{a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
                      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

double quaternionDot(const Quaternion& a, const Quaternion& b) {
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

// A quaternion of no length stands for no turn at all. One that is not a number stays so, as the
// joint keys that made it are drawn.
Quaternion normalised(const Quaternion& q) {
    double length = std::sqrt(quaternionDot(q, q));
    if (length == 0) return identityQuaternion();
    return Quaternion{q.w / length, q.x / length, q.y / length, q.z / length};
}

// q and -q are the same turn; the one on the side of `near` is the short way round from it.
Quaternion onShorterArc(const Quaternion& q, const Quaternion& near) {
    if (quaternionDot(q, near) < 0) return Quaternion{-q.w, -q.x, -q.y, -q.z};
    return q;
}
