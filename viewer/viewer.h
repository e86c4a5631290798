// The viewer shell: its process-wide view state, start-up, frame and input handlers.
#pragma once

#include <GL/gl.h>

struct ViewState {
    float yawDeg = 0;
    float pitchDeg = 0;
    float zoomZ = -25.5f;
    int dragMode = 0; // 0 no drag, 1 rotating (left button), 2 zooming (right button)
    int lastX = 0;
    int lastY = 0;
    int texturingOn = 1;
    GLuint modelList = 0;
};

extern ViewState viewState;

void initRenderState();
void drawFrame();
void onReshape(int width, int height);

void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);
void onIdle();
void onKeyboard(unsigned char key, int x, int y);
