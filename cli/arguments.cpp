// The command line: its options and their values, each checked as it is taken; a usage error says
// in one line what is wrong, and the first one found is the one said.
#include "cli.h"

#include "../report/report.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kUnknownOption[] = "unknown option '%s'";
constexpr char kNeedsValue[] = "%s needs a value";
constexpr char kGivenTwice[] = "%s given twice";
constexpr char kSideRange[] = "--size takes %d to %d, not '%s'";
constexpr char kFrameValue[] = "--frame takes a decimal number from 1, not '%s'";
constexpr char kAngleValue[] = "%s takes a decimal number of degrees, not '%s'";
constexpr char kInfoAlone[] = "--info makes no picture, so it takes no --output";
constexpr char kPictureOnly[] = "%s is for pictures: it needs --output";
constexpr char kFramesRange[] = "--frames takes whole frames A:B, 1 <= A < B, not '%s'";
constexpr char kColourValue[] = "--background takes #rrggbb or black, white, grey, red, green, "
                                "blue, yellow, magenta or cyan, not '%s'";

constexpr char kRateValue[] = "--fps takes a decimal number of frames a second, more than 0 and "
                              "up to %g, not '%s'";

constexpr double kFastestRate = 1000;

constexpr int kSmallestSide = 16, kLargestSide = 4096;

// The options that take a value, each given at most once.
struct ValueOptions {
    const char* output = nullptr;
    const char* size = nullptr;
    const char* frame = nullptr;
    const char* yaw = nullptr;
    const char* pitch = nullptr;
    const char* frames = nullptr;
    const char* background = nullptr;
    const char* fps = nullptr;
};

// The first usage error found is kept; later ones are not looked for.
void refuse(CommandLine& line, const char* format, ...) __attribute__((format(printf, 2, 3)));
void refuse(CommandLine& line, const char* format, ...) {
    if (line.request == Request::usageError) return;
    va_list arguments;
    va_start(arguments, format);
    line.usageError = formattedList(format, arguments);
    va_end(arguments);
    line.request = Request::usageError;
}

// A whole decimal number within the sizes a picture or the window may take.
int side(CommandLine& line, const char* text) {
    char* end = nullptr;
    long value = strtol(text, &end, 10);
    bool digitsOnly = text[0] >= '0' && text[0] <= '9' && *end == '\0';
    if (!digitsOnly || value < kSmallestSide || value > kLargestSide)
        refuse(line, kSideRange, kSmallestSide, kLargestSide, text);
    return int(value);
}

// A decimal number as a person writes one: a sign, digits and a decimal point, and no more (no
// exponent, no hexadecimal, no infinity).
bool isDecimal(const char* text) {
    constexpr char kDigits[] = "0123456789";
    const char* p = text + (text[0] == '-' || text[0] == '+');
    size_t whole = strspn(p, kDigits), fraction = 0;
    p += whole;
    if (*p == '.') p += 1 + (fraction = strspn(p + 1, kDigits));
    return whole + fraction > 0 && *p == '\0';
}

// A frame of the model's animation: a decimal number from 1 on; whether the model has it is
// known once the model is read.
float animationFrame(CommandLine& line, const char* text) {
    double frame = strtod(text, nullptr);
    if (!isDecimal(text) || !(frame >= 1 && frame <= 1e9)) refuse(line, kFrameValue, text);
    return float(frame);
}

// The rate an animation plays at, in frames a second.
float rateOf(CommandLine& line, const char* text) {
    double rate = strtod(text, nullptr);
    if (!isDecimal(text) || !(rate > 0 && rate <= kFastestRate) || !(float(rate) > 0))
        refuse(line, kRateValue, kFastestRate, text);
    return float(rate);
}

// An angle of the start view in degrees, held as its nearest float, as the view holds a drag.
float viewAngle(CommandLine& line, const char* option, const char* text) {
    float angle = strtof(text, nullptr);
    if (!isDecimal(text) || !std::isfinite(angle)) refuse(line, kAngleValue, option, text);
    return angle;
}

// "A:B", whole frames with 1 <= A < B; whether B is within the model's frames is known once the
// model is read. A text that is no range leaves the frames at 0 and keeps its refusal, which the
// plan says only once the output is one that plays frames.
void takeFrameRange(Options& options, const char* text) {
    options.framesText = text;
    char* end = nullptr;
    bool digits = text[0] >= '0' && text[0] <= '9';
    unsigned long first = strtoul(text, &end, 10), last = 0;
    bool range = digits && *end == ':' && end[1] >= '0' && end[1] <= '9';
    if (range) last = strtoul(end + 1, &end, 10);
    if (!range || *end != '\0' || first < 1 || last <= first || last > 1000000000) {
        options.framesRefusal = formatted(kFramesRange, text);
        return;
    }
    options.firstFrame = unsigned(first);
    options.lastFrame = unsigned(last);
}

