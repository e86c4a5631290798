// Model files in the exporter's text layout, written from plain records. Real is the values'
// precision: float in the tests' fixtures, as the reader keeps them; double in make_model's
// shapes, whose files hold the digits of values computed in double.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

template <typename Real> struct TextMesh {
    std::string name = "\"mesh\""; // as the line holds it, quotes and all
    int materialIndex = 0;
    std::vector<std::array<Real, 5>> vertices; // x, y, z, u, v
    std::vector<std::array<int, 3>> triangles;
    std::vector<int> joints; // the joint each vertex follows; none (-1) when empty
    // The normal section, and the normal each triangle's corners name: when empty, the one
    // normal (0, 0, 1), named by every corner.
    std::vector<std::array<Real, 3>> normals;
    std::vector<std::array<int, 3>> cornerNormals;
};

// A joint block: names, the rest place, and keys as (time, x, y, z).
template <typename Real> struct TextJoint {
    std::string name;
    std::string parent;
    std::array<Real, 3> position{0, 0, 0};
    std::array<Real, 3> angles{0, 0, 0};
    std::vector<std::array<Real, 4>> positionKeys;
    std::vector<std::array<Real, 4>> rotationKeys;
};

template <typename Real> struct TextMaterial {
    std::array<Real, 3> diffuse{Real(0.8), Real(0.8), Real(0.8)};
    std::array<Real, 3> emissive{0, 0, 0};
    std::string colourMap;
    std::string transparency = "1.000000";
    std::string name = "material";
    std::string shininess = "0.000000";
    std::array<Real, 3> specular{0, 0, 0};
    std::string alphaMap = ""; // the second map's name
};

using FixtureMesh = TextMesh<float>;
using FixtureJoint = TextJoint<float>;
using FixtureMaterial = TextMaterial<float>;

// The exporter's opening lines: the comment, the frame count and the current frame.
std::string textHeader(int frames);

// How a file lays the model out: the exporter's layout by default. Other programs and hand edits
// put blank and comment lines elsewhere, end lines in CR LF, or write longer reals.
struct TextLayout {
    std::string header = textHeader(30);
    std::string beforeMaterials = "\n";
    std::string afterMaterialCount;
    std::string betweenMaterials;
    std::string inBlocks;      // after each mesh line, first vertex line and material diffuse line
    const char* real = "%.6f"; // the vertex lines' reals
    const char* lineEnd = "\n";
    std::string trailer; // after the joints, as the comment counts some exporters end with
};

std::string modelText(const std::vector<TextMesh<float>>& meshes,
                      const std::vector<TextMaterial<float>>& materials,
                      const TextLayout& layout = {},
                      const std::vector<TextJoint<float>>& joints = {});
std::string modelText(const std::vector<TextMesh<double>>& meshes,
                      const std::vector<TextMaterial<double>>& materials,
                      const TextLayout& layout = {},
                      const std::vector<TextJoint<double>>& joints = {});

// The layouts real programs write, each of which must read exactly as the exporter's does.
std::vector<std::pair<std::string, TextLayout>> realLayouts();

// One triangle of the z = 0 plane, and a material with a colour map.
FixtureMesh triangleMesh(int materialIndex);
FixtureMaterial hullMaterial();

// A square of two triangles facing +z, side `size`, centred at (x, y, z).
FixtureMesh squareMesh(float x, float y, float z, float size, int materialIndex);
