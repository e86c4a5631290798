// The command line: the models and folders of models, the view and pose to start in, and the
// options that make pictures instead of a window.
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
    "       brontavel [--yaw DEG] [--pitch DEG] [--frame F] [MODEL...]\n"
    "       brontavel --output FILE.png [--size N] [--yaw DEG] [--pitch DEG] [--frame F]\n"
    "                 [MODEL]\n"
    "       brontavel --output DIR/ [--size N] [--yaw DEG] [--pitch DEG] [--frame F]\n"
    "                 [MODEL...]\n"
    "       brontavel --output FILE.webp [--lossless] [--frames A:B] [--size N] [--yaw DEG]\n"
    "                 [--pitch DEG] [--frame F] [MODEL]\n"
    "Shows a MilkShape 3D model, lit and slowly spinning, in a 250 x 250 window.\n"
    "Without MODEL it reads enterprise.txt (ASCII text) in the working directory; a MODEL, text\n"
    "or the modeller's binary .ms3d, is framed to fit the window, and its colour maps are looked\n"
    "for beside it. A MODEL that is a folder stands for the model files in it, in natural name\n"
    "order (car2 before car10); with several models the window shows one at a time.\n"
    "\n"
    "  -o, --output FILE.png  draw the window's first frame offscreen, without a display, into\n"
    "                         FILE.png (RGBA, transparent where nothing is drawn), and exit\n"
    "  -o, --output DIR/      the same for every model, into DIR/NAME.png (NAME the model's\n"
    "                         file name less its extension; a repeated one NAME-2.png, ...);\n"
    "                         DIR ends in / or is a folder\n"
    "  -o, --output FILE.webp an animated WebP clip, looping forever: a MODEL whose joints\n"
    "                         move plays its frames from 1 to its last at its rate (24 a\n"
    "                         second for a text file); any other, or one held with --frame,\n"
    "                         makes one whole turn, 72 pictures at 24 a second, picture i the\n"
    "                         picture of --yaw 5i more than the --yaw given\n"
    "  -o, --output FILE-###.png\n"
    "                         each picture of that clip as a PNG of its own, the run of #\n"
    "                         replaced by its number zero-padded (the frame's; 1 to 72 for a\n"
    "                         turn); any other output name than these is a usage error\n"
    "      --frames A:B       the clip plays frames A to B of the animation alone (whole\n"
    "                         frames, 1 <= A < B <= the last)\n"
    "      --lossless         every picture of the clip exact (lossy otherwise: quality 90,\n"
    "                         alpha kept)\n"
    "      --size N           make the picture N x N pixels, 16 to 4096 (default 250)\n"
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
    "Right or Page Down shows the next model, Left or Page Up the one before, Escape quits.\n";
constexpr char kSeveralModels[] = "brontavel: several models need a folder for --output (DIR/)\n";
constexpr char kNoModelFiles[] = "No model files in folder: %s\n";
constexpr char kFileNotFound[] = "File Not Found : %s\n";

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
// looked at once the models are known.
float animationFrame(const char* text) {
    double frame = strtod(text, nullptr);
    if (!isDecimal(text) || !(frame >= 1 && frame <= 1e9)) usageError();
    return float(frame);
}

// An angle of the start view in degrees, held as its nearest float, as the view holds a drag.
float viewAngle(const char* text) {
    float angle = strtof(text, nullptr);
    if (!isDecimal(text) || !std::isfinite(angle)) usageError();
    return angle;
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

// A path that ends in a slash, or names a folder, is a folder of pictures.
bool namesFolder(const char* path) {
    struct stat status;
    size_t length = strlen(path);
    return path[length - 1] == '/' || (stat(path, &status) == 0 && S_ISDIR(status.st_mode));
}

void checkOutput(const Options& options) {
    if (!options.output || options.outputFolder || options.models.size() <= 1) return;
    fputs(kSeveralModels, stderr);
    usageError();
}

// The window opens on the first model that is a regular file; each one before it is said to be
// missing, and a list without any ends the run before a window or a display is looked for.
size_t firstShowable(const std::vector<std::string>& models) {
    for (size_t i = 0; i < models.size(); ++i) {
        if (isRegularFile(models[i].c_str())) return i;
        printf(kFileNotFound, models[i].c_str());
    }
    exit(1);
}

// The models the command line names, folders expanded, checked as far as they can be before any
// GL: a list that holds none ends the run, and one model is checked as it always was.
void takeModels(Options& options, const std::vector<const char*>& named) {
    ModelList list = listModels(named);
    options.models = list.models;
    checkOutput(options);
    for (const std::string& folder : list.emptyFolders)
        printf(kNoModelFiles, folder.c_str());
    if (!named.empty() && options.models.empty()) exit(1);
    if (options.models.size() == 1 && !isRegularFile(options.models[0].c_str())) {
        printf(kFileNotFound, options.models[0].c_str());
        exit(1);
    }
    if (options.models.size() > 1 && !options.output)
        options.firstModel = firstShowable(options.models);
}

} // namespace

void usageError() {
    fputs(kUsage, stderr);
    exit(2);
}

Options parseArguments(int argc, char** argv) {
    Options options;
    const char* size = nullptr;
    const char* frame = nullptr;
    const char* yaw = nullptr;
    const char* pitch = nullptr;
    std::vector<const char*> named;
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
        } else if (const char* value = optionValue(argc, argv, i, "--frames", nullptr)) {
            takeOnce(options.framesText, value);
        } else if (strcmp(argument, "--lossless") == 0) {
            options.lossless = true;
        } else if (argument[0] == '-') {
            usageError();
        } else {
            named.push_back(argument);
        }
    }
    if (size && !options.output) usageError();
    if (size) options.pictureSide = pictureSide(size);
    if (yaw) options.yawDeg = viewAngle(yaw);
    if (pitch) options.pitchDeg = viewAngle(pitch);
    if (frame) options.frame = animationFrame(frame);
    options.frameText = frame;
    options.outputFolder = options.output && namesFolder(options.output);
    checkOutputRequest(options);
    takeModels(options, named);
    return options;
}
