// A model converted to glTF: read as its picture reads it, with its colour maps decoded in memory
// rather than made textures, and written whole; no GL.
#include "steps.h"

#include "../gltf/gltf.h"
#include "../model/load/load.h"

#include <cstring>
#include <strings.h>

namespace {

constexpr char kBuiltInName[] = "enterprise";

// The model's file name less its last extension, as its picture is named.
std::string modelName(const char* model) {
    if (!model) return kBuiltInName;
    std::string name = fileName(model);
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool endsWithGltf(const char* path) {
    size_t length = strlen(path);
    return length >= 5 && strcasecmp(path + length - 5, ".gltf") == 0;
}

// The built-in model as the window shows it; a named one whole, as its picture draws it.
ReadOptions conversionRead(const Options& options, const char* model, EmbeddedImages& images) {
    ReadOptions read = model ? wholeRead() : builtInRead();
    if (!options.noMaps) {
        read.loadColourMap = embedColourMap;
        read.loaderContext = &images;
    }
    return read;
}

bool writeFile(WholeFile& file, const Model& model, const EmbeddedImages& images,
               const char* source, const char* path, Report& report) {
    GltfForm form = endsWithGltf(path) ? GltfForm::json : GltfForm::binary;
    std::vector<unsigned char> bytes;
    bool made = writeGltf(model, images, modelName(source), form, bytes, report);
    return finishWholeFile(file,
                           made && fwrite(bytes.data(), 1, bytes.size(), file.out) == bytes.size());
}

} // namespace

// The file is made before the model is read, so an unwritable path costs no reading; what the
// read met is said before the file is written, as a picture's lines are said.
bool convertModel(const Options& options, const char* model, const char* path, Report& report) {
    constexpr char kCannotWrite[] = "Cannot write glTF file: %s: %s\n";
    if (!makeOutputFolders(options, path, "glTF file", report)) return false;
    WholeFile file;
    if (!openWholeFile(file, path)) {
        addProblem(report, kCannotWrite, path, strerror(file.error));
        return false;
    }
    EmbeddedImages images;
    Model records{};
    LoadStatus status = loadModelFile(model ? model : kBuiltInModel,
                                      conversionRead(options, model, images), records, report);
    bool written =
        status == LoadStatus::loaded && writeFile(file, records, images, model, path, report);
    if (status != LoadStatus::loaded) finishWholeFile(file, false);
    if (status == LoadStatus::loaded && !written)
        addProblem(report, kCannotWrite, path, strerror(file.error));
    freeModelData(records, report);
    return written;
}
