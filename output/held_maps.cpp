// The colour maps a model file holds inside itself (a glTF file's images), written beside a model
// file written from it, so that the written file names maps of its own; no GL.
#include "steps.h"

#include "../model/reading.h"
#include "../model/write/write.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A name longer than this is cut, so that the output's name and it still fit the binary format's
// 127 bytes of a map's name.
constexpr size_t kMostNameBytes = 64;

// An image's name is the file's to give: anything that would lead out of the output's folder, or
// that the text format cannot quote, becomes '_'.
std::string safeName(const char* name) {
    std::string safe(name, strnlen(name, kMostNameBytes));
    for (char& c : safe)
        if (c == '/' || c == '\\' || c == ':' || c == '"' || static_cast<unsigned char>(c) < 32)
            c = '_';
    return safe;
}

// "skin-hull.png" beside "skin.txt"; a second image of the same name but other bytes takes
// "skin-2-hull.png", and the same image named by several materials is written once.
std::string heldMapName(const char* path, const Material& material,
                        const std::vector<HeldMap>& held, bool& named) {
    std::string image = safeName(material.textureName);
    for (unsigned n = 1;; ++n) {
        std::string name = modelName(path) + (n == 1 ? "" : "-" + std::to_string(n)) + "-" + image;
        bool sameName = false, sameBytes = false;
        for (const HeldMap& map : held)
            if (map.name == name) {
                sameName = true;
                sameBytes = map.size == material.embeddedImageSize &&
                            memcmp(map.bytes, material.embeddedImage, map.size) == 0;
            }
        named = sameBytes;
        if (!sameName || sameBytes) return name;
    }
}

// The material names the file to be written, from the output's folder.
void nameHeldMap(Material& material, const std::string& name) {
    char* copy = copyName(name.data(), name.size());
    if (!copy) return;
    free(material.textureName);
    material.textureName = copy;
}

bool writeMapFile(const std::string& path, const HeldMap& map, Report& report) {
    WholeFile file;
    bool written = openWholeFile(file, path.c_str()) &&
                   finishWholeFile(file, fwrite(map.bytes, 1, map.size, file.out) == map.size);
    if (!written) addCannotWrite(report, "colour map", path.c_str(), file.error);
    return written;
}

std::string besideOutput(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

} // namespace

std::vector<HeldMap> nameHeldMaps(Model& records, const char* path) {
    std::vector<HeldMap> held;
    for (unsigned m = 0; m < records.materialCount; ++m) {
        Material& material = records.materials[m];
        if (!material.embeddedImage || !material.textureName) continue;
        bool named = false;
        std::string name = heldMapName(path, material, held, named);
        if (!named) held.push_back({name, material.embeddedImage, material.embeddedImageSize});
        nameHeldMap(material, name);
    }
    return held;
}

bool writeHeldMaps(const std::vector<HeldMap>& held, const char* path, Report& report) {
    std::string folder = folderOf(path);
    for (size_t i = 0; i < held.size(); ++i) {
        if (writeMapFile(besideOutput(folder, held[i].name), held[i], report)) continue;
        for (size_t j = 0; j < i; ++j)
            remove(besideOutput(folder, held[j].name).c_str());
        return false;
    }
    return true;
}
