// The model file reader: a positional walk over the MilkShape 3D ASCII layout. It counts lines
// rather than looking for keywords (the header's first line aside, as files may open with their
// meshes), and takes only what the viewer draws. Blank and comment lines are not counted,
// wherever they stand, as converters and hand edits put them anywhere.
#include "../normals.h"
#include "simple_scan.h"
#include "text_reader.h"
#include "text_sections.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool skipLine(ModelFile& file) {
    return readLine(file) != nullptr;
}

// The joint a vertex follows is its last field, converted only when joints are read; a line
// without it follows none.
void scanVertex(bool fast, const char* line, Vector3& p, TexCoord& t, int* joint) {
    int ints[2] = {0, -1};
    float floats[5];
    if (scanFast(fast, line, joint ? "ifffffi" : "ifffff", ints, floats)) {
        p = Vector3{floats[0], floats[1], floats[2]};
        t = TexCoord{floats[3], floats[4]};
    } else {
        sscanf(line, "%i %f %f %f %f %f %i", &ints[0], &p.x, &p.y, &p.z, &t.u, &t.v, &ints[1]);
    }
    if (joint) *joint = ints[1];
}

// The normal each corner names (fields 5 to 7) is converted only when the normals are read; one
// that does not convert names none, and its corner takes the smooth normal.
void scanTriangle(bool fast, const char* line, Triangle& triangle, CornerNormals* normals) {
    int fields[8] = {0, 0, 0, 0, -1, -1, -1, 0};
    int* c = triangle.corners;
    if (scanFast(fast, line, normals ? "iiiiiii" : "iiii", fields, nullptr))
        triangle = Triangle{{fields[1], fields[2], fields[3]}};
    else
        sscanf(line, "%i %i %i %i %i %i %i %i", &fields[0], &c[0], &c[1], &c[2], &fields[4],
               &fields[5], &fields[6], &fields[7]);
    if (normals) *normals = CornerNormals{{fields[4], fields[5], fields[6]}};
}

// "x y z"; a line that is not three numbers holds no direction, which the corners naming it
// replace with the smooth normal.
void scanNormal(bool fast, const char* line, Vector3& normal) {
    float f[3];
    if (!scanFast(fast, line, "fff", nullptr, f) &&
        sscanf(line, "%f %f %f", &f[0], &f[1], &f[2]) != 3)
        f[0] = f[1] = f[2] = 0;
    normal = Vector3{f[0], f[1], f[2]};
}

// The material's transparency; a line that is no number is opaque.
float scanTransparency(const char* line) {
    float value = 1;
    return sscanf(line, "%f", &value) == 1 ? clampTransparency(value) : 1;
}

bool cornersInMesh(const Triangle& triangle, const Mesh& mesh) {
    for (int corner : triangle.corners)
        if (corner < 0 || unsigned(corner) >= mesh.vertexCount) return false;
    return true;
}

// The lines of a block read on several threads take the fast path alone: a line it refuses is
// left, with the rest of the block, to the one-thread reading, whose sscanf it needs.
bool scanVertexLine(const char* line, unsigned i, void* context) {
    Mesh& mesh = *static_cast<Mesh*>(context);
    int ints[2] = {0, -1};
    float f[5];
    if (!scanSimpleLine(line, mesh.vertexJoints ? "ifffffi" : "ifffff", ints, f)) return false;
    mesh.vertices[i] = Vector3{f[0], f[1], f[2]};
    mesh.texCoords[i] = TexCoord{f[3], f[4]};
    if (mesh.vertexJoints) mesh.vertexJoints[i] = ints[1];
    return true;
}

bool scanNormalLine(const char* line, unsigned i, void* context) {
    float f[3];
    if (!scanSimpleLine(line, "fff", nullptr, f)) return false;
    static_cast<Mesh*>(context)->normals[i] = Vector3{f[0], f[1], f[2]};
    return true;
}

bool skipNumberLine(const char*, unsigned, void*) {
    return true;
}

// Each triangle goes to the place of its line; those with a corner outside the mesh are dropped
// afterwards, by the one thread, in their order.
bool scanTriangleLine(const char* line, unsigned j, void* context) {
    Mesh& mesh = *static_cast<Mesh*>(context);
    int fields[7] = {0, 0, 0, 0, -1, -1, -1};
    if (!scanSimpleLine(line, mesh.cornerNormals ? "iiiiiii" : "iiii", fields, nullptr))
        return false;
    mesh.triangles[j] = Triangle{{fields[1], fields[2], fields[3]}};
    if (mesh.cornerNormals)
        mesh.cornerNormals[j] = CornerNormals{{fields[4], fields[5], fields[6]}};
    return true;
}

