// The model file reader: a positional walk over the MilkShape 3D ASCII layout. It counts lines
// rather than looking for keywords, and takes only what the viewer draws. Blank and comment lines
// are not counted, wherever they stand, as converters and hand edits put them anywhere.
#include "model.h"

#include "../texture/texture.h"
#include "animation.h"
#include "layout_lines.h"
#include "simple_scan.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHeaderLines = 3;

// Moves the unread bytes to the front of the buffer and appends one block from the file. False
// once the file has nothing more to give (a read error ends it like its end).
bool fetchBlock(ModelFile& file) {
    size_t unread = file.end - file.next;
    memmove(file.buffer, file.buffer + file.next, unread);
    file.next = 0;
    file.end = unread;
    size_t room = sizeof file.buffer - 1 - unread;
    size_t got =
        fread(file.buffer + unread, 1, room < kReadBlockSize ? room : kReadBlockSize, file.stream);
    file.end += got;
    file.bytesFetched += long(got);
    file.carriageReturn = -1;
    return got > 0;
}

// The rest of a line longer than the reader keeps: up to and including its line end.
void skipRestOfLine(ModelFile& file) {
    for (;;) {
        const char* start = file.buffer + file.next;
        const char* newline = static_cast<const char*>(memchr(start, '\n', file.end - file.next));
        if (newline) {
            file.next += size_t(newline - start) + 1;
            break;
        }
        file.next = file.end;
        if (!fetchBlock(file)) break;
    }
    file.skippingLongLine = false;
}

// Whether buffer[from, to) holds a carriage return. The search runs on to the end of the buffer
// and its result is kept, so a file without any costs one search per block rather than per line.
bool holdsCarriageReturn(ModelFile& file, size_t from, size_t to) {
    if (file.carriageReturn < long(from)) {
        const void* at = memchr(file.buffer + from, '\r', file.end - from);
        file.carriageReturn = at ? static_cast<const char*>(at) - file.buffer : long(file.end);
    }
    return file.carriageReturn < long(to);
}

// Carriage returns are dropped wherever they stand, so CR LF reads like LF.
size_t dropCarriageReturns(char* line, size_t length) {
    char* at = static_cast<char*>(memchr(line, '\r', length));
    if (!at) return length;
    char* out = at;
    for (const char* in = at; in < line + length; ++in)
        if (*in != '\r') *out++ = *in;
    *out = '\0';
    return size_t(out - line);
}

// The next line of the file, whole, without its line end and NUL-terminated in the buffer, where
// it stays until the next read; null at the end of the file. A line longer than kMaxLineLength
// keeps its beginning, and the rest is passed over by the next read.
char* takeLine(ModelFile& file, size_t& length) {
    if (file.skippingLongLine) skipRestOfLine(file);
    for (;;) {
        char* start = file.buffer + file.next;
        size_t unread = file.end - file.next;
        char* newline = static_cast<char*>(memchr(start, '\n', unread));
        if (newline || unread > kMaxLineLength) {
            size_t whole = newline ? size_t(newline - start) : unread;
            length = whole < kMaxLineLength ? whole : kMaxLineLength;
            file.skippingLongLine = !newline;
            start[length] = '\0';
            file.next += newline ? whole + 1 : length + 1;
            return start;
        }
        if (!fetchBlock(file)) {
            if (unread == 0) return nullptr;
            start = file.buffer + file.next;
            length = unread;
            start[length] = '\0';
            file.next = file.end;
            return start;
        }
    }
}

// Lines of nothing but spaces, tabs, vertical tabs and form feeds, and comment lines, are not
// part of the layout. A NUL is not a blank: a line holding one counts.
bool isLayoutLine(const char* line, size_t length) {
    const char* p = line;
    const char* end = line + length;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f'))
        ++p;
    if (p == end) return false;
    return !(end - p >= 2 && p[0] == '/' && p[1] == '/');
}

} // namespace

const char* nextLayoutLine(ModelFile& file) {
    if (file.ended) return nullptr;
    size_t length = 0;
    while (char* line = takeLine(file, length)) {
        size_t at = size_t(line - file.buffer);
        if (holdsCarriageReturn(file, at, at + length)) length = dropCarriageReturns(line, length);
        if (isLayoutLine(line, length)) {
            ++file.linesRead;
            return line;
        }
    }
    file.ended = true;
    return nullptr;
}

