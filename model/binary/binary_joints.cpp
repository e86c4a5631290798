// The animation of a binary file: its rate and frames, then the joints, read into the skeleton's
// records and held to the text format's rules. Key times are stored in seconds; the records keep
// them in frames.
#include "binary_sections.h"

#include <cmath>
#include <string>

namespace {

std::string nameField(ByteCursor& cursor) {
    constexpr size_t kNameBytes = 32;
    const unsigned char* field = takeBytes(cursor, kNameBytes);
    return field ? std::string(reinterpret_cast<const char*>(field), fieldLength(field, kNameBytes))
                 : std::string();
}

// A key: its time in seconds, made a frame, and three angles or coordinates.
void readKeys(ByteCursor& cursor, JointKey* keys, unsigned count, float rate) {
    for (unsigned i = 0; i < count; ++i) {
        float seconds = getFloat(cursor);
        keys[i] = JointKey{seconds * rate, getVector3(cursor)};
    }
}

// Flags, the name and the parent's name ("" for none), the rest angles and place, the key counts,
// then the rotation keys and the position keys. A joint whose keys are cut short by the end of
// the file is left at rest.
bool readJoint(BinaryFile& file, Model& model, unsigned index, float rate, JointNames& names) {
    ByteCursor& c = file.cursor;
    Joint& joint = model.joints[index];
    joint.parent = -1;
    get8(c);
    std::string name = nameField(c);
    std::string parent = nameField(c);
    joint.angles = getVector3(c);
    joint.position = getVector3(c);
    unsigned rotations = get16le(c), positions = get16le(c);
    bool whole = bytesLeft(c) / kKeyBytes >= size_t(rotations) + positions;
    if (whole) {
        joint.rotationKeyCount = rotations;
        joint.positionKeyCount = positions;
        joint.rotationKeys = allocArray<JointKey>(joint.rotationKeyCount);
        joint.positionKeys = allocArray<JointKey>(joint.positionKeyCount);
        whole = joint.rotationKeyCount == rotations && joint.positionKeyCount == positions;
    }
    if (whole) {
        readKeys(c, joint.rotationKeys, rotations, rate);
        readKeys(c, joint.positionKeys, positions, rate);
    } else {
        c.at = c.end;
        reportEndsEarly(file);
    }
    return settleJoint(joint, index, name, parent, whole, names, file.report);
}

} // namespace

// Frames per second, the current time (not used) and the total frames, which are the text
// format's "Frames:"; then the joints. A joint cut short before its keys is not kept.
bool readBinaryJoints(BinaryFile& file, Model& model) {
    ByteCursor& c = file.cursor;
    float framesPerSecond = getFloat(c);
    getFloat(c);
    int32_t frames = getInt32(c);
    unsigned count = get16le(c);
    if (c.overrun) return reportEndsEarly(file);
    bool rated = std::isfinite(framesPerSecond) && framesPerSecond > 0;
    model.framesPerSecond = rated ? framesPerSecond : 0;
    model.frameCount = frames > 0 ? unsigned(frames) : 0;
    // Key times are seconds; the text format's rate stands in for a file that gives none.
    float rate = playingRate(model.framesPerSecond);
    model.jointCount = wholeRecords(file, count, kJointBytes);
    model.joints = allocArray<Joint>(model.jointCount);
    JointNames names;
    for (unsigned i = 0; i < model.jointCount; ++i) {
        if (bytesLeft(c) < kJointBytes) {
            model.jointCount = i;
            c.at = c.end;
            return reportEndsEarly(file);
        }
        if (!readJoint(file, model, i, rate, names)) {
            model.jointCount = i + 1;
            return false;
        }
    }
    return model.jointCount == count || reportEndsEarly(file);
}
