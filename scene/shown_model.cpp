// The model a scene shows: read, framed and made into GL objects, and released again.
#include "scene.h"

namespace {

// 3 % of the side on each side of the extent.
constexpr double kFittedFill = 1 - 2 * 0.03;

// A model handed over is read whole and framed; with fit, the view is fitted at the start
// view's own turn and pose, or to every picture of the clip asked for.
ModelLoad loadFor(const ShowRequest& request) {
    ModelLoad load = request.builtIn ? builtInLoad() : wholeLoad();
    load.colourMaps = request.colourMaps;
    load.read.framesPerSecond = request.framesPerSecond;
    load.fit = request.fit;
    const StartView& view = request.view;
    float frame = view.frame > 0 ? view.frame : Playback{}.frame;
    load.view = FitView{.yawDeg = view.yawDeg,
                        .pitchDeg = view.pitchDeg,
                        .frame = frame,
                        .fieldOfViewDeg = kFieldOfView,
                        .fill = kFittedFill,
                        .nearShare = kNearPlane / kCameraDistance};
    load.span = request.fitSpan;
    load.recordLater = request.recordLater;
    load.beforeGl = request.beforeGl;
    return load;
}

// A model handed over is framed on its own, or fitted to a picture's view when it asks for that:
// its centre and scale, and the camera distance with them. The built-in one keeps the built-in
// view, unless it too is fitted.
void frameShown(Scene& scene, const ShowRequest& request) {
    Camera& camera = scene.camera;
    camera.framing = Camera{}.framing;
    if (request.fit)
        camera.framing = fittedFraming(scene.model);
    else if (!request.builtIn)
        camera.framing = frameModel(scene.model.extent);
    camera.zoomZ = Camera{}.zoomZ * camera.framing.scale;
}

} // namespace

LoadStatus showModel(Scene& scene, const ShowRequest& request, Report& report) {
    releaseShownModel(scene);
    scene.playback = Playback{};
    LoadStatus status = buildModelList(scene.model, request.path, loadFor(request), report);
    if (status == LoadStatus::loaded) frameShown(scene, request);
    return status;
}

void releaseShownModel(Scene& scene) {
    releaseDrawnModel(scene.model);
}

void recordShownLists(Scene& scene) {
    recordHeldMeshes(scene.model);
}
