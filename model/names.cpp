// The names a file gives its meshes, materials and joints, kept for what writes the model out.
#include "reading.h"

#include <cstring>

char* copyName(const char* text, size_t length) {
    char* name = static_cast<char*>(malloc(length + 1));
    if (!name) return nullptr;
    memcpy(name, text, length);
    name[length] = '\0';
    return name;
}

char* lineName(const char* line) {
    if (line[0] == '"') return copyName(line + 1, strcspn(line + 1, "\""));
    return copyName(line, strcspn(line, " \t\r\n"));
}
