// The .ini of an animated texture, key by key, in the order note skins list them.
#include "ini_writer.h"

#include <cstdio>

namespace {

// Pads the number to four digits and includes the equals sign: "Frame" and 3 give "Frame0003=".
std::string key(const char* name, unsigned n) {
    char text[32];
    snprintf(text, sizeof text, "%s%04u=", name, n);
    return text;
}

// %g keeps six significant digits and drops trailing zeros, so 0.5 is written as "0.5" and 2 as
// "2".
std::string number(float value) {
    char text[32];
    snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// The name must already end in its equals sign. A value of 0, negative zero included, writes
// nothing, so the key is absent rather than zero.
void addShift(std::string& ini, const std::string& name, float value) {
    if (value != 0) ini += name + number(value) + "\r\n";
}

} // namespace

std::string animatedTextureIni(const IniTexture& texture) {
    std::string ini = texture.section ? "[AnimatedTexture]\r\n" : "";
    addShift(ini, "TexVelocityX=", texture.velocityX);
    addShift(ini, "TexVelocityY=", texture.velocityY);
    addShift(ini, "TexOffsetX=", texture.offsetX);
    addShift(ini, "TexOffsetY=", texture.offsetY);
    for (unsigned n = 0; n < texture.frames.size(); ++n) {
        const IniFrame& frame = texture.frames[n];
        ini += key("Frame", n) + frame.image + "\r\n";
        if (!frame.delay.empty()) ini += key("Delay", n) + frame.delay + "\r\n";
        addShift(ini, key("TranslateX", n), frame.translateX);
        addShift(ini, key("TranslateY", n), frame.translateY);
    }
    return ini;
}
