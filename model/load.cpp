// The load of a model file: opened once, read by the text or the binary reader, and closed.
#include "load.h"

#include "binary/binary_reader.h"
#include "text/text_reader.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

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
    FILE* stream = openModelFile(path);
    if (!stream) return false;
    struct stat status;
    bool model = fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode) &&
                 (isBinaryModel(stream) || opensAsTextModel(stream));
    fclose(stream);
    return model;
}

LoadStatus loadModelFile(const char* path, const ReadOptions& options, Model& model) {
    FILE* stream = openModelFile(path);
    if (!stream) {
        printf("File Not Found : %s\n", path);
        return LoadStatus::notFound;
    }
    readModelStream(stream, path, options, model);
    fclose(stream);
    return LoadStatus::loaded;
}

void readModelStream(FILE* stream, const char* path, const ReadOptions& options, Model& model) {
    if (options.named && isBinaryModel(stream))
        readBinaryModel(stream, path, options, model);
    else
        readTextModel(stream, path, options, model);
    if (options.named) treatUnsetTransparency(model);
}
