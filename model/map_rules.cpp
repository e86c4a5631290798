// What a material's maps are by their file names: the names the modeller's authors give a map
// drawn as a reflection ("sphere") or added over its mesh ("add").
#include "reading.h"

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

bool holdsWordAnyCase(const char* text, const char* word) {
    size_t length = strlen(word);
    for (const char* at = text; *at; ++at)
        if (strncasecmp(at, word, length) == 0) return true;
    return false;
}

bool fileNameHolds(const char* name, const char* word) {
    return name && holdsWordAnyCase(fileNameOf(name), word);
}

} // namespace

// What follows the last '/' or '\', and a drive letter's colon ("C:hull.bmp").
const char* fileNameOf(const char* name) {
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    if (isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') name += 2;
    return name;
}

bool namesSphereMap(const char* name) {
    return fileNameHolds(name, "sphere");
}

bool namesAdditiveLayer(const char* name) {
    return fileNameHolds(name, "sphere") || fileNameHolds(name, "add");
}
