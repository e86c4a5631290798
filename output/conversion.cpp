// A model converted to glTF: read as its picture reads it, with its colour maps decoded in memory
// rather than made textures, and written whole; no GL.
#include "steps.h"

#include "../gltf/gltf.h"
#include "../model/load/load.h"

namespace {

// The built-in model as the window shows it; a named one whole, as its picture draws it.
ReadOptions conversionRead(const Options& options, const char* model, EmbeddedImages& images) {
    ReadOptions read = model ? wholeRead() : builtInRead();
    read.framesPerSecond = options.framesPerSecond;
    if (!options.noMaps) {
        read.loadColourMap = [&images](const ColourMapSource& source, Report& report) {
            return embedColourMap(source, images, report);
        };
    }
    return read;
}

// The maps' PNGs are made only now, all at once, when the read has decoded every one. The
// skeleton stands as the view's frame shows it: --frame's, or frame 1.
bool writeFile(WholeFile& file, GltfForm form, const Model& model, EmbeddedImages& images,
               const Options& options, const char* source, Report& report) {
    std::vector<unsigned char> bytes;
    float shown = options.frame > 0 ? options.frame : 1;
    bool made = encodeImages(images) &&
                writeGltf(model, images, modelName(source), form, bytes, report, shown);
    return finishWholeFile(file,
                           made && fwrite(bytes.data(), 1, bytes.size(), file.out) == bytes.size());
}

} // namespace

// The file is made before the model is read, so an unwritable path costs no reading; what the
// read met is said before the file is written, as a picture's lines are said.
bool convertModel(const Options& options, const RunPlan& plan, const char* model, const char* path,
                  GltfForm form, Report& report) {
    WholeFile file;
    if (!openOutputFile(plan, path, "glTF file", file, report)) return false;
    EmbeddedImages images;
    Model records{};
    LoadStatus status = loadModelFile(model ? model : kBuiltInModel,
                                      conversionRead(options, model, images), records, report);
    bool written = false;
    if (status != LoadStatus::loaded)
        finishWholeFile(file, false);
    else if (!(written = writeFile(file, form, records, images, options, model, report)))
        addCannotWrite(report, "glTF file", path, file.error);
    freeModelData(records, report);
    return written;
}
