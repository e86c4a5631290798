// Brontavel: shows "enterprise.txt" from the working directory, or the model named on the command
// line framed to fit the window, lit and slowly spinning.
#include "viewer.h"

#include <GL/glut.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kUsage[] =
    "Usage: brontavel [MODEL]\n"
    "Shows a MilkShape 3D ASCII model, lit and slowly spinning, in a 250 x 250 window.\n"
    "Without MODEL it reads enterprise.txt in the working directory; a MODEL is framed to fit\n"
    "the window, and its colour maps are looked for beside it.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Left drag turns the model, right drag moves it nearer or farther; 1 toggles texturing,\n"
    "f goes full screen, w back to the window, Escape quits.\n";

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

// The model named on the command line, or null for the built-in "enterprise.txt".
const char* modelArgument(int argc, char** argv) {
    const char* model = nullptr;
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
        if (argument[0] == '-' || model) usageError();
        model = argument;
    }
    if (model && !isModelFile(model)) {
        printf("File Not Found : %s\n", model);
        exit(1);
    }
    return model;
}

std::string windowTitle(const char* model) {
    if (!model) return "Brontavel";
    const char* slash = strrchr(model, '/');
    return std::string("Brontavel - ") + (slash ? slash + 1 : model);
}

} // namespace

int main(int argc, char** argv) {
    const char* model = modelArgument(argc, argv);
    // The command line is not the toolkit's: it sees only the program name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    glutInit(&toolkitArgc, toolkitArgv);
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(250, 250);
    glutCreateWindow(windowTitle(model).c_str());
    initRenderState(model);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutKeyboardFunc(onKeyboard);
    glutDisplayFunc(drawFrame);
    glutIdleFunc(onIdle);
    glutMainLoop();
    return 0;
}
