// The animated texture's .ini: its [AnimatedTexture] section's keys, as note skins write them,
// and the frame and shift a time shows.
#include "animated_texture.h"

#include "image_steps.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>

namespace {

constexpr char kNoSection[] = "No [AnimatedTexture] section";
constexpr char kNoFrame[] = "No frame (Frame0000 and Delay0000)";
constexpr char kSection[] = "AnimatedTexture";

// The section's keys, lower case, each with its last value.
using Keys = std::map<std::string, std::string>;

std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        c = char(tolower(static_cast<unsigned char>(c)));
    return text;
}

// A line of any length; false at the end of the file with nothing read.
bool readLine(FILE* file, std::string& line) {
    line.clear();
    int c;
    while ((c = getc(file)) != EOF && c != '\n')
        line += char(c);
    return c != EOF || !line.empty();
}

// Windows editors begin a file with a byte-order mark, which is not part of its first key.
void skipByteOrderMark(std::string& line) {
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
}

// "[Name]" opens a section; "key=value" lines count only in the animated texture's own, and
// comments (';') and any other line are passed by. Whether the section was there at all.
bool readSectionKeys(FILE* file, Keys& keys) {
    bool inSection = false, seen = false;
    std::string line;
    for (bool first = true; readLine(file, line); first = false) {
        if (first) skipByteOrderMark(line);
        line = trimmed(line);
        if (line.empty() || line[0] == ';') continue;
        size_t close = line.find(']');
        if (line[0] == '[' && close != std::string::npos) {
            inSection = strcasecmp(trimmed(line.substr(1, close - 1)).c_str(), kSection) == 0;
            seen = seen || inSection;
            continue;
        }
        size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos) continue;
        keys[lowerCase(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    return seen;
}

// A value that is not wholly a finite number counts as absent.
bool readNumber(const Keys& keys, const std::string& key, double& number) {
    auto found = keys.find(key);
    if (found == keys.end() || found->second.empty()) return false;
    const char* text = found->second.c_str();
    char* end = nullptr;
    double value = strtod(text, &end);
    if (*end != '\0' || !std::isfinite(value)) return false;
    number = value;
    return true;
}

float numberOr0(const Keys& keys, const std::string& key) {
    double number = 0;
    return readNumber(keys, key, number) ? float(number) : 0.0f;
}

std::string numbered(const char* key, unsigned n) {
    char name[32];
    snprintf(name, sizeof name, "%s%04u", key, n);
    return name;
}

// A relative name is taken from the .ini's own folder, where a skin keeps its frames.
std::string frameFile(const std::string& folder, const std::string& name) {
    return name[0] == '/' ? name : folder + name;
}

// Frames from 0000 on, up to the first that lacks its image or its delay (a number of seconds, 0
// or more).
void readFrames(const Keys& keys, const std::string& folder, AnimatedTexture& texture) {
    for (unsigned n = 0; n < kMostAnimatedFrames; ++n) {
        auto image = keys.find(numbered("frame", n));
        double delay = 0;
        if (image == keys.end() || image->second.empty() ||
            !readNumber(keys, numbered("delay", n), delay) || delay < 0)
            return;
        texture.frames.push_back(AnimatedFrame{frameFile(folder, image->second),
                                               delay,
                                               {numberOr0(keys, numbered("translatex", n)),
                                                numberOr0(keys, numbered("translatey", n))}});
    }
}

// The .ini's folder, where a model made on Windows may separate folders with a backslash.
std::string folderOf(const char* path) {
    std::string text(path);
    size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? "" : text.substr(0, slash + 1);
}

} // namespace

bool namesAnimatedTexture(const char* path) {
    size_t length = strlen(path);
    return length >= 4 && strcasecmp(path + length - 4, ".ini") == 0;
}

const char* readAnimatedTexture(FILE* file, const std::string& folder, AnimatedTexture& texture) {
    texture = AnimatedTexture{};
    Keys keys;
    if (!readSectionKeys(file, keys)) return kNoSection;
    readFrames(keys, folder, texture);
    if (texture.frames.empty()) return kNoFrame;
    texture.offset[0] = numberOr0(keys, "texoffsetx");
    texture.offset[1] = numberOr0(keys, "texoffsety");
    texture.velocity[0] = numberOr0(keys, "texvelocityx");
    texture.velocity[1] = numberOr0(keys, "texvelocityy");
    return nullptr;
}

const char* readAnimatedTexture(const char* path, AnimatedTexture& texture) {
    texture = AnimatedTexture{};
    FILE* file = openImageFile(path);
    if (!file) return kFileNotFound;
    const char* problem = readAnimatedTexture(file, folderOf(path), texture);
    fclose(file);
    return problem;
}

// A loop of no time at all shows its first frame, unshifted by the velocity.
AnimatedStep animatedStepAt(const AnimatedTexture& texture, double seconds) {
    double loop = 0;
    for (const AnimatedFrame& frame : texture.frames)
        loop += frame.delay;
    bool timed = loop > 0 && std::isfinite(loop);
    double into = 0;
    if (timed && std::isfinite(seconds)) {
        into = std::fmod(seconds, loop);
        if (into < 0) into += loop;
    }
    AnimatedStep step{0, {0, 0}};
    double start = 0;
    for (unsigned i = 0; timed && i < texture.frames.size(); ++i) {
        step.frame = i;
        if (into < start + texture.frames[i].delay) break;
        start += texture.frames[i].delay;
    }
    constexpr float kNoTranslate[2] = {0, 0};
    const float* translate =
        texture.frames.empty() ? kNoTranslate : texture.frames[step.frame].translate;
    double run = timed ? into / loop : 0;
    for (int axis = 0; axis < 2; ++axis)
        step.shift[axis] =
            float(texture.velocity[axis] * run + texture.offset[axis] + translate[axis]);
    return step;
}
