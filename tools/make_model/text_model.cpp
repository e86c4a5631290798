/*
 * Converts make_model's meshes, materials and joints into the double-precision records of the text
 * writer and saves the resulting text at a path. Each record kind has its own converter, and
 * writeTextModel runs them list by list, so the order of the input is the order in the file.
 * modelText lays the records out and save takes the finished string.
 */
#include "text_model.h"

#include "../writers/model_text.h"
#include "save.h"

namespace {

// Every corner names its own vertex's normal.
TextMesh<double> textMeshOf(const Mesh& mesh) {
    TextMesh<double> text;
    // The quotes belong to the name here because modelText writes a mesh name bare, while it
    // quotes material and joint names itself.
    text.name = "\"" + mesh.name + "\"";
    text.materialIndex = mesh.material;
    for (const Vertex& v : mesh.vertices) {
        text.vertices.push_back({v.position.x, v.position.y, v.position.z, v.u, v.v});
        text.joints.push_back(v.joint);
    }
    for (const Vec& n : smoothNormals(mesh))
        text.normals.push_back({n.x, n.y, n.z});
    text.triangles = mesh.triangles;
    // Vertex indices double as normal indices, so smoothNormals has to yield one normal per
    // vertex, in vertex order.
    text.cornerNormals = mesh.triangles;
    return text;
}

TextMaterial<double> textMaterialOf(const Material& m) {
    TextMaterial<double> text;
    text.name = m.name;
    text.diffuse = m.diffuse;
    text.emissive = m.emissive;
    text.colourMap = m.colourMap;
    return text;
}

TextJoint<double> textJointOf(const JointSpec& j) {
    return {j.name,    j.parent,       {j.position.x, j.position.y, j.position.z},
            {0, 0, 0}, j.positionKeys, j.rotationKeys};
}

// The exporter ends its files with the counts of the comments it has none of.
TextLayout exportersLayout(int frames) {
    TextLayout layout;
    // With kNoFrameLines the header is empty and the text starts at its "Meshes: " line.
    layout.header = frames == kNoFrameLines ? "" : textHeader(frames);
    layout.trailer = "GroupComments: 0\nMaterialComments: 0\nBoneComments: 0\nModelComment: 0\n";
    return layout;
}

} // namespace

void writeTextModel(const std::string& path, const std::vector<Mesh>& meshes,
                    const std::vector<Material>& materials, int frames,
                    const std::vector<JointSpec>& joints) {
    std::vector<TextMesh<double>> textMeshes;
    for (const Mesh& mesh : meshes)
        textMeshes.push_back(textMeshOf(mesh));
    std::vector<TextMaterial<double>> textMaterials;
    for (const Material& m : materials)
        textMaterials.push_back(textMaterialOf(m));
    std::vector<TextJoint<double>> textJoints;
    for (const JointSpec& j : joints)
        textJoints.push_back(textJointOf(j));
    save(path, modelText(textMeshes, textMaterials, exportersLayout(frames), textJoints));
}
