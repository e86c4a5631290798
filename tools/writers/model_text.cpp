/*
 * Lays out meshes, materials and joints as model text, with the variations of a TextLayout worked
 * in. modelText comes in a float and a double form over one template, textOf, which joins the
 * header, meshes, materials, joints and trailer and converts the line ends last. Lists are
 * preceded by their counts, and the layout's extra pieces go between lines, never inside one.
 * realLayouts supplies layouts to try, and the small meshes and material at the end are ready
 * input.
 */
#include "model_text.h"

#include <cstdio>

namespace {

// An empty list still writes its count, "0", so the next list starts where a reader expects it.
template <typename Real> std::string keyLines(const std::vector<std::array<Real, 4>>& keys) {
    std::string text = std::to_string(keys.size()) + "\n";
    char line[256];
    for (const auto& k : keys) {
        snprintf(line, sizeof line, "%.6f %.6f %.6f %.6f\n", double(k[0]), double(k[1]),
                 double(k[2]), double(k[3]));
        text += line;
    }
    return text;
}

// Position goes before angles and position keys before rotation keys. Joints name their parent by
// text, not by index.
template <typename Real> std::string jointText(const std::vector<TextJoint<Real>>& joints) {
    std::string text = "Bones: " + std::to_string(joints.size()) + "\n";
    char line[256];
    for (const TextJoint<Real>& j : joints) {
        text += "\"" + j.name + "\"\n\"" + j.parent + "\"\n";
        snprintf(line, sizeof line, "8 %.6f %.6f %.6f %.6f %.6f %.6f\n", double(j.position[0]),
                 double(j.position[1]), double(j.position[2]), double(j.angles[0]),
                 double(j.angles[1]), double(j.angles[2]));
        text += line;
        text += keyLines(j.positionKeys) + keyLines(j.rotationKeys);
    }
    return text;
}

template <typename Real>
std::string vertexLines(const TextMesh<Real>& mesh, const TextLayout& layout) {
    std::string r = layout.real;
    // layout.real is spliced into the format five times, so it must be a conversion that takes
    // exactly one double; "%.17f" is one that realLayouts uses.
    std::string format = "0 " + r + " " + r + " " + r + " " + r + " " + r + " %d\n";
    std::string text = std::to_string(mesh.vertices.size()) + "\n";
    // Room for long reals: a float printed with %.17f takes up to 58 characters, so five of them
    // need 290, more than the 256 used elsewhere.
    char line[512];
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        // Vertices past the end of the joint list get -1, so a mesh without joints can leave the
        // list empty.
        int joint = i < mesh.joints.size() ? mesh.joints[i] : -1;
        snprintf(line, sizeof line, format.c_str(), double(v[0]), double(v[1]), double(v[2]),
                 double(v[3]), double(v[4]), joint);
        text += line;
        // The extra lines land between the first vertex and the second, in the middle of a counted
        // list; the count above leaves them out.
        if (i == 0) text += layout.inBlocks;
    }
    return text;
}

template <typename Real> std::string normalLines(const TextMesh<Real>& mesh) {
    // A mesh without normals still gets one, so that the index 0 triangleLines falls back on has a
    // normal to name.
    if (mesh.normals.empty()) return "1\n0.000000 0.000000 1.000000\n";
    std::string text = std::to_string(mesh.normals.size()) + "\n";
    char line[256];
    for (const auto& n : mesh.normals) {
        snprintf(line, sizeof line, "%.6f %.6f %.6f\n", double(n[0]), double(n[1]), double(n[2]));
        text += line;
    }
    return text;
}

template <typename Real> std::string triangleLines(const TextMesh<Real>& mesh) {
    std::string text = std::to_string(mesh.triangles.size()) + "\n";
    char line[256];
    for (size_t j = 0; j < mesh.triangles.size(); ++j) {
        const auto& t = mesh.triangles[j];
        // Triangles without corner normals of their own name normal 0 at each corner.
        std::array<int, 3> n =
            j < mesh.cornerNormals.size() ? mesh.cornerNormals[j] : std::array<int, 3>{0, 0, 0};
        snprintf(line, sizeof line, "0 %d %d %d %d %d %d 1\n", t[0], t[1], t[2], n[0], n[1], n[2]);
        text += line;
    }
    return text;
}

// The ambient colour and the alphas are fixed, whatever the material holds. Shininess and
// transparency are pasted in as text, so their spelling reaches the file unchanged.
template <typename Real>
std::string materialLines(const TextMaterial<Real>& m, const TextLayout& layout) {
    char line[256];
    std::string text = "\"" + m.name + "\"\n0.200000 0.200000 0.200000 1.000000\n";
    snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", double(m.diffuse[0]),
             double(m.diffuse[1]), double(m.diffuse[2]));
    // Puts the extra lines between the diffuse and the specular colour, inside the material's
    // block.
    text += line + layout.inBlocks;
    snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", double(m.specular[0]),
             double(m.specular[1]), double(m.specular[2]));
    text += line;
    snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", double(m.emissive[0]),
             double(m.emissive[1]), double(m.emissive[2]));
    text += line;
    return text + m.shininess + "\n" + m.transparency + "\n\"" + m.colourMap + "\"\n\"" +
           m.alphaMap + "\"\n";
}

