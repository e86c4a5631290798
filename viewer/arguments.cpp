// The command line: an optional model, and the options that make a picture instead of a window.
#include "viewer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kUsage[] =
    "Usage: brontavel [MODEL]\n"
    "       brontavel --frame F MODEL\n"
    "       brontavel --output FILE.png [--size N] [--frame F] [MODEL]\n"
    "Shows a MilkShape 3D ASCII model, lit and slowly spinning, in a 250 x 250 window.\n"
    "Without MODEL it reads enterprise.txt in the working directory; a MODEL is framed to fit\n"
    "the window, and its colour maps are looked for beside it.\n"
    "\n"
    "  -o, --output FILE.png  draw the window's first frame offscreen, without a display, into\n"
    "                         FILE.png (RGBA, transparent where nothing is drawn), and exit\n"
    "      --size N           make the picture N x N pixels, 16 to 4096 (default 250)\n"
    "      --frame F          the pose of an animated MODEL at frame F (1 to the file's frames,\n"
    "                         fractions allowed): the picture shows it, the window starts\n"
    "                         paused there\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "\n"
    "Left drag turns the model, right drag moves it nearer or farther; 1 toggles texturing,\n"
    "f goes full screen, w back to the window, space pauses and resumes an animated model,\n"
    "Escape quits.\n";

constexpr int kSmallestPicture = 16, kLargestPicture = 4096;

[[noreturn]] void usageError() {
    fputs(kUsage, stderr);
    exit(2);
}

// Only a regular file is read: a folder is no model, and a FIFO or a device could block start-up.
bool isModelFile(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    close(fd);
    return regular;
}

// A whole decimal number within the picture sizes; anything else is a usage error.
int pictureSide(const char* text) {
    char* end = nullptr;
    long side = strtol(text, &end, 10);
    bool digitsOnly = text[0] >= '0' && text[0] <= '9' && *end == '\0';
    if (!digitsOnly || side < kSmallestPicture || side > kLargestPicture) usageError();
    return int(side);
}

// A frame of the model's animation: a number from 1 to the frames its header gives. A model that
// cannot be read is not checked here: the missing-model line comes first.
float animationFrame(const char* text, const char* model) {
    char* end = nullptr;
    double frame = strtod(text, &end);
    if (end == text || *end != '\0' || !(frame >= 1 && frame <= 1e9)) usageError();
    unsigned frames = 0;
    if (readFrameCount(model, frames) && frame > (frames > 1 ? frames : 1)) usageError();
    return float(frame);
}

// The value of an option given as "--name VALUE", "-n VALUE" or "--name=VALUE", or null when
// argument i is not that option. A missing value is a usage error.
const char* optionValue(int argc, char** argv, int& i, const char* name, const char* shortName) {
    const char* argument = argv[i];
    size_t length = strlen(name);
    if (strncmp(argument, name, length) == 0 && argument[length] == '=')
        return argument + length + 1;
    if (strcmp(argument, name) != 0 && !(shortName && strcmp(argument, shortName) == 0))
        return nullptr;
    if (i + 1 >= argc) usageError();
    return argv[++i];
}

} // namespace

Options parseArguments(int argc, char** argv) {
    Options options;
    const char* size = nullptr;
    const char* frame = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (strcmp(argument, "-h") == 0 || strcmp(argument, "--help") == 0) {
            fputs(kUsage, stdout);
            exit(0);
        }
        if (strcmp(argument, "--version") == 0) {
            printf("brontavel %s\n", BRONTAVEL_VERSION);
            exit(0);
        }
        if (const char* value = optionValue(argc, argv, i, "--output", "-o")) {
            if (options.output || value[0] == '\0') usageError();
            options.output = value;
        } else if (const char* value = optionValue(argc, argv, i, "--size", nullptr)) {
            if (size) usageError();
            size = value;
        } else if (const char* value = optionValue(argc, argv, i, "--frame", nullptr)) {
            if (frame) usageError();
            frame = value;
        } else if (argument[0] == '-' || options.model) {
            usageError();
        } else {
            options.model = argument;
        }
    }
    if (size && !options.output) usageError();
    if (size) options.pictureSide = pictureSide(size);
    if (options.model && !isModelFile(options.model)) {
        printf("File Not Found : %s\n", options.model);
        exit(1);
    }
    if (frame)
        options.frame = animationFrame(frame, options.model ? options.model : "enterprise.txt");
    return options;
}
