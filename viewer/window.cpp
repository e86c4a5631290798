// The window: the toolkit's double-buffered window, its handlers, and the loop that shows frames.
#include "viewer.h"

#include <GL/freeglut.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

std::string windowTitle(const Options& options, size_t index) {
    if (options.models.empty()) return "Brontavel";
    std::string title = std::string("Brontavel - ") + fileName(options.models[index].c_str());
    size_t count = options.models.size();
    if (count > 1) title += " (" + std::to_string(index + 1) + "/" + std::to_string(count) + ")";
    return title;
}

// The display handler: the animation moved on to now, the frame, then the toolkit's swap.
void drawFrame() {
    advanceAnimation(glutGet(GLUT_ELAPSED_TIME));
    renderFrame();
    glutSwapBuffers();
}

namespace {

const char* toolkitProgramName = "brontavel";

// The toolkit ends the process on any error of its own, after its own line. A display it cannot
// open is first said in our words, with what draws without one.
void onToolkitError(const char* format, va_list arguments) {
    constexpr char kNoDisplay[] = "brontavel: no display (DISPLAY is not set or cannot be opened); "
                                  "brontavel --output FILE.png draws without one\n";
    constexpr char kDisplayFailure[] = "failed to open display";
    if (strncmp(format, kDisplayFailure, sizeof kDisplayFailure - 1) == 0)
        fputs(kNoDisplay, stderr);
    fprintf(stderr, "freeglut (%s): ", toolkitProgramName);
    vfprintf(stderr, format, arguments);
    fputs("\n", stderr);
    exit(1);
}

} // namespace

// The built-in view has no models to step through, so it takes no arrow or page keys.
int runWindow(char* programName, const Options& options) {
    // The command line is not the toolkit's: it sees only the program name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    toolkitProgramName = programName;
    glutInitErrorFunc(onToolkitError);
    glutInit(&toolkitArgc, toolkitArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    viewState.windowSide = options.windowSide;
    glutInitWindowSize(options.windowSide, options.windowSide);
    glutCreateWindow(windowTitle(options, options.firstModel).c_str());
    if (options.models.empty()) {
        if (!initRenderState(nullptr)) exit(1);
        holdsStartFrame(options, kBuiltInModel);
    } else {
        initGlState();
        if (!startModelWalk(options)) exit(1);
        if (walkedModel() != options.firstModel)
            glutSetWindowTitle(windowTitle(options, walkedModel()).c_str());
        glutSpecialFunc(onSpecialKey);
    }
    startView(options);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutKeyboardFunc(onKeyboard);
    glutDisplayFunc(drawFrame);
    glutIdleFunc(onIdle);
    glutMainLoop();
    return 0;
}
