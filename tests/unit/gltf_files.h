// A model file written as glTF and read back with the library, for the writer's tests: the model
// read from a fixture folder as a run of the program reads it, its file made in memory, and the
// accessors' values taken out of the document read back.
#pragma once

#include "../../gltf/gltf.h"
#include "../../model/load/load.h"
#include "../fixtures.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <tiny_gltf.h>
#include <vector>

// Images are kept as their bytes, to be decoded by the test that looks at them.
inline bool keepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                           const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// The model at `path` read whole (its colour maps embedded), written in `form` with its skeleton
// in the pose of `shownFrame`, and read back.
struct GltfOf {
    std::vector<unsigned char> file;
    tinygltf::Model document;
    std::string console;
    std::string notices; // said to standard error, apart from the console
    bool read = false;
    GltfOf(const std::string& path, GltfForm form = GltfForm::binary,
           ReadOptions options = wholeRead(), float shownFrame = 1) {
        EmbeddedImages images;
        options.loadColourMap = [&images](const ColourMapSource& source, Report& report) {
            return embedColourMap(source, images, report);
        };
        Model model{};
        Report report;
        bool loaded = loadModelFile(path.c_str(), options, model, report) == LoadStatus::loaded;
        bool written = loaded && encodeImages(images) &&
                       writeGltf(model, images, "model", form, file, report, shownFrame);
        freeModelData(model, report);
        console = reportText(report);
        for (const ReportLine& line : report.lines)
            if (line.kind == LineKind::notice) notices += line.text;
        if (!written) return;
        tinygltf::TinyGLTF loader;
        loader.SetImageLoader(keepImageBytes, nullptr);
        std::string error, warning;
        read = form == GltfForm::binary
                   ? loader.LoadBinaryFromMemory(&document, &error, &warning, file.data(),
                                                 unsigned(file.size()))
                   : loader.LoadASCIIFromString(&document, &error, &warning,
                                                reinterpret_cast<const char*>(file.data()),
                                                unsigned(file.size()), "");
        EXPECT_EQ(error, "");
    }
};

// The accessor's components, widened to double; the writer packs its views tightly.
inline std::vector<double> accessorValues(const tinygltf::Model& document, int index) {
    const tinygltf::Accessor& accessor = document.accessors.at(size_t(index));
    const tinygltf::BufferView& view = document.bufferViews.at(size_t(accessor.bufferView));
    const unsigned char* at = document.buffers.at(size_t(view.buffer)).data.data() +
                              view.byteOffset + accessor.byteOffset;
    size_t count = accessor.count * size_t(tinygltf::GetNumComponentsInType(accessor.type));
    std::vector<double> values(count);
    for (size_t i = 0; i < count; ++i) {
        if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
            float v;
            memcpy(&v, at + 4 * i, 4);
            values[i] = v;
        } else if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            uint32_t v;
            memcpy(&v, at + 4 * i, 4);
            values[i] = v;
        } else if (accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            uint16_t v;
            memcpy(&v, at + 2 * i, 2);
            values[i] = v;
        } else {
            values[i] = at[i];
        }
    }
    return values;
}

inline std::vector<double> attribute(const tinygltf::Model& document, const tinygltf::Primitive& p,
                                     const char* name) {
    auto found = p.attributes.find(name);
    return found == p.attributes.end() ? std::vector<double>{}
                                       : accessorValues(document, found->second);
}
