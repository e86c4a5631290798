// The modeller's binary files ("MS3D000000", version 3 or 4), mapped read-only and walked
// section by section into the very records a text file gives: the vertices, the triangles, the
// groups that are the meshes, the materials, the animation and its joints, then the optional
// sections, of which only the vertices' several joints and weights are kept. Everything after
// reading is shared with the text format.
#include "binary_reader.h"
#include "binary_sections.h"

#include "../file_bytes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr char kBinaryId[] = "MS3D000000";
constexpr size_t kIdBytes = sizeof kBinaryId - 1;

// Flags, the position, the joint it follows (-1 for none) and a reference count.
bool readVertices(BinaryFile& file, BinaryGeometry& geometry) {
    ByteCursor& c = file.cursor;
    unsigned count = get16le(c);
    if (c.overrun) return reportEndsEarly(file);
    geometry.vertices.resize(wholeRecords(file, count, kVertexBytes));
    for (BinaryVertex& vertex : geometry.vertices) {
        get8(c);
        vertex.position = getVector3(c);
        vertex.joint = int8_t(get8(c));
        get8(c);
    }
    return geometry.vertices.size() == count || reportEndsEarly(file);
}

// Flags, three vertex indices, a normal for each corner, the corners' s and then t, a smoothing
// group and the group; the stored normals already hold the smoothing groups' split.
bool readTriangles(BinaryFile& file, BinaryGeometry& geometry) {
    ByteCursor& c = file.cursor;
    unsigned count = get16le(c);
    if (c.overrun) return reportEndsEarly(file);
    geometry.triangles.resize(wholeRecords(file, count, kTriangleBytes));
    for (BinaryTriangle& triangle : geometry.triangles) {
        get16le(c);
        for (unsigned& vertex : triangle.vertices)
            vertex = get16le(c);
        for (Vector3& normal : triangle.normals)
            normal = getVector3(c);
        for (TexCoord& corner : triangle.texCoords)
            corner.u = getFloat(c);
        for (TexCoord& corner : triangle.texCoords)
            corner.v = getFloat(c);
        get8(c);
        get8(c);
    }
    return geometry.triangles.size() == count || reportEndsEarly(file);
}

char* copyField(const unsigned char* field, size_t size) {
    if (!field) return nullptr;
    return copyName(reinterpret_cast<const char*>(field), fieldLength(field, size));
}

// The name, four colours, shininess, transparency, mode, colour map and alpha map; all but the
// mode are kept, the colours without their alpha.
void readMaterial(BinaryFile& file, Material& material) {
    constexpr size_t kNameBytes = 32, kMapBytes = 128;
    ByteCursor& c = file.cursor;
    material.name = copyField(takeBytes(c, kNameBytes), kNameBytes);
    for (float* colour :
         {material.ambient, material.diffuse, material.specular, material.emissive}) {
        for (int channel = 0; channel < 3; ++channel)
            colour[channel] = getFloat(c);
        skipBytes(c, 4);
    }
    material.shininess = getFloat(c);
    material.transparency = clampTransparency(getFloat(c));
    get8(c);
    material.textureName = copyField(takeBytes(c, kMapBytes), kMapBytes);
    material.alphaMapName = copyField(takeBytes(c, kMapBytes), kMapBytes);
    if (material.alphaMapName && material.alphaMapName[0] == '\0') {
        free(material.alphaMapName);
        material.alphaMapName = nullptr;
    }
    addProgress(file.report, "\n");
    findStoredColourMap(file.path, material, file.options, file.report);
}

bool readMaterials(BinaryFile& file, Model& model) {
    unsigned count = get16le(file.cursor);
    if (file.cursor.overrun) return reportEndsEarly(file);
    model.materialCount = wholeRecords(file, count, kMaterialBytes);
    model.materials = allocArray<Material>(model.materialCount);
    for (unsigned i = 0; i < model.materialCount; ++i)
        readMaterial(file, model.materials[i]);
    return model.materialCount == count || reportEndsEarly(file);
}

// The id, then the version: 3 and 4 share the layout read here. False for a file of another
// version, which has said so.
bool readSections(BinaryFile& file, Model& model) {
    skipBytes(file.cursor, kIdBytes);
    int32_t version = getInt32(file.cursor);
    model.binary = true;
    model.binaryVersion = version;
    if (file.cursor.overrun) {
        reportEndsEarly(file);
        return true;
    }
    if (version != 3 && version != 4) {
        addProblem(file.report, "Model file has an unknown binary version %i: %s\n", int(version),
                   file.path);
        return false;
    }
    BinaryGeometry geometry;
    if (readVertices(file, geometry) && readTriangles(file, geometry) &&
        readBinaryGroups(file, geometry, model) && readMaterials(file, model) &&
        readBinaryJoints(file, model))
        readBinaryExtras(file, geometry, model);
    return true;
}

} // namespace

// The id is looked for only in a model file handed over; the stream is left at its start.
bool isBinaryModel(FILE* stream) {
    char id[kIdBytes];
    bool binary =
        fread(id, 1, kIdBytes, stream) == kIdBytes && memcmp(id, kBinaryId, kIdBytes) == 0;
    rewind(stream);
    return binary;
}

// A file of an unknown version says so and nothing more; any other file that draws nothing says
// that, as a text file does.
void readBinaryModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                     Report& report) {
    // A copy cut short by a read error reads as a file that ends there.
    FileBytes bytes;
    takeFileBytes(stream, bytes);
    BinaryFile file{{bytes.data, bytes.data + bytes.size, false}, path, options, report, false};
    if (readSections(file, model)) reportIfNoTriangles(model, path, report);
}
