// The model file reader: a positional walk over the MilkShape 3D ASCII layout. It counts lines
// rather than looking for keywords, and takes only what the viewer draws.
#include "model.h"

#include "../texture/texture.h"
#include "simple_scan.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr int kLineSize = 80;
constexpr int kHeaderLines = 6;

// One read takes at most 79 characters, the line end included, and leaves the rest of a longer
// line for the next read. Carriage returns are dropped on the way in, so CR LF reads like LF.
// Once the file has nothing left, this read and every later one fail.
bool readLine(ModelFile& file, char (&line)[kLineSize]) {
    if (file.ended) return false;
    int length = 0;
    while (length < kLineSize - 1) {
        int c = getc_unlocked(file.stream);
        if (c == EOF) break;
        if (c == '\r') continue;
        line[length++] = char(c);
        if (c == '\n') break;
    }
    line[length] = '\0';
    if (length > 0) {
        ++file.linesRead;
        return true;
    }
    file.ended = true;
    printf("Model file ends early: %s\n", file.path);
    return false;
}

bool skipLine(ModelFile& file) {
    char line[kLineSize];
    return readLine(file, line);
}

// Every element takes at least one line and every line at least one byte, so a count larger than
// the bytes left (a negative count read as unsigned, say) cannot be honest: it is cut to one more
// than that, which still makes the read run into the end of the file and say so.
unsigned boundedCount(const ModelFile& file, unsigned count) {
    long position = ftell(file.stream);
    long left = (position < 0 || position > file.size) ? 0 : file.size - position;
    return (unsigned long)left < count ? unsigned(left) + 1 : count;
}

// Zero-filled, so a line that does not convert leaves zeros; a count the memory cannot hold
// becomes 0.
template <typename T> T* allocArray(unsigned& count) {
    if (count == 0) return nullptr;
    T* array = static_cast<T*>(calloc(count, sizeof(T)));
    if (!array) count = 0;
    return array;
}

// Skips the first word of a line, as a "%s" conversion would; a word that opens with a double
// quote runs to its closing quote, so a mesh name may hold spaces.
const char* skipWord(const char* text) {
    while (isspace((unsigned char)*text))
        ++text;
    if (*text == '"') {
        ++text;
        while (*text && *text != '"' && *text != '\n')
            ++text;
        return *text == '"' ? text + 1 : text;
    }
    while (*text && !isspace((unsigned char)*text))
        ++text;
    return text;
}

// Each number line is first tried on the fast path; what it does not take goes to sscanf, so the
// stored values are always exactly those of the scan format.
bool scanFast(const char* line, const char* kinds, int* ints, float* floats) {
    return fastPathEnabled && scanSimpleLine(line, kinds, ints, floats);
}

int scanInteger(const char* line) {
    int value = 0;
    if (!scanFast(line, "i", &value, nullptr)) sscanf(line, "%i", &value);
    return value;
}

unsigned scanCount(const char* line) {
    return unsigned(scanInteger(line));
}

void scanVertex(const char* line, Vector3& p, TexCoord& t) {
    int ints[2] = {};
    float floats[5];
    if (scanFast(line, "ifffffi", ints, floats)) {
        p = Vector3{floats[0], floats[1], floats[2]};
        t = TexCoord{floats[3], floats[4]};
        return;
    }
    sscanf(line, "%i %f %f %f %f %f %i", &ints[0], &p.x, &p.y, &p.z, &t.u, &t.v, &ints[1]);
}

// "Meshes: 7" and "Materials: 3": a keyword, then the count.
unsigned scanKeywordCount(const char* line) {
    return scanCount(skipWord(line));
}

void scanTriangle(const char* line, Triangle& triangle) {
    int fields[8] = {};
    if (scanFast(line, "iiiiiiii", fields, nullptr)) {
        triangle = Triangle{{fields[1], fields[2], fields[3]}};
        return;
    }
    int* c = triangle.corners;
    sscanf(line, "%i %i %i %i %i %i %i %i", &fields[0], &c[0], &c[1], &c[2], &fields[4], &fields[5],
           &fields[6], &fields[7]);
}

bool cornersInMesh(const Triangle& triangle, const Mesh& mesh) {
    for (int corner : triangle.corners)
        if (corner < 0 || unsigned(corner) >= mesh.vertexCount) return false;
    return true;
}

void allocateNormals(Mesh& mesh) {
    unsigned triangles = mesh.triangleCount, vertices = mesh.vertexCount;
    mesh.faceNormals = allocArray<Vector3>(triangles);
    mesh.vertexNormals = allocArray<Vector3>(vertices);
    if (triangles < mesh.triangleCount) mesh.triangleCount = 0;
    if (vertices < mesh.vertexCount) mesh.vertexCount = mesh.triangleCount = 0;
}

void createTexture(Material& material) {
    material.textureId = loadTexture(material.textureName, 1);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
}

} // namespace

ModelFile openModelStream(FILE* stream, const char* path) {
    long size = -1;
    if (fseek(stream, 0, SEEK_END) == 0) size = ftell(stream);
    rewind(stream);
    return ModelFile{stream, path, size < 0 ? 0 : size, 0, false};
}

