// A GL context without a window or an X display: EGL on Mesa's surfaceless platform, drawing into
// a pbuffer of the picture's size, with the window's depth buffer and an alpha channel.
#include "output.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <cstdio>

namespace {

// The first config of exactly 8 bits a channel and the window's 24-bit depth buffer: the depth
// test must resolve as it does in the window for the picture to be the window's frame.
bool chooseConfig(EGLDisplay display, EGLConfig& config) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(display, wanted, configs, 64, &count)) return false;
    for (EGLint i = 0; i < count; ++i) {
        EGLint red = 0, alpha = 0, depth = 0;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &red);
        eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &alpha);
        eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &depth);
        if (red == 8 && alpha == 8 && depth == 24) {
            config = configs[i];
            return true;
        }
    }
    return false;
}

} // namespace

// The problem's line names the step and the EGL error, as the console says it.
bool OffscreenContext::fail(const char* step) {
    char line[256];
    snprintf(line, sizeof line, "No offscreen GL context: %s failed (EGL error 0x%04x)\n", step,
             eglGetError());
    problem = line;
    return false;
}

OffscreenContext::OffscreenContext(int width, int height, Making how) {
    if (how == Making::apart)
        making = std::thread([this, width, height] { open(width, height); });
    else if (open(width, height))
        makeCurrent();
}

bool OffscreenContext::takeCurrent() {
    if (making.joinable()) {
        making.join();
        if (made()) makeCurrent();
    }
    return current;
}

bool OffscreenContext::open(int width, int height) {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail("eglGetPlatformDisplay");
    if (!eglInitialize(display, nullptr, nullptr)) return fail("eglInitialize");
    EGLConfig config = nullptr;
    if (!chooseConfig(display, config)) return fail("eglChooseConfig");
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI");
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) return fail("eglCreateContext");
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    if (surface == EGL_NO_SURFACE) return fail("eglCreatePbufferSurface");
    return true;
}

// A context is current in one thread: the one that draws, which need not be the one that made it;
// the API bound is each thread's own.
bool OffscreenContext::makeCurrent() {
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI");
    if (!eglMakeCurrent(display, surface, surface, context)) return fail("eglMakeCurrent");
    current = true;
    return true;
}

OffscreenContext::~OffscreenContext() {
    if (making.joinable()) making.join();
    if (display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    eglReleaseThread();
}
