// Names as glTF holds them: JSON text, which is UTF-8. Model files made on Windows name things in
// its 8-bit code page, so a name that is not UTF-8 is read as Latin-1.
#include "gltf_steps.h"

namespace {

// The length of the UTF-8 sequence at `text`, 0 when none begins there.
size_t sequenceLength(const unsigned char* text) {
    unsigned char lead = text[0];
    size_t length = lead < 0x80         ? 1
                    : (lead >> 5) == 6  ? 2
                    : (lead >> 4) == 14 ? 3
                    : (lead >> 3) == 30 ? 4
                                        : 0;
    if (length == 0 || (length == 2 && lead < 0xC2) || (length == 4 && lead > 0xF4)) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((text[i] >> 6) != 2) return 0;
    return length;
}

bool isUtf8(const std::string& text) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text.c_str());
    while (*at) {
        size_t length = sequenceLength(at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

} // namespace

std::string gltfName(const std::string& text) {
    if (isUtf8(text)) return text;
    std::string name;
    for (unsigned char c : text) {
        if (c < 0x80) {
            name += char(c);
        } else {
            name += char(0xC0 | c >> 6);
            name += char(0x80 | (c & 0x3F));
        }
    }
    return name;
}

std::string nameOf(const char* name, const char* fallback, unsigned index) {
    if (name && name[0]) return gltfName(name);
    return std::string(fallback) + " " + std::to_string(index);
}
