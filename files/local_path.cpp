// A file's name as a model made on Windows writes it, read as a path here.
#include "files.h"

// "tex\hull.tga" names tex/hull.tga: the backslash separates folders, as on the modeller's
// machine.
std::string localPath(const char* name) {
    std::string path(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}
