// A joint's place and turn relative to its parent as glTF holds them: the rest's composed with
// the keys', as the viewer poses it, for the nodes and the animation's keys alike.
#include "gltf_steps.h"

#include "../animation/animation.h"

Vector3 jointPlace(const Joint& joint, const Vector3& keyed) {
    return transformPoint(localTransform(joint), keyed);
}

Quaternion jointTurn(const Joint& joint, const Quaternion& keyed) {
    return quaternionProduct(quaternionOf(joint.angles), keyed);
}

// A joint without keys of a kind stands at its rest in that kind, exactly as the file puts it.
Vector3 posedPlace(const Joint& joint, float frame) {
    if (joint.positionKeyCount == 0) return joint.position;
    return jointPlace(joint, keyedPosition(joint, frame));
}

Quaternion posedTurn(const Joint& joint, float frame) {
    if (joint.rotationKeyCount == 0) return quaternionOf(joint.angles);
    return jointTurn(joint, keyedRotation(joint, frame));
}
