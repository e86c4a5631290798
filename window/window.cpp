// The window: the toolkit's double-buffered window, its handlers, and the loop that shows frames.
// glWindowPos2i is GL 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include "window.h"

#include <GL/freeglut.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The toolkit's handlers take no pointer of their own, so they reach the one window through
// this one: the window lives in runWindow, whose loop never returns, and is pointed at before the
// toolkit starts. Process-wide, as the toolkit's handlers are.
Window* theWindow = nullptr;

// The toolkit ends the process on any error of its own, after its own line. A display it cannot
// open is first said in our words, with what draws without one.
void onToolkitError(const char* format, va_list arguments) {
    constexpr char kNoDisplay[] = "brontavel: no display (DISPLAY is not set or cannot be opened); "
                                  "brontavel --output FILE.png draws without one\n";
    constexpr char kDisplayFailure[] = "failed to open display";
    if (strncmp(format, kDisplayFailure, sizeof kDisplayFailure - 1) == 0)
        fputs(kNoDisplay, stderr);
    fprintf(stderr, "freeglut (%s): ", theWindow->programName);
    vfprintf(stderr, format, arguments);
    fputs("\n", stderr);
    exit(1);
}

// The overlay's lines from the top left, each in white over its own black shadow a pixel down and
// right, so that it reads on any background; unlit, untextured, in front of everything.
void drawOverlay(const std::vector<std::string>& lines) {
    constexpr int kMargin = 6, kLineHeight = 15, kBaseline = 12;
    void* font = GLUT_BITMAP_8_BY_13;
    int height = glutGet(GLUT_WINDOW_HEIGHT);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    for (size_t i = 0; i < lines.size(); ++i) {
        int y = height - kMargin - kBaseline - int(i) * kLineHeight;
        const unsigned char* text = reinterpret_cast<const unsigned char*>(lines[i].c_str());
        glColor3f(0, 0, 0);
        glWindowPos2i(kMargin + 1, y - 1);
        glutBitmapString(font, text);
        glColor3f(1, 1, 1);
        glWindowPos2i(kMargin, y);
        glutBitmapString(font, text);
    }
    glPopAttrib();
}

// The display handler: the animation moved on to now, the frame and the overlay, then the
// toolkit's swap. A model's first frame is drawn before its lists are recorded, so that it shows
// without waiting for them; they are recorded right after it.
void drawFrame() {
    advanceAnimation(theWindow->scene, glutGet(GLUT_ELAPSED_TIME));
    renderFrame(theWindow->scene);
    if (theWindow->overlay) drawOverlay(overlayLines(*theWindow));
    glutSwapBuffers();
    recordShownLists(theWindow->scene);
}

// The screenshot is drawn afresh into the back buffer, which the next frame draws over.
void saveScreenshot() {
    Report report;
    takeScreenshot(*theWindow, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT), report);
    printReport(report, quietConsole(*theWindow->options));
    glutPostRedisplay();
}

void onReshape(int width, int height) {
    setProjection(theWindow->scene, width, height);
}

void onMouse(int button, int state, int x, int y) {
    pressButton(theWindow->drag, button, state, x, y);
}

void onMotion(int x, int y) {
    if (dragTo(theWindow->drag, theWindow->scene.camera, x, y)) glutPostRedisplay();
}

void onIdle() {
    spin(theWindow->scene.camera);
    glutPostRedisplay();
}

void onKeyboard(unsigned char key, int, int) {
    switch (pressKey(*theWindow, key)) {
    case KeyAction::quit:
        exit(0);
    case KeyAction::fullScreen:
        glutFullScreen();
        break;
    case KeyAction::restoreSize:
        glutReshapeWindow(theWindow->side, theWindow->side);
        break;
    case KeyAction::screenshot:
        saveScreenshot();
        break;
    case KeyAction::retitle:
        glutSetWindowTitle(shownTitle(*theWindow).c_str());
        break;
    case KeyAction::none:
        break;
    }
}

// The projection follows the new framing's near and far planes, and the title the new model. A
// handler cannot hand a status back to the start-up, so a walk that finds nothing more to show
// ends the process here.
void showStep(int direction) {
    std::string usage;
    Walk walk = stepModels(*theWindow, direction, usage);
    if (walk == Walk::usageError) printUsageError(usage);
    if (walk != Walk::shown) exit(walk == Walk::usageError ? 2 : 1);
    setProjection(theWindow->scene, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    glutSetWindowTitle(shownTitle(*theWindow).c_str());
    glutPostRedisplay();
}

// Right arrow or Page Down: the next model of the command line; Left arrow or Page Up: the one
// before.
void onSpecialKey(int key, int, int) {
    switch (key) {
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_PAGE_DOWN:
        showStep(1);
        break;
    case GLUT_KEY_LEFT:
    case GLUT_KEY_PAGE_UP:
        showStep(-1);
        break;
    default:
        break;
    }
}

// The built-in model, checked as a model of the command line is; its lines said once it holds
// what the command line asks.
Walk showBuiltIn(Window& window, std::string& usage) {
    const Options& options = *window.options;
    Report report;
    ShowRequest request{.path = kBuiltInModel, .builtIn = true, .recordLater = true};
    if (showModel(window.scene, request, report) != LoadStatus::loaded) {
        printReport(report, quietConsole(options));
        return Walk::none;
    }
    if (!holdsStartFrame(options, kBuiltInModel, window.scene.model.frameCount, report, usage))
        return Walk::usageError;
    printReport(report, quietConsole(options));
    return Walk::shown;
}

// The built-in view has no models to step through, so it takes no arrow or page keys.
Walk showFirst(Window& window, size_t first, std::string& usage) {
    const Options& options = *window.options;
    initGlState();
    if (options.models.empty()) return showBuiltIn(window, usage);
    Walk walk = showFrom(window, first, 1, usage);
    if (walk != Walk::shown) return walk;
    if (window.shown != first) glutSetWindowTitle(windowTitle(options, window.shown).c_str());
    glutSpecialFunc(onSpecialKey);
    return walk;
}

} // namespace

int runWindow(char* programName, const Options& options, const RunPlan& plan) {
    Window window;
    window.options = &options;
    window.programName = programName;
    window.side = options.side;
    const Rgb& colour = options.backgroundColour;
    if (options.background)
        window.scene.background = opaqueBackground(colour.red, colour.green, colour.blue);
    theWindow = &window;
    // The command line is not the toolkit's: it sees only the program name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    glutInitErrorFunc(onToolkitError);
    glutInit(&toolkitArgc, toolkitArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(options.side, options.side);
    glutCreateWindow(windowTitle(options, plan.firstShown).c_str());
    std::string usage;
    Walk walk = showFirst(window, plan.firstShown, usage);
    if (walk == Walk::usageError) printUsageError(usage);
    if (walk != Walk::shown) return walk == Walk::usageError ? 2 : 1;
    startView(
        window.scene,
        StartView{.yawDeg = options.yawDeg, .pitchDeg = options.pitchDeg, .frame = options.frame});
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutKeyboardFunc(onKeyboard);
    glutDisplayFunc(drawFrame);
    glutIdleFunc(onIdle);
    glutMainLoop();
    return 0;
}
