// A model's records written as glTF 2.0: its meshes as the viewer draws them, its materials with
// their colour maps inside the file, its skeleton and its animation; a binary .glb, or a JSON
// .gltf with its buffer and images as data URIs. No GL: the colour maps are decoded in memory.
#pragma once

#include "../model/model.h"
#include "../model/read_options.h"

#include <string>
#include <vector>

// A colour map as it goes into the file: a PNG or JPEG file's own bytes, any other image decoded
// and made a PNG of the rows the viewer's texture holds, in their order.
struct EmbeddedImage {
    std::string path;
    std::string mimeType;
    std::vector<unsigned char> bytes;
    bool hasAlpha = false;
};

// The colour maps a read met, each file once.
struct EmbeddedImages {
    std::vector<EmbeddedImage> images;
};

// The colour-map loader of a model written as glTF: the map read as the viewer reads it, kept
// among the context's EmbeddedImages, and its number there plus one handed back as the texture.
// A map that cannot be read is said as a picture says it and leaves its material untextured.
ColourMap embedColourMap(const char* path, void* images, Report& report);

enum class GltfForm { binary, json };

// The model's file whole in memory: `name` names its animation and its skeleton's root. What it
// meets (a mesh's missing material) goes into the report; false when the file cannot be made.
bool writeGltf(const Model& model, const EmbeddedImages& images, const std::string& name,
               GltfForm form, std::vector<unsigned char>& file, Report& report);
