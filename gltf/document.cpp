// The whole file: the document's parts filled in order (materials and images, skeleton, meshes,
// animation), the scene that holds them, and the document written out.
#include "gltf_steps.h"

#include <exception>
#include <sstream>

namespace {

constexpr char kGenerator[] = "Brontavel";

tinygltf::Model makeDocument(const Model& model, const EmbeddedImages& images,
                             const std::string& name, GltfForm form, float shownFrame,
                             Report& report) {
    tinygltf::Model document;
    document.asset.version = "2.0";
    document.asset.generator = kGenerator;
    GltfMaterials materials = addMaterials(document, model, images, form == GltfForm::json);
    sayWhatGltfLeavesOut(model, report);
    int skeletonRoot = addSkeleton(document, model, name, shownFrame);
    tinygltf::Scene scene;
    scene.name = name;
    if (skeletonRoot >= 0) scene.nodes.push_back(skeletonRoot);
    for (int node : addMeshes(document, model, skeletonRoot, materials, report))
        scene.nodes.push_back(node);
    addAnimation(document, model, name);
    document.scenes.push_back(scene);
    document.defaultScene = 0;
    return document;
}

} // namespace

// A glTF buffer holds at least one byte.
bool writeGltf(const Model& model, const EmbeddedImages& images, const std::string& name,
               GltfForm form, std::vector<unsigned char>& file, Report& report, float shownFrame) {
    tinygltf::Model document =
        makeDocument(model, images, gltfName(name), form, shownFrame, report);
    if (!document.buffers.empty() && document.buffers[0].data.empty()) document.buffers.clear();
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    bool binary = form == GltfForm::binary;
    // The JSON writer throws on text it cannot write; the names are made UTF-8 beforehand, so
    // this is the last guard, and the file is then not made.
    try {
        if (!writer.WriteGltfSceneToStream(&document, out, !binary, binary)) return false;
    } catch (const std::exception&) {
        return false;
    }
    std::string bytes = out.str();
    file.assign(bytes.begin(), bytes.end());
    return true;
}