// The triangles read in place, [0, read), kept or dropped as the one-thread reading keeps them.
unsigned keepTrianglesInMesh(Mesh& mesh, unsigned read, unsigned& dropped) {
    unsigned kept = 0;
    for (unsigned j = 0; j < read; ++j) {
        if (!cornersInMesh(mesh.triangles[j], mesh)) {
            ++dropped;
            continue;
        }
        if (mesh.cornerNormals) mesh.cornerNormals[kept] = mesh.cornerNormals[j];
        mesh.triangles[kept++] = mesh.triangles[j];
    }
    return kept;
}

// A section cut short by the end of the file keeps what was read: its count becomes that number,
// and the element being read counts when at least its first line was.
template <typename ReadElement>
void readSection(ModelFile& file, Model& model, unsigned& count, ReadElement readElement) {
    for (unsigned i = 0; i < count; ++i) {
        unsigned long before = file.linesRead;
        if (!readElement(file, model, i)) {
            count = file.linesRead > before ? i + 1 : i;
            return;
        }
    }
}

// The header, whose last line is the mesh count; then the meshes. A file may end right after
// them (the materials kept in a file of their own); any other end before the layout is complete
// is reported.
void readSections(ModelFile& file, Model& model) {
    const char* line = readHeader(file, model);
    if (!line) return;
    bool fast = file.options.fastScan;
    model.meshCount = boundedCount(file, scanKeywordCount(fast, line));
    model.meshes = allocArray<Mesh>(model.meshCount);
    readSection(file, model, model.meshCount, readMesh);
    if (!(line = nextLayoutLine(file))) return;
    model.materialCount = boundedCount(file, scanKeywordCount(fast, line));
    model.materials = allocArray<Material>(model.materialCount);
    readSection(file, model, model.materialCount, readMaterial);
    if (file.options.joints) readJoints(file, model);
}

// The alpha map's name, kept as the line gives it; null when it names none.
char* alphaMapName(const char* line) {
    char* name = lineName(line);
    if (name && name[0] == '\0') {
        free(name);
        name = nullptr;
    }
    return name;
}

// The colour map goes to the loader once the block's second map is known, which it may combine
// with; its lines still come before the line of a file that ends there.
bool readSecondMap(ModelFile& file, Material& material) {
    bool endedBefore = file.ended;
    const char* line = nextLayoutLine(file);
    if (line) material.alphaMapName = alphaMapName(line);
    findColourMap(file.path, material, file.options, *file.report);
    if (!line && !endedBefore) reportModelEndsEarly(file.path, *file.report);
    return line != nullptr;
}

} // namespace

void readTextModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                   Report& report) {
    ModelFile file = openModelStream(stream, path, options, report);
    readSections(file, model);
    reportIfNoTriangles(model, file.path, report);
}

// The sections run even after the file has ended, reading nothing, so the mesh being read still
// gets its normals and its console line.
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex) {
    const char* line = readLine(file);
    if (!line) return false;
    Mesh& mesh = model.meshes[meshIndex];
    int flags = 0;
    mesh.name = lineName(line);
    sscanf(skipWord(line), "%i %i", &flags, &mesh.materialIndex);
    if ((line = readLine(file))) {
        mesh.vertexCount = boundedCount(file, scanCount(file.options.fastScan, line));
        unsigned texCoordCount = mesh.vertexCount;
        unsigned jointCount = file.options.joints ? mesh.vertexCount : 0;
        mesh.vertices = allocArray<Vector3>(mesh.vertexCount);
        mesh.texCoords = allocArray<TexCoord>(texCoordCount);
        mesh.vertexJoints = allocArray<int>(jointCount);
        if (texCoordCount < mesh.vertexCount ||
            (file.options.joints && jointCount < mesh.vertexCount))
            mesh.vertexCount = 0;
    }
    readMeshVertices(file, model, meshIndex);
    if (file.options.fileNormals)
        readMeshNormals(file, model, meshIndex);
    else
        skipMeshNormals(file);
    readMeshTriangles(file, model, meshIndex);
    computeMeshNormals(model, meshIndex);
    return !file.ended;
}

bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    unsigned i = readLinesInParallel(file, mesh.vertexCount, scanVertexLine, &mesh);
    for (; i < mesh.vertexCount; ++i) {
        const char* line = readLine(file);
        if (!line) {
            mesh.vertexCount = i;
            return false;
        }
        scanVertex(file.options.fastScan, line, mesh.vertices[i], mesh.texCoords[i],
                   mesh.vertexJoints ? &mesh.vertexJoints[i] : nullptr);
    }
    return true;
}

