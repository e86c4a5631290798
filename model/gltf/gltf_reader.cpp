// The glTF reader: the file's bytes (mapped) parsed by tinygltf (its buffers beside it read only
// when they are regular files, its images kept as bytes, never decoded here), its required
// extensions held to those read, then its materials, skeleton, meshes and keys into the records.
#include "gltf_reader.h"
#include "gltf_reading.h"

#include "../file_bytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The binary form begins with its magic and its version, 2, as a 32-bit little-endian number.
constexpr char kGlbMagic[] = "glTF";
constexpr unsigned char kGlbVersion[4] = {2, 0, 0, 0};
constexpr size_t kGlbStart = 8;
constexpr char kCannotRead[] = "glTF file cannot be read (%s): %s\n";

// Extensions the reader reads, and so may be required. Any other required one (compressed
// geometry or textures among them) would leave what is drawn wrong.
constexpr const char* kReadExtensions[] = {"KHR_mesh_quantization",
                                           "KHR_materials_emissive_strength"};
// Compression the reader does not undo; where a file uses it even without requiring it, the plain
// buffers hold no more than a fallback that may be empty, so the file is not read.
constexpr const char* kCompressions[] = {"EXT_meshopt_compression", "KHR_meshopt_compression"};

bool endsWith(const char* path, const char* suffix) {
    size_t length = strlen(path), n = strlen(suffix);
    return length >= n && strcasecmp(path + length - n, suffix) == 0;
}

// A buffer beside the model is read as a colour map is: a FIFO, a device or a socket never, so
// that nothing blocks.
bool readBesideFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                    void*) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    int flags = fd >= 0 ? fcntl(fd, F_GETFL) : -1;
    bool regular = fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flags >= 0 &&
                   fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    FILE* file = regular ? fdopen(fd, "rb") : nullptr;
    if (!file && fd >= 0) close(fd);
    if (!file) {
        if (err) *err += "File not found - " + path + "\n";
        return false;
    }
    out->clear();
    bool read = readWholeStream(file, *out);
    fclose(file);
    return read;
}

bool fileExists(const std::string& path, void*) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string samePath(const std::string& path, void*) {
    return path;
}

bool writeNothing(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

bool keepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// The first line of what the library says, without its end.
std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    return line.empty() ? "malformed" : line;
}

bool parseDocument(const FileBytes& bytes, const char* path, tinygltf::Model& document,
                   Report& report) {
    if (bytes.size > 0xffffffffu) {
        addDamage(report, kCannotRead, "too large", path);
        return false;
    }
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keepImageBytes, nullptr);
    loader.SetFsCallbacks(
        tinygltf::FsCallbacks{fileExists, samePath, readBesideFile, writeNothing, nullptr});
    const char* slash = strrchr(path, '/');
    std::string folder = slash ? std::string(path, slash) : ".";
    if (folder.empty()) folder = "/";
    std::string error, warning;
    bool binary = bytes.size >= 4 && memcmp(bytes.data, kGlbMagic, 4) == 0;
    bool parsed = binary ? loader.LoadBinaryFromMemory(&document, &error, &warning, bytes.data,
                                                       unsigned(bytes.size), folder)
                         : loader.LoadASCIIFromString(&document, &error, &warning,
                                                      reinterpret_cast<const char*>(bytes.data),
                                                      unsigned(bytes.size), folder);
    if (!parsed) addDamage(report, kCannotRead, firstLine(error).c_str(), path);
    return parsed;
}

bool readsExtension(const std::string& name) {
    for (const char* read : kReadExtensions)
        if (name == read) return true;
    return false;
}

// The first extension the file needs and the reader does not read, said; false when there is one.
bool extensionsRead(const tinygltf::Model& document, const char* path, Report& report) {
    for (const std::string& name : document.extensionsRequired)
        if (!readsExtension(name)) {
            addDamage(report, kExtensionNotRead, name.c_str(), path);
            return false;
        }
    for (const char* compression : kCompressions)
        for (const std::string& name : document.extensionsUsed)
            if (name == compression) {
                addDamage(report, kExtensionNotRead, compression, path);
                return false;
            }
    return true;
}

} // namespace

bool isGltfModel(FILE* stream, const char* path) {
    unsigned char start[kGlbStart];
    bool binary = fread(start, 1, sizeof start, stream) == sizeof start &&
                  memcmp(start, kGlbMagic, 4) == 0 && memcmp(start + 4, kGlbVersion, 4) == 0;
    bool json = false;
    if (!binary && endsWith(path, ".gltf")) {
        rewind(stream);
        int c;
        while ((c = fgetc(stream)) == ' ' || c == '\t' || c == '\r' || c == '\n') {
        }
        json = c == '{';
    }
    rewind(stream);
    return binary || json;
}

void readGltfModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                   Report& report) {
    tinygltf::Model document;
    {
        FileBytes bytes;
        if (!takeFileBytes(stream, bytes)) {
            addDamage(report, kCannotRead, strerror(EIO), path);
            return;
        }
        if (!parseDocument(bytes, path, document, report)) return;
    }
    if (!extensionsRead(document, path, report)) return;
    NodeTree tree;
    if (!buildNodeTree(document, tree)) {
        addDamage(report, kCannotRead, "nodes that are not a tree", path);
        return;
    }
    model.gltf = true;
    GltfFile file{document, path, options, report};
    readMaterials(file, model);
    GltfSkeleton skeleton;
    if (readSkeleton(file, tree, model, skeleton)) readKeys(file, skeleton, model);
    readMeshes(file, tree, skeleton, model);
    if (model.frameCount == 0) model.frameCount = 1;
    reportIfNoTriangles(model, path, report);
}
