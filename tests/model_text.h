// Model files in the exporter's layout, written by the tests.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct FixtureMesh {
    std::string name = "\"mesh\"";
    int materialIndex = 0;
    std::vector<std::array<float, 5>> vertices; // x, y, z, u, v
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> joints; // the joint each vertex follows; none (-1) when empty
    // The normal section, and the normal each triangle's corners name: when empty, the one
    // normal (0, 0, 1), named by every corner.
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<int, 3>> cornerNormals;
};

// A joint block: names, the rest place, and keys as (time, x, y, z).
struct FixtureJoint {
    std::string name;
    std::string parent;
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 3> angles{0, 0, 0};
    std::vector<std::array<float, 4>> positionKeys;
    std::vector<std::array<float, 4>> rotationKeys;
};

inline std::string jointText(const std::vector<FixtureJoint>& joints) {
    std::string text = "Bones: " + std::to_string(joints.size()) + "\n";
    char line[256];
    auto keys = [&](const std::vector<std::array<float, 4>>& list) {
        text += std::to_string(list.size()) + "\n";
        for (const auto& k : list) {
            snprintf(line, sizeof line, "%.6f %.6f %.6f %.6f\n", k[0], k[1], k[2], k[3]);
            text += line;
        }
    };
    for (const FixtureJoint& j : joints) {
        text += "\"" + j.name + "\"\n\"" + j.parent + "\"\n";
        snprintf(line, sizeof line, "8 %.6f %.6f %.6f %.6f %.6f %.6f\n", j.position[0],
                 j.position[1], j.position[2], j.angles[0], j.angles[1], j.angles[2]);
        text += line;
        keys(j.positionKeys);
        keys(j.rotationKeys);
    }
    return text;
}

struct FixtureMaterial {
    std::array<float, 3> diffuse{0.8f, 0.8f, 0.8f};
    std::array<float, 3> emissive{0, 0, 0};
    std::string colourMap;
    std::string transparency = "1.000000";
};

// How a file lays the model out: the exporter's layout by default. Other programs and hand edits
// put blank and comment lines elsewhere, end lines in CR LF, or write longer reals.
struct TextLayout {
    std::string header = "// MilkShape 3D ASCII\n\nFrames: 30\nFrame: 1\n\n";
    std::string beforeMaterials = "\n";
    std::string afterMaterialCount;
    std::string betweenMaterials;
    std::string inBlocks;      // after each mesh line, first vertex line and material diffuse line
    const char* real = "%.6f"; // the vertex lines' reals
    const char* lineEnd = "\n";
};

inline std::string modelText(const std::vector<FixtureMesh>& meshes,
                             const std::vector<FixtureMaterial>& materials,
                             const TextLayout& layout = {},
                             const std::vector<FixtureJoint>& joints = {}) {
    std::string text = layout.header;
    char line[512];
    std::string r = layout.real;
    std::string vertexFormat = "0 " + r + " " + r + " " + r + " " + r + " " + r + " %d\n";
    text += "Meshes: " + std::to_string(meshes.size()) + "\n";
    for (const FixtureMesh& mesh : meshes) {
        text += mesh.name + " 0 " + std::to_string(mesh.materialIndex) + "\n" + layout.inBlocks;
        text += std::to_string(mesh.vertices.size()) + "\n";
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const auto& v = mesh.vertices[i];
            int joint = i < mesh.joints.size() ? mesh.joints[i] : -1;
            snprintf(line, sizeof line, vertexFormat.c_str(), v[0], v[1], v[2], v[3], v[4], joint);
            text += line;
            if (i == 0) text += layout.inBlocks;
        }
        if (mesh.normals.empty()) text += "1\n0.000000 0.000000 1.000000\n";
        if (!mesh.normals.empty()) text += std::to_string(mesh.normals.size()) + "\n";
        for (const auto& n : mesh.normals) {
            snprintf(line, sizeof line, "%.6f %.6f %.6f\n", n[0], n[1], n[2]);
            text += line;
        }
        text += std::to_string(mesh.triangles.size()) + "\n";
        for (size_t j = 0; j < mesh.triangles.size(); ++j) {
            const auto& t = mesh.triangles[j];
            std::array<int, 3> n =
                j < mesh.cornerNormals.size() ? mesh.cornerNormals[j] : std::array<int, 3>{0, 0, 0};
            snprintf(line, sizeof line, "0 %d %d %d %d %d %d 1\n", t[0], t[1], t[2], n[0], n[1],
                     n[2]);
            text += line;
        }
    }
    text += layout.beforeMaterials + "Materials: " + std::to_string(materials.size()) + "\n" +
            layout.afterMaterialCount;
    for (size_t i = 0; i < materials.size(); ++i) {
        const FixtureMaterial& m = materials[i];
        if (i > 0) text += layout.betweenMaterials;
        text += "\"material\"\n0.200000 0.200000 0.200000 1.000000\n";
        snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", m.diffuse[0], m.diffuse[1],
                 m.diffuse[2]);
        text += line + layout.inBlocks;
        text += "0.000000 0.000000 0.000000 1.000000\n";
        snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", m.emissive[0], m.emissive[1],
                 m.emissive[2]);
        text += line;
        text += "0.000000\n" + m.transparency + "\n\"" + m.colourMap + "\"\n\"\"\n";
    }
    text += "\n" + jointText(joints);
    std::string ended;
    for (char c : text)
        ended += c == '\n' ? std::string(layout.lineEnd) : std::string(1, c);
    return ended;
}

// The layouts real programs write, each of which must read exactly as the exporter's does.
inline std::vector<std::pair<std::string, TextLayout>> realLayouts() {
    const std::string comments = "// converted\n// by a tool\n// from an OBJ\n";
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
    layouts[4].second.inBlocks = "// a note\n  \t// an indented one\n\v\f\n";
    layouts[5] = {"CR LF line ends", {}};
    layouts[5].second.lineEnd = "\r\n";
    layouts[6] = {"vertex lines of 17-digit reals", {}};
    layouts[6].second.real = "%.17f";
    return layouts;
}

// One triangle of the z = 0 plane, and a material with a colour map.
inline FixtureMesh triangleMesh(int materialIndex) {
    FixtureMesh mesh;
    mesh.materialIndex = materialIndex;
    mesh.vertices = {{0, 0, 0, 0.25f, 0.5f}, {1, 0, 0, 0.75f, 0.5f}, {0, 1, 0, 0.25f, 1}};
    mesh.triangles = {{0, 1, 2}};
    return mesh;
}

inline FixtureMaterial hullMaterial() {
    return {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, "hull.tga"};
}

// A square of two triangles facing +z, side `size`, centred at (x, y, z).
inline FixtureMesh squareMesh(float x, float y, float z, float size, int materialIndex) {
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