// Expects plain "\n" in the text: a "\r\n" already there would turn into "\r\r\n" with CR LF ends.
std::string withLineEnds(const std::string& text, const char* lineEnd) {
    if (std::string(lineEnd) == "\n") return text;
    std::string ended;
    for (char c : text)
        ended += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    return ended;
}

template <typename Real>
std::string textOf(const std::vector<TextMesh<Real>>& meshes,
                   const std::vector<TextMaterial<Real>>& materials, const TextLayout& layout,
                   const std::vector<TextJoint<Real>>& joints) {
    std::string text = layout.header + "Meshes: " + std::to_string(meshes.size()) + "\n";
    for (const TextMesh<Real>& mesh : meshes) {
        text += mesh.name + " 0 " + std::to_string(mesh.materialIndex) + "\n" + layout.inBlocks;
        text += vertexLines(mesh, layout) + normalLines(mesh) + triangleLines(mesh);
    }
    text += layout.beforeMaterials + "Materials: " + std::to_string(materials.size()) + "\n" +
            layout.afterMaterialCount;
    // The separator goes before each material but the first, so a single material has none.
    for (size_t i = 0; i < materials.size(); ++i)
        text += (i > 0 ? layout.betweenMaterials : "") + materialLines(materials[i], layout);
    text += "\n" + jointText(joints) + layout.trailer;
    // Converting the joined text also covers the newlines that came from the header, trailer and
    // other layout pieces.
    return withLineEnds(text, layout.lineEnd);
}

} // namespace

std::string textHeader(int frames) {
    return "// MilkShape 3D ASCII\n\nFrames: " + std::to_string(frames) + "\nFrame: 1\n\n";
}

// The template is local to this file, so these two overloads are the way in, and they fix Real to
// float or double.
std::string modelText(const std::vector<TextMesh<float>>& meshes,
                      const std::vector<TextMaterial<float>>& materials, const TextLayout& layout,
                      const std::vector<TextJoint<float>>& joints) {
    return textOf(meshes, materials, layout, joints);
}

std::string modelText(const std::vector<TextMesh<double>>& meshes,
                      const std::vector<TextMaterial<double>>& materials, const TextLayout& layout,
                      const std::vector<TextJoint<double>>& joints) {
    return textOf(meshes, materials, layout, joints);
}

// Pairs a description with a layout. Entry 0 keeps the defaults, and the others change just the
// fields they are about.
std::vector<std::pair<std::string, TextLayout>> realLayouts() {
    const std::string comments = "// converted\n// by a tool\n// from an OBJ\n";
    // The entries are filled by index, so this size has to grow with any layout added below.
    std::vector<std::pair<std::string, TextLayout>> layouts(7);
    layouts[0].first = "the exporter's";
    layouts[1] = {"a converter's: three comment lines, no blank lines", {}};
    layouts[1].second.header = comments + "Frames: 1\nFrame: 1\n";
    layouts[1].second.beforeMaterials = "";
    layouts[2] = {"an add-on's: three comment lines, a blank after Frame:", {}};
    layouts[2].second.header = comments + "Frames: 1\nFrame: 1\n\n";
    layouts[3] = {"hand edits: blanks after the material count and between materials", {}};
    layouts[3].second.afterMaterialCount = "\n";
    layouts[3].second.betweenMaterials = "\n \t\n";
    layouts[4] = {"comment lines inside mesh and material blocks", {}};
    // The last of these lines holds just a vertical tab and a form feed, so a reader has to count
    // both as blank space.
    layouts[4].second.inBlocks = "// a note\n  \t// an indented one\n\v\f\n";
    layouts[5] = {"CR LF line ends", {}};
    layouts[5].second.lineEnd = "\r\n";
    layouts[6] = {"vertex lines of 17-digit reals", {}};
    // Only vertex lines use this; normals, colours and keys stay at six decimals.
    layouts[6].second.real = "%.17f";
    return layouts;
}

// A right triangle in the plane z = 0, wound so that its face points to +z. It sets no normals or
// joints, which leaves the writer's fallbacks to fill them in.
FixtureMesh triangleMesh(int materialIndex) {
    FixtureMesh mesh;
    mesh.materialIndex = materialIndex;
    mesh.vertices = {{0, 0, 0, 0.25f, 0.5f}, {1, 0, 0, 0.75f, 0.5f}, {0, 1, 0, 0.25f, 1}};
    mesh.triangles = {{0, 1, 2}};
    return mesh;
}

FixtureMaterial hullMaterial() {
    return {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, "hull.tga"};
}

// x, y and z are the centre: size 2 at the origin spans -1 to 1 in x and y. The two triangles
// share the diagonal from corner 0 to corner 2 and, for a positive size, both face +z.
FixtureMesh squareMesh(float x, float y, float z, float size, int materialIndex) {
    float h = size / 2;
    FixtureMesh mesh;
    mesh.materialIndex = materialIndex;
    mesh.vertices = {{x - h, y - h, z, 0, 0},
                     {x + h, y - h, z, 1, 0},
                     {x + h, y + h, z, 1, 1},
                     {x - h, y + h, z, 0, 1}};
    mesh.triangles = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}
