// Names as glTF holds them: JSON text, which is UTF-8. Model files made on Windows name things in
// its 8-bit code page, so a name that is not UTF-8 is read as Latin-1.
#include "gltf_steps.h"

namespace {

// The length of the UTF-8 sequence at `text`, 0 when none begins there: no overlong form, no
// surrogate and nothing past U+10FFFF, which the JSON writer refuses.
size_t sequenceLength(const unsigned char* text) {
    unsigned char lead = text[0], second = text[1];
    if (lead < 0x80) return 1;
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (length == 0 || second < low || second > high) return 0;
    for (size_t i = 2; i < length; ++i)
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
