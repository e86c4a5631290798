// Where a material's colour map is found beside the model file, and its hand-over to the loader
// the caller passed; the loader that says each map once, by the path it is read at.
#include "reading.h"

#include "../files/files.h"

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>

// A relative name is found beside the model file, as its author kept them.
std::string besideModel(const char* modelPath, const char* name) {
    const char* slash = strrchr(modelPath, '/');
    return name[0] == '/' || !slash ? name : std::string(modelPath, slash + 1) + name;
}

namespace {

// A backslash separates folders here, as the image reader takes it.
bool isRegularFile(const std::string& name) {
    std::string path = localPath(name.c_str());
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The modeller's binary files name a map as it lay on the author's machine: an absolute Windows
// path, "//textures/x.gif", or a name beside the model. Where the name is not a file beside the
// model, its file name alone is taken there, which the image reader matches ignoring case.
std::string storedPath(const char* modelPath, const char* name) {
    std::string stored = besideModel(modelPath, name);
    if (!isRegularFile(stored)) stored = besideModel(modelPath, fileNameOf(name));
    return stored;
}

using FindMap = std::string (*)(const char* modelPath, const char* name);

bool namesNoMap(const Material& material) {
    return !material.textureName || material.textureName[0] == '\0';
}

// The lines of a map not said before for this read, in the order met.
void sayOnce(const std::string& path, Report& met, std::set<std::string>& said, Report& report) {
    if (!said.insert(path).second) return;
    for (ReportLine& line : met.lines)
        report.lines.push_back(std::move(line));
    report.damaged = report.damaged || met.damaged;
}

bool holdsAlphaMap(const Material& material, const ReadOptions& options) {
    return options.materialLook && material.alphaMapName &&
           !namesAdditiveLayer(material.alphaMapName);
}

bool holdsLayer(const Material& material, const ReadOptions& options) {
    return options.materialLook && material.alphaMapName &&
           namesAdditiveLayer(material.alphaMapName);
}

void handLayer(const std::string& path, Material& material, const ReadOptions& options,
               Report& report) {
    if (!options.loadColourMap) return;
    ColourMap map =
        options.loadColourMap(ColourMapSource{.path = path.c_str(), .layer = true}, report);
    material.layerTexture = map.glTexture;
}

// The colour map goes to the loader with the alpha map it combines with, found where the colour
// map is; a layer follows it, found the same way, and stands without a colour map too.
void findMaps(const char* modelPath, Material& material, const ReadOptions& options, Report& report,
              FindMap find) {
    if (!namesNoMap(material)) {
        std::string path = find(modelPath, material.textureName);
        std::string alphaPath =
            holdsAlphaMap(material, options) ? find(modelPath, material.alphaMapName) : "";
        handColourMap(ColourMapSource{.path = path.c_str(),
                                      .alphaPath = alphaPath.empty() ? nullptr : alphaPath.c_str()},
                      material, options, report);
    }
    if (holdsLayer(material, options))
        handLayer(find(modelPath, material.alphaMapName), material, options, report);
}

} // namespace

// The paths said live as long as the loader, which is the one read's. A colour map is said once
// with each alpha map it is combined with, as their lines differ.
ColourMapLoader withPlainMapLines(ColourMapLoader loader) {
    auto said = std::make_shared<std::set<std::string>>();
    return [loader = std::move(loader), said](const ColourMapSource& source, Report& report) {
        std::string path = localPath(source.path);
        std::string alphaPath = source.alphaPath ? localPath(source.alphaPath) : "";
        ColourMapSource local = source;
        local.path = path.c_str();
        if (source.alphaPath) local.alphaPath = alphaPath.c_str();
        Report met;
        ColourMap map = loader(local, met);
        sayOnce(path + '\n' + alphaPath, met, *said, report);
        return map;
    };
}

// A map less than opaque somewhere (by its own alpha, or its alpha map's) makes its meshes
// see-through where the transparency is read; the built-in model's never do.
void handColourMap(const ColourMapSource& source, Material& material, const ReadOptions& options,
                   Report& report) {
    if (!options.loadColourMap) return;
    ColourMap map = options.loadColourMap(source, report);
    material.glTexture = map.glTexture;
    material.gltfImage = map.gltfImage;
    material.animatedMap = map.animatedMap;
    if (options.transparency) material.mapHasAlpha = map.hasAlpha;
}

// A material whose colour-map name is empty has no colour map: it is drawn in its colour alone.
void findColourMap(const char* modelPath, Material& material, const ReadOptions& options,
                   Report& report) {
    findMaps(modelPath, material, options, report, besideModel);
}

void findStoredColourMap(const char* modelPath, Material& material, const ReadOptions& options,
                         Report& report) {
    findMaps(modelPath, material, options, report, storedPath);
}
