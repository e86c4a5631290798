// Each kind of output a run makes: whether it is drawn, and the one place it is made for a model.
// A kind added to the plan is made here, and the compiler names each switch that leaves it out.
#include "steps.h"

// Pictures and clips are drawn; a glTF file and a model file need no GL context.
bool drawnOffscreen(RunKind kind) {
    switch (kind) {
    case RunKind::picture:
    case RunKind::numberedPictures:
    case RunKind::clip:
        return true;
    case RunKind::binaryGltf:
    case RunKind::jsonGltf:
    case RunKind::textModel:
    case RunKind::binaryModel:
    case RunKind::window:
    case RunKind::info:
        return false;
    }
    return false;
}

// A glTF file needs no GL and shares nothing with another model's, so a batch's may be made on
// several threads at once; a model file may write its maps beside it, where another's may go.
bool madeApart(RunKind kind) {
    switch (kind) {
    case RunKind::binaryGltf:
    case RunKind::jsonGltf:
        return true;
    case RunKind::picture:
    case RunKind::numberedPictures:
    case RunKind::clip:
    case RunKind::textModel:
    case RunKind::binaryModel:
    case RunKind::window:
    case RunKind::info:
        return false;
    }
    return false;
}

// Where each kind of output is made, for one model of the run.
bool makeModelOutput(Scene& scene, const Options& options, const RunPlan& plan, const char* model,
                     const char* path, Report& report, std::string& usage) {
    switch (plan.kind) {
    case RunKind::picture:
        return drawPicture(scene, options, plan, model, path, report, usage);
    case RunKind::numberedPictures:
        return drawClip(scene, options, plan, model, path, SinkKind::numberedPictures, report,
                        usage);
    case RunKind::clip:
        return drawClip(scene, options, plan, model, path, SinkKind::clip, report, usage);
    case RunKind::binaryGltf:
        return convertModel(options, plan, model, path, GltfForm::binary, report);
    case RunKind::jsonGltf:
        return convertModel(options, plan, model, path, GltfForm::json, report);
    case RunKind::textModel:
    case RunKind::binaryModel:
        return writeModelFile(options, plan, model, path, report);
    case RunKind::window:
    case RunKind::info:
        break;
    }
    return false;
}
