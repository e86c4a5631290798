// --info: one line per model, for scripts and for people, read as the window reads it but without
// any GL: its kind, what it holds, how it plays, and how many of its colour maps are missing.
#include "../model/load/load.h"
#include "../texture/animated_texture.h"
#include "../texture/tga.h"
#include "app.h"

#include <cstdio>
#include <string>

namespace {

// An animated map is one colour map, missing when its .ini cannot be read or any of its frames is
// not found; each frame not found has its line.
bool animatedMapFound(const char* path, Report& report) {
    AnimatedTexture texture;
    if (const char* problem = readAnimatedTexture(path, texture)) {
        addRefusal(report, problem, path);
        return false;
    }
    bool found = true;
    for (const AnimatedFrame& frame : texture.frames)
        found = colourMapFound(frame.path.c_str(), report) && found;
    return found;
}

// The map is looked for as the window would look for it, and not decoded; one held inside the
// model file is there. missingMaps counts the maps missing, a material's second map (its alpha
// map, or a layer, which is never animated) among them.
ColourMap checkColourMap(const ColourMapSource& source, unsigned& missingMaps, Report& report) {
    const char* path = source.path;
    bool found = source.bytes                                  ? true
                 : !source.layer && namesAnimatedTexture(path) ? animatedMapFound(path, report)
                                                               : colourMapFound(path, report);
    if (!found) ++missingMaps;
    if (source.alphaPath && !colourMapFound(source.alphaPath, report)) ++missingMaps;
    return ColourMap{};
}

std::string count(unsigned n, const std::string& thing, const char* plural = "s") {
    return std::to_string(n) + " " + thing + (n == 1 ? "" : plural);
}

std::string kindOf(const Model& model) {
    if (model.gltf) return "glTF";
    return model.binary ? "binary " + std::to_string(model.binaryVersion) : "text";
}

// Meshes that hold triangles, and the triangles kept; an animation bank holds none, and is called
// what it is.
std::string contents(const Model& model) {
    if (isAnimationBank(model))
        return "animation bank, " + count(model.materialCount, "material") + ", " +
               count(model.jointCount, "joint");
    unsigned meshes = 0, triangles = 0;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        meshes += model.meshes[i].triangleCount > 0;
        triangles += model.meshes[i].triangleCount;
    }
    return count(meshes, "mesh", "es") + ", " + count(triangles, "triangle") + ", " +
           count(model.materialCount, "material") + ", " + count(model.jointCount, "joint");
}

// A model that shows one pose at every frame is still, whatever frames and rate its file claims;
// one that moves plays its frames at its file's rate.
std::string playing(const Model& model) {
    if (!playsMotion(model)) return "still";
    char rate[32];
    snprintf(rate, sizeof rate, "%g", double(playingRate(model.framesPerSecond)));
    return count(model.frameCount, "frame") + " at " + rate + " fps";
}

// A binary file at 1 frame a second counts its keys' times in frames, as some engines do: played
// at its rate, each frame would last a second.
constexpr float kCountingRate = 1, kUsualRate = 24;
constexpr char kCountedFrames[] = "%s: --fps %g plays it at %g frames a second\n";

void sayUsualRate(const char* path, const Model& model) {
    if (model.binary && model.framesPerSecond == kCountingRate && playsMotion(model))
        printf(kCountedFrames, path, double(kUsualRate), double(kUsualRate));
}

// A model's lines are its own problems, said before its line; --info's console is quiet. False
// when it cannot be read, and when a model the user named is damaged (it ends early, or holds no
// triangles), as its picture fails; the built-in model never is.
bool describe(const char* path, const ReadOptions& read, const std::string& owner, bool named) {
    Model model{};
    unsigned missingMaps = 0;
    ReadOptions options = read;
    options.loadColourMap = [&missingMaps](const ColourMapSource& source, Report& report) {
        return checkColourMap(source, missingMaps, report);
    };
    Report report;
    LoadStatus status = loadModelFile(path, options, model, report);
    printReport(report, true, owner);
    if (status != LoadStatus::loaded) return false;
    std::string line =
        std::string(path) + ": " + kindOf(model) + ", " + contents(model) + ", " + playing(model);
    if (missingMaps > 0) line += "; " + count(missingMaps, "colour map") + " missing";
    printf("%s\n", line.c_str());
    sayUsualRate(path, model);
    freeModelData(model, report);
    return !(named && report.damaged);
}

} // namespace

int printInfo(const Options& options) {
    if (options.models.empty()) return describe(kBuiltInModel, builtInRead(), "", false) ? 0 : 1;
    bool allRead = true;
    for (size_t i = 0; i < options.models.size(); ++i)
        allRead = describe(options.models[i].c_str(), wholeRead(), lineOwner(options, i), true) &&
                  allRead;
    return allRead ? 0 : 1;
}
