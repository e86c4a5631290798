// The command line: an optional model, the view and pose to start in, and the options that make a
// picture instead of a window.
#include "viewer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kUsage[] =
    "Usage: brontavel [MODEL]\n"
    "       brontavel [--yaw DEG] [--pitch DEG] [--frame F] [MODEL]\n"
    "       brontavel --output FILE.png [--size N] [--yaw DEG] [--pitch DEG] [--frame F]\n"
    "                 [--fit] [--no-maps] [MODEL]\n"
    "Shows a MilkShape 3D model, lit and slowly spinning, in a 250 x 250 window.\n"
    "Without MODEL it reads enterprise.txt (ASCII text) in the working directory; a MODEL, text\n"
    "or the modeller's binary .ms3d, is framed to fit the window, and its colour maps are looked\n"
    "for beside it.\n"
    "\n"
    "  -o, --output FILE.png  draw the window's first frame offscreen, without a display, into\n"
    "                         FILE.png (RGBA, transparent where nothing is drawn), and exit\n"
    "      --size N           make the picture N x N pixels, 16 to 4096 (default 250)\n"
    "      --fit              frame the picture tightly at its own view: the model, as posed,\n"
    "                         spans the picture less 3 % of its side at each edge, centred\n"
    "      --no-maps          draw every material in its own colours: no colour map is loaded\n"
    "                         (a thumbnail of a model whose maps are not beside it)\n"
    "      --frame F          the pose of an animated MODEL at frame F (1 to the file's frames,\n"
    "                         fractions allowed): the picture shows it, the window starts\n"
    "                         paused there\n"
    "      --yaw DEG          start the view turned DEG degrees about the vertical axis, as a\n"
    "                         left drag of DEG pixels to the right turns it: its near side moves\n"
    "                         right (a negative DEG turns it the other way)\n"
    "      --pitch DEG        start the view turned DEG degrees about the horizontal axis, as a\n"
    "                         left drag of DEG pixels down turns it: its near side moves down\n"
    "                         and its top comes into view (a negative DEG shows its bottom)\n"
    "                         DEG is a decimal number (30, -12.5); the picture shows that view,\n"
    "                         and the window's spin and the mouse go on from it\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "\n"
    "Left drag turns the model, right drag moves it nearer or farther; 1 toggles texturing,\n"
    "f goes full screen, w back to the window, space pauses and resumes an animated model,\n"
    "Escape quits.\n";

constexpr int kSmallestPicture = 16, kLargestPicture = 4096;

// Only a regular file is read: a folder is no model, and a FIFO or a device could block start-up.
bool isRegularFile(const char* path) {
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

// A decimal number: a sign, digits and a decimal point, and no more (no exponent, no hexadecimal,
// no infinity), held as its nearest float, as the view holds a drag.
float decimalNumber(const char* text) {
    constexpr char kDigits[] = "0123456789";
    const char* p = text + (text[0] == '-' || text[0] == '+');
    size_t whole = strspn(p, kDigits), fraction = 0;
    p += whole;
    if (*p == '.') p += 1 + (fraction = strspn(p + 1, kDigits));
    float value = strtof(text, nullptr);
    if (whole + fraction == 0 || *p != '\0' || !std::isfinite(value)) usageError();
    return value;
}

// A frame of the model's animation, from 1; that the model has it is known once it is read.
float animationFrame(const char* text) {
    float frame = decimalNumber(text);
    if (!(frame >= 1 && frame <= 1e9f)) usageError();
    return frame;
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

// An option's value, which may be given once: a second is a usage error.
void takeOnce(const char*& slot, const char* value) {
    if (slot) usageError();
    slot = value;
}

// An option without a value, which may be given once too.
void setOnce(bool& flag) {
    if (flag) usageError();
    flag = true;
}

} // namespace

void usageError() {
    fputs(kUsage, stderr);
    exit(2);
}

void checkFrame(const Options& options) {
    unsigned frames = drawnModel.frameCount;
    if (options.frame > (frames > 1 ? frames : 1)) usageError();
}

Options parseArguments(int argc, char** argv) {
    Options options;
    const char* size = nullptr;
    const char* frame = nullptr;
    const char* yaw = nullptr;
    const char* pitch = nullptr;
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
            takeOnce(options.output, value);
            if (value[0] == '\0') usageError();
        } else if (const char* value = optionValue(argc, argv, i, "--size", nullptr)) {
            takeOnce(size, value);
        } else if (const char* value = optionValue(argc, argv, i, "--frame", nullptr)) {
            takeOnce(frame, value);
        } else if (const char* value = optionValue(argc, argv, i, "--yaw", nullptr)) {
            takeOnce(yaw, value);
        } else if (const char* value = optionValue(argc, argv, i, "--pitch", nullptr)) {
            takeOnce(pitch, value);
        } else if (strcmp(argument, "--fit") == 0) {
            setOnce(options.fit);
        } else if (strcmp(argument, "--no-maps") == 0) {
            setOnce(options.noMaps);
        } else if (argument[0] == '-' || options.model) {
            usageError();
        } else {
            options.model = argument;
        }
    }
    if ((size || options.fit || options.noMaps) && !options.output) usageError();
    if (size) options.pictureSide = pictureSide(size);
    if (yaw) options.yawDeg = decimalNumber(yaw);
    if (pitch) options.pitchDeg = decimalNumber(pitch);
    if (options.model && !isRegularFile(options.model)) {
        printf("File Not Found : %s\n", options.model);
        exit(1);
    }
    if (frame) options.frame = animationFrame(frame);
    return options;
}
