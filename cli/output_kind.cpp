// What --output names: a picture, numbered pictures, a clip or a folder, told by its name; and
// the clip's options checked against it before any model is read.
#include "cli.h"

#include "../report/report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

constexpr char kHash = '#';
constexpr char kOutputName[] = "--output takes FILE.png, FILE.webp, FILE-###.png, FILE.glb, "
                               "FILE.gltf or a folder DIR/, not '%s'";
constexpr char kClipNumbered[] = "a clip's name holds no run of #, not '%s'";
constexpr char kOneRun[] = "numbered pictures take one run of # in their name, not '%s'";
constexpr char kClipsFolder[] = "--clip makes a clip of each model: it needs --output DIR/";
constexpr char kLosslessClip[] =
    "--lossless is for clips: it needs --output FILE.webp, or DIR/ with --clip";
constexpr char kFramesMoving[] = "--frames is for clips and numbered pictures: it needs --output "
                                 "FILE.webp, FILE-###.png, or DIR/ with --clip";
constexpr char kFramesHeld[] = "--frames plays frames, so it takes no --frame";
constexpr char kFramesRange[] = "--frames takes whole frames A:B, 1 <= A < B, not '%s'";
constexpr char kGlbFolder[] = "--glb makes DIR/NAME.glb of each model: it needs --output DIR/";
constexpr char kGlbOrClip[] = "--glb and --clip each make one file of a model: give one of them";
constexpr char kGltfTakesNo[] = "%s is for pictures and clips: a glTF file takes none";

bool endsWith(const char* name, const char* extension) {
    size_t length = strlen(name), tail = strlen(extension);
    return length >= tail && strcasecmp(name + length - tail, extension) == 0;
}

// The runs of '#' in the file's own name; the folders above it may hold any.
unsigned numberRuns(const char* name) {
    unsigned runs = 0;
    for (const char* p = name; *p; ++p)
        runs += *p == kHash && (p == name || p[-1] != kHash);
    return runs;
}

// A usage error's line: the format with its one text.
std::string usageLine(const char* format, const char* text = "") {
    return formatted(format, text);
}

// "A:B", whole frames with 1 <= A < B; whether B is within the model's frames is known once the
// model is read.
std::string takeFrameRange(Options& options) {
    const char* text = options.framesText;
    char* end = nullptr;
    bool digits = text[0] >= '0' && text[0] <= '9';
    unsigned long first = strtoul(text, &end, 10);
    if (!digits || *end != ':' || !(end[1] >= '0' && end[1] <= '9'))
        return usageLine(kFramesRange, text);
    unsigned long last = strtoul(end + 1, &end, 10);
    if (*end != '\0' || first < 1 || last <= first || last > 1000000000)
        return usageLine(kFramesRange, text);
    options.firstFrame = unsigned(first);
    options.lastFrame = unsigned(last);
    return "";
}

// A glTF file holds the model whole: no view, size or frames of a picture or a clip.
std::string checkGltfRequest(const Options& options, OutputKind kind) {
    bool gltf = kind == OutputKind::binaryGltf || kind == OutputKind::jsonGltf || options.glb;
    if (options.glb && kind != OutputKind::folder && kind != OutputKind::binaryGltf)
        return kGlbFolder;
    if (!gltf) return "";
    if (options.clips) return kGlbOrClip;
    const struct {
        bool given;
        const char* name;
    } pictureOptions[] = {{options.lossless, "--lossless"},
                          {options.framesText != nullptr, "--frames"},
                          {options.fit, "--fit"},
                          {options.sideGiven, "--size"}};
    for (const auto& option : pictureOptions)
        if (option.given) return usageLine(kGltfTakesNo, option.name);
    return "";
}

} // namespace

OutputKind outputKind(const Options& options) {
    if (options.outputFolder) return OutputKind::folder;
    const char* name = fileName(options.output);
    unsigned runs = numberRuns(name);
    if (endsWith(name, ".webp")) return runs == 0 ? OutputKind::clip : OutputKind::unknown;
    if (endsWith(name, ".glb")) return OutputKind::binaryGltf;
    if (endsWith(name, ".gltf")) return OutputKind::jsonGltf;
    if (!endsWith(name, ".png") || runs > 1) return OutputKind::unknown;
    return runs == 0 ? OutputKind::picture : OutputKind::numberedPictures;
}

// --clip makes clips into a folder; --lossless is the clip's alone, and --frames plays part of an
// animation, so it needs pictures of every frame and cannot hold one pose with --frame.
std::string checkOutputRequest(Options& options) {
    OutputKind kind = options.output ? outputKind(options) : OutputKind::unknown;
    if (options.output && kind == OutputKind::unknown) {
        const char* name = fileName(options.output);
        bool clip = endsWith(name, ".webp");
        return usageLine(clip                   ? kClipNumbered
                         : numberRuns(name) > 1 ? kOneRun
                                                : kOutputName,
                         options.output);
    }
    std::string gltf = checkGltfRequest(options, kind);
    if (!gltf.empty()) return gltf;
    // --clip with a clip's own name asks for what the name does already.
    if (options.clips && kind != OutputKind::folder && kind != OutputKind::clip)
        return kClipsFolder;
    bool clips = kind == OutputKind::clip || options.clips;
    bool moving = clips || kind == OutputKind::numberedPictures;
    if (options.lossless && !clips) return kLosslessClip;
    if (!options.framesText) return "";
    if (!moving) return kFramesMoving;
    if (options.frameText) return kFramesHeld;
    return takeFrameRange(options);
}

std::string checkModelCount(const Options& options) {
    constexpr char kSeveralModels[] = "several models need a folder for --output (DIR/), not '%s'";
    if (options.output && !options.outputFolder && options.models.size() > 1)
        return usageLine(kSeveralModels, options.output);
    return "";
}

const char* fileName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

std::string numberedName(const char* path, unsigned number) {
    const char* name = fileName(path);
    const char* run = strchr(name, kHash);
    size_t length = strspn(run, "#");
    std::string digits = std::to_string(number);
    if (digits.size() < length) digits.insert(0, length - digits.size(), '0');
    return std::string(path, size_t(run - path)) + digits + (run + length);
}
