// Where a map's name leads from another folder: lexical path arithmetic on the names alone, as
// the files it speaks of may not exist yet.
#include "write.h"

#include <vector>

namespace {

using Parts = std::vector<std::string>;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// A name from the root, or from a drive ("C:\maps\hull.bmp", "C:hull.bmp"), leads to the same
// file from anywhere.
bool isAbsoluteName(const std::string& name) {
    bool drive = name.size() >= 2 && name[1] == ':' &&
                 ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return isSeparator(name[0]) || drive;
}

// The folders and the file of a path, with "." dropped and each ".." taking back the folder
// before it; a ".." with none before it stays, leading above where the path starts.
Parts normalisedParts(const std::string& path) {
    Parts parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        std::string part = path.substr(start, end - start);
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string joinedParts(const Parts& parts, size_t from, char separator) {
    std::string path;
    for (size_t i = from; i < parts.size(); ++i) {
        if (!path.empty()) path += separator;
        path += parts[i];
    }
    return path;
}

} // namespace

std::string writtenMapName(const Material& material, const char* map,
                           const std::string& modelFolder, const std::string& outputFolder) {
    if (!map) return std::string();
    if (material.embeddedImage && map == material.textureName) return map;
    return relativeMapName(map, modelFolder, outputFolder);
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// From the output's folder, up past what it does not share with the map's path, then down the
// rest of that path. An output folder that climbs above what the two share cannot be climbed back
// down by name alone; there an absolute model folder gives the map's absolute path, and a relative
// one leaves the name as it was.
std::string relativeMapName(const std::string& name, const std::string& modelFolder,
                            const std::string& outputFolder) {
    if (name.empty() || isAbsoluteName(name)) return name;
    bool modelAbsolute = !modelFolder.empty() && modelFolder[0] == '/';
    bool outputAbsolute = !outputFolder.empty() && outputFolder[0] == '/';
    Parts model = normalisedParts(modelFolder), output = normalisedParts(outputFolder);
    if (model == output && modelAbsolute == outputAbsolute) return name;
    char separator =
        name.find('\\') != std::string::npos && name.find('/') == std::string::npos ? '\\' : '/';
    Parts target = normalisedParts(modelFolder + "/" + name);
    if (modelAbsolute != outputAbsolute)
        return modelAbsolute ? "/" + joinedParts(target, 0, '/') : name;
    size_t shared = 0;
    while (shared < output.size() && shared + 1 < target.size() && output[shared] == target[shared])
        ++shared;
    std::string path;
    for (size_t i = shared; i < output.size(); ++i) {
        if (output[i] == "..") return modelAbsolute ? "/" + joinedParts(target, 0, '/') : name;
        path += "..";
        path += separator;
    }
    return path + joinedParts(target, shared, separator);
}
