// The joints: the "Bones:" section after the materials, read into the skeleton's records. A joint
// that cannot be understood (cut short, a parent not named before it, keys out of time order) is
// left at rest, and one console line says so; nothing in the section can stop the reading.
#include "text_sections.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// What a line in double quotes names: up to the closing quote or the line's end.
std::string quotedName(const char* line) {
    const char* start = strchr(line, '"');
    if (!start) return std::string();
    ++start;
    return std::string(start, strcspn(start, "\""));
}

void scanKey(bool fast, const char* line, JointKey& key) {
    float fields[4] = {};
    if (!scanFast(fast, line, "ffff", nullptr, fields))
        sscanf(line, "%f %f %f %f", &fields[0], &fields[1], &fields[2], &fields[3]);
    key = JointKey{fields[0], {fields[1], fields[2], fields[3]}};
}

// A key count, then that many key lines. False when the file ends first.
bool readKeys(ModelFile& file, unsigned& count, JointKey*& keys) {
    const char* line = readLine(file);
    if (!line) return false;
    count = boundedCount(file, scanCount(file.options.fastScan, line));
    keys = allocArray<JointKey>(count);
    for (unsigned i = 0; i < count; ++i) {
        if (!(line = readLine(file))) {
            count = i;
            return false;
        }
        scanKey(file.options.fastScan, line, keys[i]);
    }
    return true;
}

// Five parts: the name, the parent's name ("" for none), the rest place, the position keys and the
// rotation keys. The parent must be named before its child, so every chain ends at a root.
bool readJoint(ModelFile& file, Model& model, unsigned index, JointNames& names) {
    Joint& joint = model.joints[index];
    joint.parent = -1;
    const char* line = readLine(file);
    if (!line) return false;
    std::string name = quotedName(line);
    std::string parent = (line = readLine(file)) ? quotedName(line) : std::string();
    if (line && (line = readLine(file))) {
        int flags = 0;
        Vector3 &p = joint.position, &a = joint.angles;
        sscanf(line, "%i %f %f %f %f %f %f", &flags, &p.x, &p.y, &p.z, &a.x, &a.y, &a.z);
    }
    bool whole = line && readKeys(file, joint.positionKeyCount, joint.positionKeys) &&
                 readKeys(file, joint.rotationKeyCount, joint.rotationKeys);
    return settleJoint(joint, index, name, parent, whole, names, *file.report);
}

} // namespace

// "Bones: N" follows the materials. A file without it, or whose next line is another section, has
// no joints; a section cut short keeps the joints begun.
void readJoints(ModelFile& file, Model& model) {
    constexpr char kKeyword[] = "Bones:";
    const char* line = nextLayoutLine(file);
    while (line && (*line == ' ' || *line == '\t'))
        ++line;
    if (!line || strncmp(line, kKeyword, sizeof kKeyword - 1) != 0) return;
    model.jointCount = boundedCount(file, scanKeywordCount(file.options.fastScan, line));
    model.joints = allocArray<Joint>(model.jointCount);
    JointNames names;
    for (unsigned i = 0; i < model.jointCount; ++i) {
        unsigned long before = file.linesRead;
        if (!readJoint(file, model, i, names)) {
            model.jointCount = file.linesRead > before ? i + 1 : i;
            return;
        }
    }
}
