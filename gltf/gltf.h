// A model's records written as glTF 2.0: its meshes as the viewer draws them, its materials with
// their colour maps inside the file, its skeleton and its animation; a binary .glb, or a JSON
// .gltf with its buffer and images as data URIs. No GL: the colour maps are decoded in memory.
#pragma once

#include "../model/model.h"
#include "../model/read_options.h"
#include "../texture/image_intake.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct TgaImage;

// A colour map as it goes into the file: a PNG or JPEG file's own bytes, any other image decoded
// and made a PNG of the rows the viewer's texture holds, in their order. The rows wait, decoded,
// until encodeImages makes the PNGs of all a model's maps at once, on several threads.
// An image with its alpha map's grey baked in is an image of its own, the pair named by both
// paths, and made a PNG; what the alpha map met is said again for each material that names it,
// as the viewer says it. `hasAlpha` is whether it is less than opaque anywhere.
struct EmbeddedImage {
    std::string path;
    std::string alphaPath;
    std::string mimeType;
    std::vector<unsigned char> bytes;
    bool hasAlpha = false;
    std::vector<ReportLine> alphaLines;
    std::shared_ptr<TgaImage> rows; // null once `bytes` hold the image
};

// What an animated map's frame is, once looked at: why it cannot be read (null when it can), and
// whether it has alpha.
struct SeenFrame {
    const char* refusal;
    bool hasAlpha;
};

// The colour maps a read met, each file once, and why each file refused was (read once too); the
// frames of its animated maps, each once for the model as the viewer looks at them; and the shift
// of each animated map's first frame (its offset and that frame's translate), numbered from 1 as
// the materials name them.
struct EmbeddedImages {
    std::vector<EmbeddedImage> images;
    ReadImageFiles alphaMapFiles;
    std::map<std::string, const char*> refusedFiles;
    std::map<std::string, SeenFrame> animatedFrames;
    std::vector<std::array<float, 2>> animatedShifts;
};

// The colour-map loader of a model written as glTF: the map read as the viewer reads it, kept
// among the EmbeddedImages, and its number there plus one handed back as the texture.
// A map that cannot be read is said as a picture says it and leaves its material untextured. An
// animated map (.ini) goes in as its first frame, shifted as a picture at time 0 shifts it: its
// scrolling and its other frames are not written. An alpha map's grey is baked into its colour
// map's image; a layer has no place in glTF and is not read.
ColourMap embedColourMap(const ColourMapSource& source, EmbeddedImages& images, Report& report);

// The PNGs of the maps whose rows wait, made on a few threads; false when one cannot be made (the
// memory runs out), and the file then cannot be.
bool encodeImages(EmbeddedImages& images);

enum class GltfForm { binary, json };

// The model's file whole in memory, its images encoded: `name` names its animation and its
// skeleton's root, and the skeleton stands in the pose of `shownFrame`, where a view of the model
// starts. What it meets (a mesh's missing material) goes into the report; false when the file
// cannot be made.
bool writeGltf(const Model& model, const EmbeddedImages& images, const std::string& name,
               GltfForm form, std::vector<unsigned char>& file, Report& report,
               float shownFrame = 1);