// Whether the argument is the option, by its long name or its short one (null for none).
bool isOption(const char* argument, const char* name, const char* shortName) {
    return strcmp(argument, name) == 0 || (shortName && strcmp(argument, shortName) == 0);
}

// The value of an option given as "--name VALUE", "-n VALUE" or "--name=VALUE", or null when
// argument i is not that option.
const char* optionValue(CommandLine& line, int argc, char** argv, int& i, const char* name,
                        const char* shortName) {
    const char* argument = argv[i];
    size_t length = strlen(name);
    const char* value = nullptr;
    if (strncmp(argument, name, length) == 0 && argument[length] == '=')
        value = argument + length + 1;
    else if (isOption(argument, name, shortName))
        value = i + 1 < argc ? argv[++i] : "";
    if (value && value[0] == '\0') refuse(line, kNeedsValue, name);
    return value;
}

void takeOnce(CommandLine& line, const char*& slot, const char* value, const char* name) {
    if (slot) refuse(line, kGivenTwice, name);
    slot = value;
}

// Whether argument i is one of the options with a value, which is then taken.
bool takeValue(CommandLine& line, int argc, char** argv, int& i, ValueOptions& values) {
    const struct {
        const char* name;
        const char* shortName;
        const char** slot;
    } options[] = {{"--output", "-o", &values.output},
                   {"--size", nullptr, &values.size},
                   {"--frame", nullptr, &values.frame},
                   {"--yaw", nullptr, &values.yaw},
                   {"--pitch", nullptr, &values.pitch},
                   {"--frames", nullptr, &values.frames},
                   {"--background", nullptr, &values.background},
                   {"--fps", nullptr, &values.fps}};
    for (const auto& option : options)
        if (const char* value = optionValue(line, argc, argv, i, option.name, option.shortName)) {
            takeOnce(line, *option.slot, value, option.name);
            return true;
        }
    return false;
}

// Help and the version end the reading at once, whatever else the line holds; any other option
// without a value may be given once.
bool takeFlag(CommandLine& line, const char* argument) {
    if (isOption(argument, "--help", "-h")) {
        line.request = Request::help;
        return true;
    }
    if (strcmp(argument, "--version") == 0) {
        line.request = Request::version;
        return true;
    }
    Options& options = line.options;
    const struct {
        const char* name;
        const char* shortName;
        bool* flag;
    } flags[] = {
        {"--quiet", "-q", &options.quiet},          {"--info", nullptr, &options.info},
        {"--fit", nullptr, &options.fit},           {"--no-maps", nullptr, &options.noMaps},
        {"--lossless", nullptr, &options.lossless}, {"--clip", nullptr, &options.clips},
        {"--glb", nullptr, &options.glb},           {"--recursive", "-r", &options.recursive},
        {"--txt", nullptr, &options.txt},           {"--ms3d", nullptr, &options.ms3d}};
    for (const auto& flag : flags) {
        if (!isOption(argument, flag.name, flag.shortName)) continue;
        if (*flag.flag) refuse(line, kGivenTwice, flag.name);
        *flag.flag = true;
        return true;
    }
    return false;
}

void applyValues(const ValueOptions& values, CommandLine& line) {
    Options& options = line.options;
    options.output = values.output;
    if (values.size) options.side = side(line, values.size);
    options.sideGiven = values.size != nullptr;
    if (values.yaw) options.yawDeg = viewAngle(line, "--yaw", values.yaw);
    if (values.pitch) options.pitchDeg = viewAngle(line, "--pitch", values.pitch);
    if (values.frame) options.frame = animationFrame(line, values.frame);
    options.frameText = values.frame;
    if (values.frames) takeFrameRange(options, values.frames);
    options.background = values.background != nullptr;
    if (values.background && !readColour(values.background, options.backgroundColour))
        refuse(line, kColourValue, values.background);
    if (values.fps) options.framesPerSecond = rateOf(line, values.fps);
    if (options.info && options.output) refuse(line, kInfoAlone);
    if (options.fit && !options.output) refuse(line, kPictureOnly, "--fit");
    if (options.noMaps && !options.output) refuse(line, kPictureOnly, "--no-maps");
}

} // namespace

// After "--" every argument is a model, even one that begins with '-'.
CommandLine parseArguments(int argc, char** argv) {
    CommandLine line;
    ValueOptions values;
    bool optionsEnded = false;
    for (int i = 1; i < argc && line.request == Request::run; ++i) {
        const char* argument = argv[i];
        if (optionsEnded || argument[0] != '-') {
            line.named.push_back(argument);
        } else if (strcmp(argument, "--") == 0) {
            optionsEnded = true;
        } else if (!takeFlag(line, argument) && !takeValue(line, argc, argv, i, values)) {
            refuse(line, kUnknownOption, argument);
        }
    }
    if (line.request == Request::run) applyValues(values, line);
    return line;
}

bool quietConsole(const Options& options) {
    return options.quiet || options.info;
}
