// How the view is framed on a model: on its own extent, or fitted to a picture's view.
#include "scene.h"

#include <cmath>

// The bounding sphere sits at the camera distance, so it stays inside the 45-degree view however
// the model turns about its centre; its radius is kFill of the widest sphere the view holds
// there, which leaves a margin of about 14 pixels in a 250-pixel window. A model without extent,
// or one too large or not finite, keeps the built-in lengths.
Framing frameModel(const ModelExtent& extent) {
    constexpr double kFill = 0.9, kPi = 3.14159265358979323846;
    const Vector3& c = extent.centre;
    Framing framing{{0, 0, 0}, 1};
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return framing;
    framing.centre = c;
    double widest = kCameraDistance * std::sin(kFieldOfView / 2 * kPi / 180);
    float scale = float(extent.radius / (kFill * widest));
    if (scale > 0 && std::isfinite(float(scale * kFarPlane))) framing.scale = scale;
    return framing;
}

// Every length of the view scales with the camera's distance, as a framed model's do, so the
// light stands where it stands for the sample. A view that could not be fitted, or one too large
// to draw, is framed as the window frames the model.
Framing fittedFraming(const DrawnModel& drawn) {
    float scale = float(drawn.fitted.distance / kCameraDistance);
    if (!(scale > 0) || !std::isfinite(float(scale * kFarPlane))) return frameModel(drawn.extent);
    return Framing{drawn.fitted.centre, scale};
}
