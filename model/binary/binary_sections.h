// The modeller's binary files as the reader walks them: the file's bytes, mapped, under a byte
// cursor, and the sections, each read into the records the text reader fills. The file and its
// end's line are the leaf every section shares; no section calls the reader back.
#pragma once

#include "../../bytes/byte_cursor.h"
#include "../reading.h"

#include <vector>

// The records' sizes in the file, packed: a vertex, a triangle, a group before its triangle
// indices, a material, a joint before its keys, and a key.
constexpr size_t kVertexBytes = 15, kTriangleBytes = 70, kGroupBytes = 35, kMaterialBytes = 361,
                 kJointBytes = 93, kKeyBytes = 16;

// A binary file being read. A section cut short by the end of the file keeps its whole records,
// and the end is reported once.
struct BinaryFile {
    ByteCursor cursor;
    const char* path;
    const ReadOptions& options;
    Report& report;
    bool endReported;
};

// "Model file ends early", once; false, so that a section can end with it.
inline bool reportEndsEarly(BinaryFile& file) {
    if (!file.endReported) reportModelEndsEarly(file.path, file.report);
    file.endReported = true;
    return false;
}

// How many of `count` records of `size` bytes the rest of the file holds whole.
inline unsigned wholeRecords(const BinaryFile& file, unsigned count, size_t size) {
    size_t fit = bytesLeft(file.cursor) / size;
    return count <= fit ? count : unsigned(fit);
}

inline Vector3 getVector3(ByteCursor& cursor) {
    float x = getFloat(cursor), y = getFloat(cursor);
    return Vector3{x, y, getFloat(cursor)};
}

// The model's vertices and triangles, which its groups make into meshes. Each triangle corner
// holds its own normal and texture coordinates.
struct BinaryVertex {
    Vector3 position;
    int joint;
};

struct BinaryTriangle {
    unsigned vertices[3];
    Vector3 normals[3];
    TexCoord texCoords[3];
};

// meshSources holds, for each mesh made so far, the model vertex each of its vertices was made
// from: the optional sections speak of the model's vertices.
struct BinaryGeometry {
    std::vector<BinaryVertex> vertices;
    std::vector<BinaryTriangle> triangles;
    std::vector<std::vector<unsigned>> meshSources;
};

// Each section reads its records and says whether it was read whole; a section that was not has
// said that the file ends early.
bool readBinaryGroups(BinaryFile& file, BinaryGeometry& geometry, Model& model);
bool readBinaryJoints(BinaryFile& file, Model& model);
// The optional sections after the joints: each may be missing, and one of a sub-version not known
// here ends the reading, and one cut short by the end of the file says so without leaving the model
// damaged. Of them only the vertices' extra joints and weights are kept, when the joints are read.
void readBinaryExtras(BinaryFile& file, const BinaryGeometry& geometry, Model& model);
