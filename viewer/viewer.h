// The viewer shell: its process-wide view state, start-up, frame and input handlers.
#pragma once

#include "../model/model.h"

#include <GL/gl.h>

// The view fitted to a model: its centre is moved to the origin, and every length of the built-in
// view (the camera distance, the near and far planes, the light's place, a pixel of zoom drag) is
// scaled by `scale`. The built-in view is scale 1 about the origin.
struct Framing {
    Vector3 centre;
    float scale;
};

struct ViewState {
    float yawDeg = 0;
    float pitchDeg = 0;
    float zoomZ = -25.5f;
    int dragMode = 0; // 0 no drag, 1 rotating (left button), 2 zooming (right button)
    int lastX = 0;
    int lastY = 0;
    int texturingOn = 1;
    GLuint modelList = 0;
    Framing framing{{0, 0, 0}, 1};
};

extern ViewState viewState;

// Without a model path, "enterprise.txt" in the built-in view; with one, that model, framed.
void initRenderState(const char* modelPath = nullptr);
Framing frameModel(const ModelExtent& extent);
void drawFrame();
void onReshape(int width, int height);

void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onIdle();
void onKeyboard(unsigned char key, int x, int y);
