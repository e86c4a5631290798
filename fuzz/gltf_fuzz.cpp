// libFuzzer target: any bytes as a model file, read as the built-in model and as a named one, then
// written as glTF in both forms into memory and read back with the library. A file the writer
// makes must always be one the library reads; the colour maps are none, as no file is near.
#include "../gltf/gltf.h"
#include "../model/load/load.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tiny_gltf.h>

namespace {

// Images are not decoded here: the writer's are PNG or JPEG bytes it took or made itself.
bool keepImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
    return true;
}

bool readsBack(const std::vector<unsigned char>& file, GltfForm form) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keepImage, nullptr);
    tinygltf::Model document;
    std::string error, warning;
    if (form == GltfForm::binary)
        return loader.LoadBinaryFromMemory(&document, &error, &warning, file.data(),
                                           unsigned(file.size()));
    return loader.LoadASCIIFromString(&document, &error, &warning,
                                      reinterpret_cast<const char*>(file.data()),
                                      unsigned(file.size()), "");
}

// A file the writer refuses to make (a name the JSON writer throws on, say) is no finding; one it
// makes and the library cannot read is.
void writeAndReadBack(const Model& model, GltfForm form, Report& report) {
    std::vector<unsigned char> file;
    if (writeGltf(model, EmbeddedImages{}, "fuzz", form, file, report) && !readsBack(file, form))
        abort();
}

void convertAs(const uint8_t* data, size_t size, const ReadOptions& options) {
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!stream) return;
    Model model{};
    Report report;
    readModelStream(stream, "fuzz.txt", options, model, report);
    fclose(stream);
    writeAndReadBack(model, GltfForm::binary, report);
    writeAndReadBack(model, GltfForm::json, report);
    freeModelData(model, report);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    convertAs(data, size, builtInRead());
    convertAs(data, size, wholeRead());
    return 0;
}
