// Times a start-up to its first frame, for bench/first_frame:
//   first_frame_timer window NAME FOLDER PROGRAM [ARGS...]
//       starts the program in FOLDER and prints the seconds until its window called NAME first
//       shows a pixel that is not black, then ends the program;
//   first_frame_timer exit FOLDER PROGRAM [ARGS...]
//       starts the program in FOLDER and prints the seconds until it ends (a program that renders
//       one frame to a file and exits).
// The window is read straight from the X server every millisecond, so the figure is the moment
// the frame reached the screen, give or take that.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

pid_t startProgram(const char* folder, char** argv) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    if (chdir(folder) == 0) execvp(argv[0], argv);
    _exit(127);
}

// A window that goes away while it is read is not an error here: it is looked for again.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

Window findWindow(Display* display, Window parent, const char* name) {
    char* title = nullptr;
    bool found = XFetchName(display, parent, &title) && strcmp(title, name) == 0;
    if (title) XFree(title);
    if (found) return parent;
    Window root, up, *children = nullptr;
    unsigned count = 0;
    Window match = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count))
        for (unsigned i = 0; i < count && !match; ++i)
            match = findWindow(display, children[i], name);
    if (children) XFree(children);
    return match;
}

// The window's part of the screen, read from the root window: a window that reaches past the
// screen's edge (this one sits at -1, -1 without a window manager) cannot be read by itself.
bool showsAnything(Display* display, Window window) {
    XWindowAttributes attributes;
    Window root = DefaultRootWindow(display), child;
    int x = 0, y = 0;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
        return false;
    int left = std::max(x, 0), top = std::max(y, 0);
    int right = std::min(x + attributes.width, DisplayWidth(display, DefaultScreen(display)));
    int bottom = std::min(y + attributes.height, DisplayHeight(display, DefaultScreen(display)));
    if (right <= left || bottom <= top) return false;
    XImage* image = XGetImage(display, root, left, top, unsigned(right - left),
                              unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image) return false;
    bool lit = false;
    for (int row = 0; row < image->height && !lit; ++row)
        for (int column = 0; column < image->width && !lit; ++column)
            lit = XGetPixel(image, column, row) != 0;
    XDestroyImage(image);
    return lit;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int timeWindow(const char* name, const char* folder, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        fprintf(stderr, "first_frame_timer: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    Clock::time_point start = Clock::now();
    pid_t pid = startProgram(folder, argv);
    Window window = 0;
    int status = 0;
    while (!window || !showsAnything(display, window)) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "first_frame_timer: %s ended before its first frame\n", argv[0]);
            return 1;
        }
        if (!window) window = findWindow(display, DefaultRootWindow(display), name);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    printf("%.3f\n", secondsSince(start));
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    XCloseDisplay(display);
    return 0;
}

int timeExit(const char* folder, char** argv) {
    Clock::time_point start = Clock::now();
    int status = 0;
    waitpid(startProgram(folder, argv), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "first_frame_timer: %s failed\n", argv[0]);
        return 1;
    }
    printf("%.3f\n", secondsSince(start));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && strcmp(argv[1], "window") == 0) return timeWindow(argv[2], argv[3], argv + 4);
    if (argc >= 4 && strcmp(argv[1], "exit") == 0) return timeExit(argv[2], argv + 3);
    fprintf(stderr, "usage: first_frame_timer window NAME FOLDER PROGRAM [ARGS...]\n"
                    "       first_frame_timer exit FOLDER PROGRAM [ARGS...]\n");
    return 2;
}
