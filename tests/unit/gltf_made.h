// glTF files made by code for the reader's tests: a document built with tinygltf, its data in one
// buffer, written as .glb or .gltf into a test's own folder.
#pragma once

#include "../fixtures.h"

#include <cstring>
#include <sstream>
#include <string>
#include <tiny_gltf.h>
#include <vector>

struct MadeGltf {
    tinygltf::Model document;

    MadeGltf() {
        document.asset.version = "2.0";
        document.buffers.emplace_back();
        document.scenes.emplace_back();
        document.defaultScene = 0;
    }

    // A view of the bytes in the one buffer, starting at a multiple of four.
    int addView(const void* data, size_t bytes, size_t stride = 0) {
        std::vector<unsigned char>& buffer = document.buffers[0].data;
        while (buffer.size() % 4)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.byteStride = stride;
        const unsigned char* at = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), at, at + bytes);
        document.bufferViews.push_back(view);
        return int(document.bufferViews.size() - 1);
    }

    template <typename T>
    int addAccessor(const std::vector<T>& values, int componentType, int type,
                    bool normalized = false) {
        int components = tinygltf::GetNumComponentsInType(uint32_t(type));
        tinygltf::Accessor accessor;
        accessor.bufferView = addView(values.data(), values.size() * sizeof(T));
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.normalized = normalized;
        accessor.count = values.size() / size_t(components);
        document.accessors.push_back(accessor);
        return int(document.accessors.size() - 1);
    }

    int addFloats(const std::vector<float>& values, int type) {
        int index = addAccessor(values, TINYGLTF_COMPONENT_TYPE_FLOAT, type);
        if (type == TINYGLTF_TYPE_VEC3 || type == TINYGLTF_TYPE_SCALAR) {
            int n = type == TINYGLTF_TYPE_VEC3 ? 3 : 1;
            tinygltf::Accessor& accessor = document.accessors.back();
            accessor.minValues.assign(size_t(n), 1e30);
            accessor.maxValues.assign(size_t(n), -1e30);
            for (size_t i = 0; i < values.size(); ++i) {
                double& low = accessor.minValues[i % size_t(n)];
                double& high = accessor.maxValues[i % size_t(n)];
                low = std::min(low, double(values[i]));
                high = std::max(high, double(values[i]));
            }
        }
        return index;
    }

    // A primitive of its attributes' accessors, in a mesh of its own unless `mesh` names one.
    int addPrimitive(std::map<std::string, int> attributes, int indices = -1,
                     int mode = TINYGLTF_MODE_TRIANGLES, int material = -1, int mesh = -1) {
        tinygltf::Primitive primitive;
        primitive.attributes = std::move(attributes);
        primitive.indices = indices;
        primitive.mode = mode;
        primitive.material = material;
        if (mesh < 0) {
            document.meshes.emplace_back();
            mesh = int(document.meshes.size() - 1);
        }
        document.meshes[size_t(mesh)].primitives.push_back(primitive);
        return mesh;
    }

    // A node (of the scene, or beneath `parent`) showing `mesh`.
    int addNode(int mesh, int parent = -1, std::vector<double> translation = {},
                std::vector<double> rotation = {}, std::vector<double> scale = {}) {
        tinygltf::Node node;
        node.mesh = mesh;
        node.translation = std::move(translation);
        node.rotation = std::move(rotation);
        node.scale = std::move(scale);
        document.nodes.push_back(node);
        int index = int(document.nodes.size() - 1);
        if (parent < 0)
            document.scenes[0].nodes.push_back(index);
        else
            document.nodes[size_t(parent)].children.push_back(index);
        return index;
    }

    // An image held in the buffer, and a texture of it.
    int addImage(const std::string& bytes, const std::string& mimeType, const std::string& name) {
        tinygltf::Image image;
        image.bufferView = addView(bytes.data(), bytes.size());
        image.mimeType = mimeType;
        image.name = name;
        document.images.push_back(image);
        tinygltf::Texture texture;
        texture.source = int(document.images.size() - 1);
        document.textures.push_back(texture);
        return int(document.textures.size() - 1);
    }

    // The file's bytes: binary, or JSON with its buffer as a data URI.
    std::string bytes(bool binary = true) {
        tinygltf::TinyGLTF writer;
        std::ostringstream out;
        writer.WriteGltfSceneToStream(&document, out, false, binary);
        return out.str();
    }
};

// A triangle's positions, and a unit square of two triangles facing +z.
inline std::vector<float> squarePositions() {
    return {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
}
