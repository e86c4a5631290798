// The document's one buffer: views appended at four-byte boundaries, and the accessors over them.
#include "gltf_steps.h"

#include <cstring>

namespace {

// The default stands for the four-byte types, float and unsigned int. A signed byte or short would
// be counted as four too, so it needs a case of its own before it is passed here.
int componentBytes(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return 1;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return 2;
    default:
        return 4;
    }
}

int components(int type) {
    switch (type) {
    case TINYGLTF_TYPE_VEC2:
        return 2;
    case TINYGLTF_TYPE_VEC3:
        return 3;
    case TINYGLTF_TYPE_VEC4:
        return 4;
    case TINYGLTF_TYPE_MAT4:
        return 16;
    default:
        return 1;
    }
}

} // namespace

// Every component is at most four bytes, so views at multiples of four keep them all aligned.
int addBufferView(tinygltf::Model& document, const void* data, size_t bytes, int target) {
    if (document.buffers.empty()) document.buffers.emplace_back();
    std::vector<unsigned char>& buffer = document.buffers[0].data;
    // Rounds the end up to a multiple of four: 5 becomes 8, and 8 stays 8. The padding is zeros
    // and belongs to no view.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    // Growing may move the buffer, so data must not point into it, and the copy's target is worked
    // out afterwards.
    buffer.resize(buffer.size() + bytes);
    // An empty view may come with a null pointer, which memcpy must not be given.
    if (bytes > 0) memcpy(buffer.data() + view.byteOffset, data, bytes);
    document.bufferViews.push_back(view);
    return int(document.bufferViews.size() - 1);
}

// The data must be tightly packed, as no stride is set: 3 float VEC3s are 3 x 3 x 4 = 36 bytes.
// Returns the accessor's index, not its view's.
int addAccessor(tinygltf::Model& document, const void* data, size_t count, int componentType,
                int type, int target) {
    size_t bytes = count * size_t(components(type)) * size_t(componentBytes(componentType));
    tinygltf::Accessor accessor;
    accessor.bufferView = addBufferView(document, data, bytes, target);
    accessor.byteOffset = 0;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    document.accessors.push_back(accessor);
    return int(document.accessors.size() - 1);
}

// Finds the least and greatest of each component on its own, so (1, 5) and (3, 2) give (1, 2) and
// (3, 5). The first element replaces the zeros, which would otherwise count as values; with no
// elements they stay.
void setBounds(tinygltf::Accessor& accessor, const float* values, size_t count, int components) {
    accessor.minValues.assign(size_t(components), 0);
    accessor.maxValues.assign(size_t(components), 0);
    for (size_t i = 0; i < count; ++i)
        for (int c = 0; c < components; ++c) {
            double value = values[i * size_t(components) + size_t(c)];
            if (i == 0 || value < accessor.minValues[size_t(c)])
                accessor.minValues[size_t(c)] = value;
            if (i == 0 || value > accessor.maxValues[size_t(c)])
                accessor.maxValues[size_t(c)] = value;
        }
}