const char* readLine(ModelFile& file) {
    bool endedBefore = file.ended;
    const char* line = nextLayoutLine(file);
    if (!line && !endedBefore) printf("Model file ends early: %s\n", file.path);
    return line;
}

unsigned boundedCount(const ModelFile& file, unsigned count) {
    long position = file.bytesFetched - long(file.end - file.next);
    long left = position > file.size ? 0 : file.size - position;
    return (unsigned long)left < count ? unsigned(left) + 1 : count;
}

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

unsigned scanKeywordCount(const char* line) {
    return scanCount(skipWord(line));
}

namespace {

bool skipLine(ModelFile& file) {
    return readLine(file) != nullptr;
}

// The joint a vertex follows is its last field, converted only when joints are read; a line
// without it follows none.
void scanVertex(const char* line, Vector3& p, TexCoord& t, int* joint) {
    int ints[2] = {0, -1};
    float floats[5];
    if (scanFast(line, joint ? "ifffffi" : "ifffff", ints, floats)) {
        p = Vector3{floats[0], floats[1], floats[2]};
        t = TexCoord{floats[3], floats[4]};
    } else {
        sscanf(line, "%i %f %f %f %f %f %i", &ints[0], &p.x, &p.y, &p.z, &t.u, &t.v, &ints[1]);
    }
    if (joint) *joint = ints[1];
}

void scanTriangle(const char* line, Triangle& triangle) {
    int fields[8] = {};
    if (scanFast(line, "iiii", fields, nullptr)) {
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

// A material whose colour-map name is empty has no colour map: it is drawn in its colour alone,
// with texture 0 bound. A relative name is found beside the model file, as its author kept them.
void createTexture(const ModelFile& file, Material& material) {
    const char* name = material.textureName;
    if (!name || name[0] == '\0') return;
    const char* slash = strrchr(file.path, '/');
    std::string path = name[0] == '/' || !slash ? name : std::string(file.path, slash + 1) + name;
    material.textureId = loadTexture(path.c_str(), 1);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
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

bool holdsTriangles(const Model& model) {
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (model.meshes[i].triangleCount > 0) return true;
    return false;
}

// The header is three lines: "Frames:", "Frame:", and the mesh count line; then the meshes. A
// file may end right after them (the materials kept in a file of their own); any other end
// before the layout is complete is reported.
void readSections(ModelFile& file, Model& model) {
    const char* line = nullptr;
    for (int i = 0; i < kHeaderLines; ++i) {
        if (!(line = readLine(file))) return;
        if (i == 0 && file.readsJoints) model.frameCount = scanKeywordCount(line);
    }
    model.meshCount = boundedCount(file, scanKeywordCount(line));
    model.meshes = allocArray<Mesh>(model.meshCount);
    readSection(file, model, model.meshCount, readMesh);
    if (!(line = nextLayoutLine(file))) return;
    model.materialCount = boundedCount(file, scanKeywordCount(line));
    model.materials = allocArray<Material>(model.materialCount);
    readSection(file, model, model.materialCount, readMaterial);
    if (file.readsJoints) readJoints(file, model);
}

} // namespace

// A FIFO, a device or a socket may block the start-up or never end, so it is not opened as a
// model: it counts as missing. A folder opens and reads as an empty file, as it always has. The
// file is opened without blocking, so even the check cannot hang on a FIFO without a writer.
FILE* openModelFile(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status;
    int flags = fcntl(fd, F_GETFL);
    bool readable = fstat(fd, &status) == 0 &&
                    (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) && flags >= 0 &&
                    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    FILE* stream = readable ? fdopen(fd, "r") : nullptr;
    if (!stream) close(fd);
    return stream;
}

ModelFile openModelStream(FILE* stream, const char* path) {
    long size = -1;
    if (fseek(stream, 0, SEEK_END) == 0) size = ftell(stream);
    rewind(stream);
    return ModelFile{stream, path, false, size < 0 ? 0 : size, 0, false, false, 0, 0, 0, -1, {}};
}

void buildModelList(GLuint& listVariable, const char* path, ModelExtent* extent,
                    Animation* animation) {
    FILE* stream = openModelFile(path);
    if (!stream) {
        printf("File Not Found : %s\n", path);
        exit(1);
    }
    ModelFile file = openModelStream(stream, path);
    file.readsJoints = animation != nullptr;
    Model model{};
    readModel(file, model);
    fclose(stream);
    if (extent) *extent = computeExtent(model);
    if (animation) takeAnimation(model, *animation);
    compileModelList(model, listVariable);
    freeModelData(model);
}

// The first line of the header, "Frames: 30" (0 when the file has none); false for a file that
// cannot be read.
bool readFrameCount(const char* path, unsigned& frames) {
    FILE* stream = openModelFile(path);
    if (!stream) return false;
    ModelFile file = openModelStream(stream, path);
    const char* line = nextLayoutLine(file);
    frames = line ? scanKeywordCount(line) : 0;
    fclose(stream);
    return true;
}

// A model that draws nothing says so: a file that is no model at all reads as one without
// triangles.
void readModel(ModelFile& file, Model& model) {
    readSections(file, model);
    if (!holdsTriangles(model)) printf("Model file has no triangles: %s\n", file.path);
}

// The sections run even after the file has ended, reading nothing, so the mesh being read still
// gets its normals and its console line.
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex) {
    const char* line = readLine(file);
    if (!line) return false;
    Mesh& mesh = model.meshes[meshIndex];
    int flags = 0;
    sscanf(skipWord(line), "%i %i", &flags, &mesh.materialIndex);
    if ((line = readLine(file))) {
        mesh.vertexCount = boundedCount(file, scanCount(line));
        unsigned texCoordCount = mesh.vertexCount;
        unsigned jointCount = file.readsJoints ? mesh.vertexCount : 0;
        mesh.vertices = allocArray<Vector3>(mesh.vertexCount);
        mesh.texCoords = allocArray<TexCoord>(texCoordCount);
        mesh.vertexJoints = allocArray<int>(jointCount);
        if (texCoordCount < mesh.vertexCount || (file.readsJoints && jointCount < mesh.vertexCount))
            mesh.vertexCount = 0;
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
        const char* line = readLine(file);
        if (!line) {
            mesh.vertexCount = i;
            return false;
        }
        scanVertex(line, mesh.vertices[i], mesh.texCoords[i],
                   mesh.vertexJoints ? &mesh.vertexJoints[i] : nullptr);
    }
    return true;
}

// The file's own normals are never used; a count of zero or less skips nothing.
bool skipMeshNormals(ModelFile& file) {
    const char* line = readLine(file);
    if (!line) return false;
    int count = scanInteger(line);
    for (int i = 0; i < count; ++i)
        if (!skipLine(file)) return false;
    return true;
}

// A triangle with a corner outside the mesh's vertices is dropped as it is read, so nothing later
// indexes past the vertex arrays.
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex) {
    Mesh& mesh = model.meshes[meshIndex];
    unsigned dropped = 0;
    if (const char* line = readLine(file)) {
        unsigned count = boundedCount(file, scanCount(line));
        mesh.triangles = allocArray<Triangle>(count);
        unsigned kept = 0;
        for (unsigned j = 0; j < count && (line = readLine(file)); ++j) {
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
        const char* line = readLine(file);
        if (!line) return false;
        float* colour = lineNumber == kDiffuseLine    ? material.diffuse
                        : lineNumber == kEmissiveLine ? material.emissive
                                                      : nullptr;
        if (colour) sscanf(line, "%f %f %f", &colour[0], &colour[1], &colour[2]);
        if (lineNumber == kColourMapLine) {
            copyQuotedName(line, material.textureName);
            createTexture(file, material);
        }
    }
    return true;
}

// The first character is taken to be the opening quote; the name is the whole rest of the line up
// to the closing quote. A name the memory cannot hold is left null: no colour map.
void copyQuotedName(const char* line, char*& destination) {
    const char* source = line[0] ? line + 1 : line;
    size_t length = strcspn(source, "\"\n");
    free(destination);
    destination = static_cast<char*>(malloc(length + 1));
    if (destination) {
        memcpy(destination, source, length);
        destination[length] = '\0';
    }
    printf("\n");
}