void buildModelList(GLuint& listVariable, const char* path) {
    FILE* stream = fopen(path, "r");
    if (!stream) {
        printf("File Not Found : %s\n", path);
        exit(1);
    }
    ModelFile file = openModelStream(stream, path);
    Model model{};
    readModel(file, model);
    fclose(stream);
    compileModelList(model, listVariable);
    freeModelData(model);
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

void readModel(ModelFile& file, Model& model) {
    char line[kLineSize];
    for (int i = 0; i < kHeaderLines; ++i)
        if (!readLine(file, line)) return;
    model.meshCount = boundedCount(file, scanKeywordCount(line));
    model.meshes = allocArray<Mesh>(model.meshCount);
    readSection(file, model, model.meshCount, readMesh);
    if (!skipLine(file) || !readLine(file, line)) return;
    model.materialCount = boundedCount(file, scanKeywordCount(line));
    model.materials = allocArray<Material>(model.materialCount);
    readSection(file, model, model.materialCount, readMaterial);
}

// The sections run even after the file has ended, reading nothing, so the mesh being read still
// gets its normals and its console line.
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex) {
    char line[kLineSize];
    if (!readLine(file, line)) return false;
    Mesh& mesh = model.meshes[meshIndex];
    int flags = 0;
    sscanf(skipWord(line), "%i %i", &flags, &mesh.materialIndex);
    if (readLine(file, line)) {
        mesh.vertexCount = boundedCount(file, scanCount(line));
        unsigned texCoordCount = mesh.vertexCount;
        mesh.vertices = allocArray<Vector3>(mesh.vertexCount);
        mesh.texCoords = allocArray<TexCoord>(texCoordCount);
        if (texCoordCount < mesh.vertexCount) mesh.vertexCount = 0;
    }
    readMeshVertices(file, model, meshIndex);
    skipMeshNormals(file);
    readMeshTriangles(file, model, meshIndex);
    allocateNormals(mesh);
    computeFaceNormals(model, meshIndex);
    computeVertexNormals(model, meshIndex);
    return !file.ended;
}

bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    for (unsigned i = 0; i < mesh.vertexCount; ++i) {
        char line[kLineSize];
        if (!readLine(file, line)) {
            mesh.vertexCount = i;
            return false;
        }
        scanVertex(line, mesh.vertices[i], mesh.texCoords[i]);
    }
    return true;
}

// The file's own normals are never used; a count of zero or less skips nothing.
bool skipMeshNormals(ModelFile& file) {
    char line[kLineSize];
    if (!readLine(file, line)) return false;
    int count = scanInteger(line);
    for (int i = 0; i < count; ++i)
        if (!skipLine(file)) return false;
    return true;
}

// A triangle with a corner outside the mesh's vertices is dropped as it is read, so nothing later
// indexes past the vertex arrays.
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    char line[kLineSize];
    unsigned dropped = 0;
    if (readLine(file, line)) {
        unsigned count = boundedCount(file, scanCount(line));
        mesh.triangles = allocArray<Triangle>(count);
        unsigned kept = 0;
        for (unsigned j = 0; j < count && readLine(file, line); ++j) {
            Triangle triangle{};
            scanTriangle(line, triangle);
            if (cornersInMesh(triangle, mesh))
                mesh.triangles[kept++] = triangle;
            else
                ++dropped;
        }
        mesh.triangleCount = kept;
    }
    printf("Got Indices for mesh %i\n\n", int(meshIndex));
    if (dropped > 0)
        printf("Mesh %i: %u triangles with bad vertex indices dropped\n", int(meshIndex), dropped);
    return !file.ended;
}

// Nine lines; a block cut short keeps the colours read so far, and has no texture when its
// colour-map line was not reached.
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex) {
    constexpr int kDiffuseLine = 3, kEmissiveLine = 5, kColourMapLine = 8, kBlockLines = 9;
    Material& material = model.materials[materialIndex];
    for (int lineNumber = 1; lineNumber <= kBlockLines; ++lineNumber) {
        char line[kLineSize];
        if (!readLine(file, line)) return false;
        float* colour = lineNumber == kDiffuseLine    ? material.diffuse
                        : lineNumber == kEmissiveLine ? material.emissive
                                                      : nullptr;
        if (colour) sscanf(line, "%f %f %f", &colour[0], &colour[1], &colour[2]);
        if (lineNumber == kColourMapLine) {
            copyQuotedName(line, material.textureName);
            createTexture(material);
        }
    }
    return true;
}

// The first character is taken to be the opening quote; the name ends at the closing quote, the
// line end or the 31st character, whichever comes first.
void copyQuotedName(const char* line, char* destination) {
    constexpr int kMaxName = 31;
    const char* source = line[0] ? line + 1 : line;
    int length = 0;
    while (length < kMaxName && source[length] && source[length] != '"' && source[length] != '\n') {
        destination[length] = source[length];
        ++length;
    }
    destination[length] = '\0';
    printf("\n");
}
