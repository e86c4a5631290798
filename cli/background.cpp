// The colour --background names: "#rrggbb", or one of a few names.
#include "cli.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

// The web's values of the same names.
const struct {
    const char* name;
    Rgb colour;
} kNamedColours[] = {{"black", {0, 0, 0}},       {"white", {255, 255, 255}},
                     {"grey", {128, 128, 128}},  {"gray", {128, 128, 128}},
                     {"red", {255, 0, 0}},       {"green", {0, 128, 0}},
                     {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},
                     {"magenta", {255, 0, 255}}, {"cyan", {0, 255, 255}}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool readHexColour(const char* text, Rgb& colour) {
    if (text[0] != '#' || strlen(text) != 7) return false;
    unsigned char channels[3];
    for (int i = 0; i < 3; ++i) {
        int high = hexDigit(text[1 + 2 * i]), low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<unsigned char>(high * 16 + low);
    }
    colour = Rgb{channels[0], channels[1], channels[2]};
    return true;
}

} // namespace

// Names are taken in any case, as "#RRGGBB" is.
bool readColour(const char* text, Rgb& colour) {
    for (const auto& named : kNamedColours)
        if (strcasecmp(text, named.name) == 0) {
            colour = named.colour;
            return true;
        }
    return readHexColour(text, colour);
}