// The file's own normals are never used; a count of zero or less skips nothing.
bool skipMeshNormals(ModelFile& file) {
    const char* line = readLine(file);
    if (!line) return false;
    int count = scanInteger(file.options.fastScan, line);
    int i =
        count > 0 ? int(readLinesInParallel(file, unsigned(count), skipNumberLine, nullptr)) : 0;
    for (; i < count; ++i)
        if (!skipLine(file)) return false;
    return true;
}

// The file's own normals, one "x y z" line each; a section cut short keeps those read.
bool readMeshNormals(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    const char* line = readLine(file);
    if (!line) return false;
    int count = scanInteger(file.options.fastScan, line);
    mesh.normalCount = count > 0 ? boundedCount(file, unsigned(count)) : 0;
    mesh.normals = allocArray<Vector3>(mesh.normalCount);
    unsigned i = readLinesInParallel(file, mesh.normalCount, scanNormalLine, &mesh);
    for (; i < mesh.normalCount; ++i) {
        if (!(line = readLine(file))) {
            mesh.normalCount = i;
            return false;
        }
        scanNormal(file.options.fastScan, line, mesh.normals[i]);
    }
    return true;
}

// A triangle with a corner outside the mesh's vertices is dropped as it is read, so nothing later
// indexes past the vertex arrays. Beside the triangles go the normals their corners name, when
// the file's normals are read.
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    unsigned dropped = 0;
    if (const char* line = readLine(file)) {
        bool normals = file.options.fileNormals;
        unsigned count = boundedCount(file, scanCount(file.options.fastScan, line));
        unsigned normalsCount = normals ? count : 0;
        mesh.triangles = allocArray<Triangle>(count);
        mesh.cornerNormals = allocArray<CornerNormals>(normalsCount);
        if (normalsCount < (normals ? count : 0)) count = 0;
        unsigned j = readLinesInParallel(file, count, scanTriangleLine, &mesh);
        unsigned kept = keepTrianglesInMesh(mesh, j, dropped);
        for (; j < count && (line = readLine(file)); ++j) {
            Triangle triangle{};
            CornerNormals normals{};
            scanTriangle(file.options.fastScan, line, triangle,
                         mesh.cornerNormals ? &normals : nullptr);
            if (!cornersInMesh(triangle, mesh)) {
                ++dropped;
                continue;
            }
            if (mesh.cornerNormals) mesh.cornerNormals[kept] = normals;
            mesh.triangles[kept++] = triangle;
        }
        mesh.triangleCount = kept;
    }
    reportMeshTriangles(meshIndex, dropped, *file.report);
    return !file.ended;
}

// Nine lines; a block cut short keeps the colours read so far, and has no texture when its
// colour-map line was not reached. The ambient colour, which the drawing leaves alone, is kept
// for what writes the model out, as are the specular colour and the second map's name, which a
// model read with its materials' look is also drawn with.
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex) {
    constexpr int kAmbientLine = 2, kDiffuseLine = 3, kSpecularLine = 4, kEmissiveLine = 5,
                  kShininessLine = 6, kTransparencyLine = 7, kColourMapLine = 8, kAlphaMapLine = 9,
                  kBlockLines = 9;
    Material& material = model.materials[materialIndex];
    material.transparency = 1;
    bool withSecondMap = file.options.materialLook;
    for (int lineNumber = 1; lineNumber <= kBlockLines; ++lineNumber) {
        if (withSecondMap && lineNumber == kAlphaMapLine) return readSecondMap(file, material);
        const char* line = readLine(file);
        if (!line) return false;
        float* colour = lineNumber == kAmbientLine    ? material.ambient
                        : lineNumber == kDiffuseLine  ? material.diffuse
                        : lineNumber == kSpecularLine ? material.specular
                        : lineNumber == kEmissiveLine ? material.emissive
                                                      : nullptr;
        if (lineNumber == 1) material.name = lineName(line);
        if (colour) sscanf(line, "%f %f %f", &colour[0], &colour[1], &colour[2]);
        if (lineNumber == kShininessLine) sscanf(line, "%f", &material.shininess);
        if (lineNumber == kTransparencyLine && file.options.transparency)
            material.transparency = scanTransparency(line);
        if (lineNumber == kColourMapLine) {
            copyQuotedName(line, material.textureName, *file.report);
            if (!withSecondMap) findColourMap(file.path, material, file.options, *file.report);
        }
        if (lineNumber == kAlphaMapLine) material.alphaMapName = alphaMapName(line);
    }
    return true;
}

// The first character is taken to be the opening quote; the name is the whole rest of the line up
// to the closing quote. A name the memory cannot hold is left null: no colour map.
void copyQuotedName(const char* line, char*& destination, Report& report) {
    const char* source = line[0] ? line + 1 : line;
    size_t length = strcspn(source, "\"\n");
    free(destination);
    destination = copyName(source, length);
    addProgress(report, "\n");
}
