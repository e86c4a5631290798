// The load of a model file: opened once, read by the text or the binary reader, and closed.
#include "load.h"

#include "../binary/binary_reader.h"
#include "../finite.h"
#include "../gltf/gltf_reader.h"
#include "../text/text_reader.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kFileNotFound[] = "File Not Found : %s\n";
constexpr char kNotRegular[] = "Not a regular file: %s\n";
constexpr char kNotAModel[] = "Not a model file: %s\n";

// A FIFO, a device or a socket may block the start-up or never end, so it is not read as a model.
// A folder opens and reads as an empty file, as the built-in model always has; a model handed over
// must be a regular file. The file is opened without blocking, so even the check cannot hang on a
// FIFO without a writer.
LoadStatus openModelFile(const char* path, bool modelFilesOnly, FILE*& stream) {
    stream = nullptr;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return LoadStatus::notFound;
    struct stat status;
    int flags = fcntl(fd, F_GETFL);
    bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    bool readable = (regular || (!modelFilesOnly && S_ISDIR(status.st_mode))) && flags >= 0 &&
                    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    stream = readable ? fdopen(fd, "r") : nullptr;
    if (stream) return LoadStatus::loaded;
    close(fd);
    return modelFilesOnly && !regular ? LoadStatus::notRegular : LoadStatus::notFound;
}

// The binary id, a glTF file, or a first layout line of the text layout; the stream is left at
// its start.
bool opensAsModel(FILE* stream, const char* path) {
    return isBinaryModel(stream) || isGltfModel(stream, path) || opensAsTextModel(stream);
}

// A model handed over is read only when it opens as a model does; the built-in "enterprise.txt"
// is read whatever it holds, as it always has been.
LoadStatus openModel(const char* path, bool modelFilesOnly, FILE*& stream, Report& report) {
    LoadStatus status = openModelFile(path, modelFilesOnly, stream);
    if (status == LoadStatus::loaded && modelFilesOnly && !opensAsModel(stream, path)) {
        fclose(stream);
        stream = nullptr;
        status = LoadStatus::notAModel;
    }
    const char* line = status == LoadStatus::notFound     ? kFileNotFound
                       : status == LoadStatus::notRegular ? kNotRegular
                       : status == LoadStatus::notAModel  ? kNotAModel
                                                          : nullptr;
    if (line) addProblem(report, line, path);
    return status;
}

std::vector<bool> materialsInUse(const Model& model) {
    std::vector<bool> used(model.materialCount, false);
    for (unsigned i = 0; i < model.meshCount; ++i) {
        int m = model.meshes[i].materialIndex;
        if (m >= 0 && unsigned(m) < model.materialCount) used[m] = true;
    }
    return used;
}

// Some games write transparency 0 for every material and read it as "not set": a model whose
// every material in use is invisible was never meant to draw nothing, so those are made opaque.
void treatUnsetTransparency(Model& model) {
    std::vector<bool> used = materialsInUse(model);
    bool anyUsed = false;
    for (unsigned m = 0; m < model.materialCount; ++m) {
        if (!used[m]) continue;
        if (model.materials[m].transparency != 0) return;
        anyUsed = true;
    }
    for (unsigned m = 0; anyUsed && m < model.materialCount; ++m)
        if (used[m]) model.materials[m].transparency = 1;
}

} // namespace

bool isModelFile(const char* path) {
    FILE* stream = nullptr;
    if (openModelFile(path, true, stream) != LoadStatus::loaded) return false;
    bool model = opensAsModel(stream, path);
    fclose(stream);
    return model;
}

LoadStatus checkModelFile(const char* path, const ReadOptions& options, Report& report) {
    FILE* stream = nullptr;
    LoadStatus status = openModel(path, options.modelFilesOnly, stream, report);
    if (stream) fclose(stream);
    return status;
}

LoadStatus loadModelFile(const char* path, const ReadOptions& options, Model& model,
                         Report& report) {
    FILE* stream = nullptr;
    LoadStatus status = openModel(path, options.modelFilesOnly, stream, report);
    if (status != LoadStatus::loaded) return status;
    readModelStream(stream, path, options, model, report);
    fclose(stream);
    return status;
}

void readModelStream(FILE* stream, const char* path, const ReadOptions& asked, Model& model,
                     Report& report) {
    ReadOptions options = asked;
    if (options.plainMapLines && options.loadColourMap)
        options.loadColourMap = withPlainMapLines(std::move(options.loadColourMap));
    if (options.modelFilesOnly && isBinaryModel(stream))
        readBinaryModel(stream, path, options, model, report);
    else if (options.modelFilesOnly && isGltfModel(stream, path))
        readGltfModel(stream, path, options, model, report);
    else
        readTextModel(stream, path, options, model, report);
    if (options.finiteCoordinates) keepFiniteCoordinates(model, path, report);
    if (options.transparency) treatUnsetTransparency(model);
    model.materialLook = options.materialLook;
    if (options.framesPerSecond > 0) model.framesPerSecond = options.framesPerSecond;
}
