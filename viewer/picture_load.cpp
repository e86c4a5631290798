// What a picture's options ask of the model's load (--no-maps: no colour map; --fit: the view
// fitted at the picture's own turn and pose), and the framing made of the fitted view.
#include "viewer.h"

#include <cmath>

namespace {

// 3 % of the side on each side of the extent.
constexpr double kFill = 1 - 2 * 0.03;

} // namespace

ModelLoad modelLoad(const char* modelPath, const Options* picture) {
    ModelLoad load{modelPath != nullptr};
    if (!picture) return load;
    load.colourMaps = !picture->noMaps;
    load.fit = picture->fit;
    float frame = picture->frame > 0 ? picture->frame : viewState.frame;
    load.view = FitView{picture->yawDeg, picture->pitchDeg,           frame, kFieldOfView,
                        kFill,           kNearPlane / kCameraDistance};
    return load;
}

// Every length of the view scales with the camera's distance, as a framed model's do, so the
// light stands where it stands for the sample. A view that could not be fitted, or one too large
// to draw, is framed as the window frames the model.
Framing fittedFraming(const DrawnModel& drawn) {
    float scale = float(drawn.fitted.distance / kCameraDistance);
    if (!(scale > 0) || !std::isfinite(float(scale * kFarPlane))) return frameModel(drawn.extent);
    return Framing{drawn.fitted.centre, scale};
}
