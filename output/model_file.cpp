// A model written back as the modeller's text or binary file: read as its picture reads it, its
// colour maps named rather than decoded, and written whole; no GL.
#include "steps.h"

#include "../model/load/load.h"
#include "../model/write/write.h"

#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kCannotWrite[] = "Cannot write model file: %s: %s\n";
constexpr char kOverModel[] = "it is the model being read";

// The same file by its device and inode, or by the same path before the output exists: a rename
// over the model would take it away before it is read.
bool writesOverModel(const char* model, const char* path) {
    if (strcmp(model, path) == 0) return true;
    struct stat read, written;
    return stat(model, &read) == 0 && stat(path, &written) == 0 && read.st_dev == written.st_dev &&
           read.st_ino == written.st_ino;
}

// The writer takes both paths from one folder: when one of them is absolute, so is the other, from
// the working directory.
std::string fromWorkingFolder(const std::string& path, bool absolute) {
    if (!absolute || path[0] == '/') return path;
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder)) return path;
    return std::string(folder) + "/" + path;
}

WriteOptions writeOptions(const char* model, const char* path) {
    bool absolute = model[0] == '/' || path[0] == '/';
    return WriteOptions{.modelPath = fromWorkingFolder(model, absolute),
                        .outputPath = fromWorkingFolder(path, absolute)};
}

// A mesh that names a material the model lacks is written as it is, and said as its picture and
// its glTF file say it.
void checkMeshMaterials(const Model& records, Report& report) {
    for (unsigned m = 0; m < records.meshCount; ++m)
        meshMaterial(records, m, report);
}

// The model's bytes in the kind's format; false, with the writer's line, when it cannot hold them.
bool modelBytes(const Model& records, RunKind kind, const WriteOptions& paths, std::string& bytes,
                Report& report) {
    if (kind == RunKind::binaryModel) return writeBinaryModel(records, paths, bytes, report);
    bytes = writeTextModel(records, paths, report);
    return true;
}

} // namespace

// The file is made before the model is read, so an unwritable path costs no reading; a model the
// writer refuses takes its file away with it. What the read met is said before what the writing
// met, as a picture's lines are said.
bool writeModelFile(const Options& options, const RunPlan& plan, const char* model,
                    const char* path, Report& report) {
    const char* source = model ? model : kBuiltInModel;
    if (writesOverModel(source, path)) {
        addProblem(report, kCannotWrite, path, kOverModel);
        return false;
    }
    WholeFile file;
    if (!openOutputFile(plan, path, "model file", file, report)) return false;
    Model records{};
    ReadOptions read = model ? wholeRead() : builtInRead();
    read.framesPerSecond = options.framesPerSecond;
    LoadStatus status = loadModelFile(source, read, records, report);
    std::string bytes;
    if (status == LoadStatus::loaded) checkMeshMaterials(records, report);
    std::vector<HeldMap> held;
    if (status == LoadStatus::loaded) held = nameHeldMaps(records, path);
    bool made = status == LoadStatus::loaded &&
                modelBytes(records, plan.kind, writeOptions(source, path), bytes, report) &&
                writeHeldMaps(held, path, report);
    bool written = finishWholeFile(file, made && fwrite(bytes.data(), 1, bytes.size(), file.out) ==
                                                     bytes.size());
    if (made && !written) addCannotWrite(report, "model file", path, file.error);
    freeModelData(records, report);
    return written;
}
