// Accessors read into plain arrays: each element found through its view's stride, integers
// widened or (where normalized) made fractions as glTF defines them, sparse values laid over.
// Every byte read is checked to lie inside its buffer first.
#include "gltf_reading.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

constexpr char kBadAccessor[] = "glTF accessor %d cannot be read: %s\n";

int componentBytes(int type) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return 4;
    default:
        return 0;
    }
}

// One component as stored, little-endian as glTF's buffers are.
double component(const unsigned char* at, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        double v = int8_t(at[0]);
        return normalized ? std::max(v / 127.0, -1.0) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? at[0] / 255.0 : at[0];
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        double v = int16_t(uint16_t(at[0] | at[1] << 8));
        return normalized ? std::max(v / 32767.0, -1.0) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        double v = uint16_t(at[0] | at[1] << 8);
        return normalized ? v / 65535.0 : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return double(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 |
                      uint32_t(at[3]) << 24);
    default: {
        float v;
        memcpy(&v, at, 4);
        return v;
    }
    }
}

// Elements of one component type laid out in a view's bytes from `offset`, `stride` apart.
struct Layout {
    const unsigned char* data;
    size_t size, offset, stride;
    int type;
    bool normalized;
};

// The view's bytes, and where `count` elements of `elementBytes` from `offset` in it lie; false
// when any falls outside the view or the view outside its buffer.
bool viewLayout(const tinygltf::Model& document, int viewIndex, size_t offset, size_t count,
                size_t elementBytes, int type, bool normalized, Layout& layout) {
    if (viewIndex < 0 || size_t(viewIndex) >= document.bufferViews.size()) return false;
    const tinygltf::BufferView& view = document.bufferViews[size_t(viewIndex)];
    if (view.buffer < 0 || size_t(view.buffer) >= document.buffers.size()) return false;
    const std::vector<unsigned char>& buffer = document.buffers[size_t(view.buffer)].data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        return false;
    size_t stride = view.byteStride ? view.byteStride : elementBytes;
    if (stride < elementBytes) return false;
    if (count > 0) {
        if (offset > view.byteLength) return false;
        size_t room = view.byteLength - offset;
        if (room < elementBytes || (room - elementBytes) / stride < count - 1) return false;
    }
    layout =
        Layout{buffer.data() + view.byteOffset, view.byteLength, offset, stride, type, normalized};
    return true;
}

// Floats and 32-bit integers as stored are copied whole, row by row; any other component is
// converted one by one.
template <typename T>
void readElements(const Layout& layout, size_t count, int components, int typeBytes, T* out) {
    size_t each = size_t(components);
    const unsigned char* at = layout.data + layout.offset;
    if (count == 0) return;
    if ((std::is_same<T, float>::value && layout.type == TINYGLTF_COMPONENT_TYPE_FLOAT) ||
        (std::is_same<T, uint32_t>::value && layout.type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)) {
        size_t rowBytes = each * sizeof(T);
        if (layout.stride == rowBytes) {
            memcpy(out, at, count * rowBytes);
            return;
        }
        for (size_t i = 0; i < count; ++i)
            memcpy(out + i * each, at + i * layout.stride, rowBytes);
        return;
    }
    for (size_t i = 0; i < count; ++i, at += layout.stride)
        for (size_t c = 0; c < each; ++c)
            out[i * each + c] =
                T(component(at + c * size_t(typeBytes), layout.type, layout.normalized));
}

// The sparse part: `count` indices, each replacing one element with the next of the values.
template <typename T>
bool laySparse(const tinygltf::Model& document, const tinygltf::Accessor& accessor, int components,
               std::vector<T>& values) {
    const auto& sparse = accessor.sparse;
    if (!sparse.isSparse) return true;
    if (sparse.count <= 0 || size_t(sparse.count) > accessor.count) return false;
    size_t count = size_t(sparse.count);
    int indexType = sparse.indices.componentType, indexBytes = componentBytes(indexType);
    if (indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        indexType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        return false;
    int typeBytes = componentBytes(accessor.componentType);
    Layout indices, replacing;
    if (!viewLayout(document, sparse.indices.bufferView, size_t(sparse.indices.byteOffset), count,
                    size_t(indexBytes), indexType, false, indices) ||
        !viewLayout(document, sparse.values.bufferView, size_t(sparse.values.byteOffset), count,
                    size_t(typeBytes) * size_t(components), accessor.componentType,
                    accessor.normalized, replacing))
        return false;
    indices.stride = size_t(indexBytes);
    replacing.stride = size_t(typeBytes) * size_t(components);
    std::vector<double> at(count);
    std::vector<T> with(count * size_t(components));
    readElements(indices, count, 1, indexBytes, at.data());
    readElements(replacing, count, components, typeBytes, with.data());
    for (size_t i = 0; i < count; ++i) {
        if (at[i] >= double(accessor.count)) return false;
        std::copy_n(&with[i * size_t(components)], components,
                    &values[size_t(at[i]) * size_t(components)]);
    }
    return true;
}

size_t bufferBytes(const tinygltf::Model& document) {
    constexpr size_t kLeast = 1 << 16;
    size_t bytes = kLeast;
    for (const tinygltf::Buffer& buffer : document.buffers)
        bytes += buffer.data.size();
    return bytes;
}

// An accessor without a view holds zeros, save what its sparse part puts in.
template <typename T>
bool readValues(const tinygltf::Model& document, int index, int components,
                std::vector<T>& values) {
    if (index < 0 || size_t(index) >= document.accessors.size()) return false;
    const tinygltf::Accessor& accessor = document.accessors[size_t(index)];
    int typeBytes = componentBytes(accessor.componentType);
    if (typeBytes == 0 || tinygltf::GetNumComponentsInType(uint32_t(accessor.type)) != components)
        return false;
    size_t elementBytes = size_t(typeBytes) * size_t(components);
    if (accessor.bufferView < 0) {
        // Without bytes of its own to bound it, the count is held to the file's buffers' bytes,
        // so that a small file cannot ask for more memory than a large one.
        if (accessor.count > bufferBytes(document)) return false;
        values.assign(accessor.count * size_t(components), T(0));
    } else {
        Layout layout;
        if (!viewLayout(document, accessor.bufferView, accessor.byteOffset, accessor.count,
                        elementBytes, accessor.componentType, accessor.normalized, layout))
            return false;
        values.resize(accessor.count * size_t(components));
        readElements(layout, accessor.count, components, typeBytes, values.data());
    }
    return laySparse(document, accessor, components, values);
}

bool sayBadAccessor(GltfFile& file, int accessor) {
    addDamage(file.report, kBadAccessor, accessor, file.path);
    return false;
}

} // namespace

bool readFloats(GltfFile& file, int accessor, int components, std::vector<float>& values) {
    return readValues(file.document, accessor, components, values) ||
           sayBadAccessor(file, accessor);
}

// Only unsigned components are indices or joints, as glTF defines them.
bool readIntegers(GltfFile& file, int accessor, int components, std::vector<uint32_t>& values) {
    const auto& accessors = file.document.accessors;
    int type = accessor >= 0 && size_t(accessor) < accessors.size()
                   ? accessors[size_t(accessor)].componentType
                   : -1;
    bool integers = (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                     type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                     type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) &&
                    !accessors[size_t(accessor)].normalized;
    return (integers && readValues(file.document, accessor, components, values)) ||
           sayBadAccessor(file, accessor);
}
