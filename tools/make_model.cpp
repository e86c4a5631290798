// Writes models in the MilkShape 3D ASCII layout, with their TGA colour maps:
//   make_model starship DIR [TRIANGLES]  the bundled sample, a small starship of 6056 triangles;
//                                        given a count, the same ship tessellated to about that
//   make_model pillar DIR                a tall textured cylinder that looks the same as it
//                                        spins, for tests that compare pictures
//   make_model bar DIR                   the pillar lying along x on a joint at its middle that
//                                        turns it about z by 90 degrees from frame 1 to 11 and
//                                        by 90 more to frame 21, for tests of the animation
//   make_model bob DIR                   the pillar on a joint that lifts it 6 units from frame 1
//                                        to 30: it moves as it plays but not as it spins
//   make_model floor DIR                 a flat square floor facing up, which draws nothing seen
//                                        side-on, in a file that opens with its meshes (floor.txt)
//   make_model posed DIR                 the bar on a joint with one key, at frame 1, that stands
//                                        it upright, in a file that opens with its meshes
//                                        (posed.txt), as files whose dances are kept elsewhere
//   make_model skinned DIR TRIANGLES     the starship at about TRIANGLES on a chain of 20 joints
//                                        that bend it over 30 frames, skinned.txt, for measuring
//                                        the posed frame
//   make_model textures DIR SIDE         the sample's two maps at SIDE x SIDE pixels
//   make_model obj DIR TRIANGLES         the starship as Wavefront OBJ, starship.obj, for
//                                        measuring other viewers on the same mesh
//   make_model binary KIND DIR [TRIANGLES]
//                                        the starship, pillar or bar in the modeller's binary
//                                        format, KIND.ms3d, with its colour maps and its text
//                                        twin KIND-twin.txt (the same records in text); every
//                                        value is the one the text file holds, so both draw as
//                                        the text model does
#include "writers/model_binary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec unit(Vec a) {
    double length = std::sqrt(dot(a, a));
    return length > 0 ? (1 / length) * a : a;
}

struct Vertex {
    Vec position;
    double u, v;
    int joint = -1;
};

struct Mesh {
    std::string name;
    int material;
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

struct Material {
    std::string name;
    std::array<double, 3> diffuse, emissive;
    std::string colourMap;
};

// A surface of revolution: profile points (radius, distance along the axis) from one end to the
// other, turned about the axis through origin. The shapes are convex, so each triangle is wound
// counter-clockwise as seen from outside by facing it away from a point inside; the slivers at a
// pole, where a ring shrinks to a point, are left out.
Mesh lathe(const std::string& name, int material, Vec origin, Vec axis,
           const std::vector<std::array<double, 2>>& profile, int segments) {
    axis = unit(axis);
    Vec side = unit(cross(axis, std::fabs(axis.y) < 0.9 ? Vec{0, 1, 0} : Vec{1, 0, 0}));
    Vec up = cross(axis, side);
    Mesh mesh{name, material, {}, {}};
    for (size_t k = 0; k < profile.size(); ++k)
        for (int s = 0; s <= segments; ++s) {
            double angle = 2 * M_PI * s / segments;
            Vec radial = std::cos(angle) * side + std::sin(angle) * up;
            Vec p = origin + profile[k][1] * axis + profile[k][0] * radial;
            mesh.vertices.push_back(
                {p, double(s) / segments, double(k) / (profile.size() - 1), -1});
        }
    double middle = 0;
    for (const auto& point : profile)
        middle += point[1] / profile.size();
    Vec inside = origin + middle * axis;
    auto at = [&](size_t k, int s) { return int(k * (segments + 1) + s); };
    auto add = [&](int a, int b, int c) {
        Vec pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
            pc = mesh.vertices[c].position;
        Vec n = cross(pb - pa, pc - pa);
        if (dot(n, n) < 1e-12) return;
        if (dot(n, (1.0 / 3) * (pa + pb + pc) - inside) < 0) std::swap(b, c);
        mesh.triangles.push_back({a, b, c});
    };
    for (size_t k = 0; k + 1 < profile.size(); ++k)
        for (int s = 0; s < segments; ++s) {
            add(at(k, s), at(k, s + 1), at(k + 1, s + 1));
            add(at(k, s), at(k + 1, s + 1), at(k + 1, s));
        }
    return mesh;
}

// Rounded at both ends: radius follows a superellipse along the length.
std::vector<std::array<double, 2>> capsule(double radius, double length, int rings, double bulge) {
    std::vector<std::array<double, 2>> profile;
    for (int k = 0; k <= rings; ++k) {
        double t = -1 + 2.0 * k / rings;
        double r = radius * std::pow(std::max(0.0, 1 - std::pow(std::fabs(t), bulge)), 1 / bulge);
        profile.push_back({r, 0.5 * length * t});
    }
    return profile;
}

// A lens: domed on top, flatter underneath.
std::vector<std::array<double, 2>> saucerProfile(double radius, int rings) {
    std::vector<std::array<double, 2>> profile;
    for (int k = 0; k <= rings; ++k) {
        double r = radius * std::sin(M_PI / 2 * k / rings);
        profile.push_back({r, 1.2 * std::pow(1 - std::pow(r / radius, 2), 0.6) + 0.05});
    }
    for (int k = rings - 1; k >= 0; --k) {
        double r = radius * std::sin(M_PI / 2 * k / rings);
        profile.push_back({r, -0.55 * std::pow(1 - std::pow(r / radius, 2), 0.7)});
    }
    return profile;
}

std::vector<std::array<double, 2>> disc(double radius, double thickness) {
    return {{0, thickness}, {radius, thickness}, {radius, 0}, {0, 0}};
}

constexpr int kSampleTriangles = 6056;

// Rings and segments grow with the square root of the triangle count asked for.
std::vector<Mesh> starship(int triangles) {
    double scale = std::sqrt(double(triangles) / kSampleTriangles);
    auto d = [scale](int count) { return std::max(3, int(std::lround(count * scale))); };
    Vec saucerCentre{0, 2.0, 3.0}, hullCentre{0, -1.6, -3.5};
    std::vector<Mesh> meshes;
    meshes.push_back(lathe("saucer", 0, saucerCentre, {0, 1, 0}, saucerProfile(5.5, d(12)), d(48)));
    meshes.push_back(lathe("neck", 0, {0, -1.0, -1.4}, unit(saucerCentre - Vec{0, -1.0, -1.4}),
                           capsule(0.5, 5.6, d(8), 4), d(16)));
    meshes.push_back(lathe("hull", 0, hullCentre, {0, 0, 1}, capsule(1.4, 9.5, d(20), 2.2), d(32)));
    meshes.push_back(
        lathe("dish", 2, hullCentre + Vec{0, 0, 4.6}, {0, 0, 1}, disc(0.7, 0.25), d(24)));
    for (int sign : {-1, 1}) {
        std::string side = sign < 0 ? "port" : "starboard";
        Vec nacelle{3.6 * sign, 2.2, -6.0};
        Vec root = hullCentre + Vec{0.5 * sign, 0.6, -1.5};
        meshes.push_back(
            lathe("nacelle " + side, 1, nacelle, {0, 0, 1}, capsule(0.6, 9.0, d(18), 3), d(24)));
        meshes.push_back(lathe("intake " + side, 2, nacelle + Vec{0, 0, 4.35}, {0, 0, 1},
                               capsule(0.5, 0.5, d(6), 2), d(24)));
        Vec top = nacelle + Vec{0, 0, 0.5};
        meshes.push_back(lathe("pylon " + side, 0, 0.5 * (root + top), unit(top - root),
                               capsule(0.22, std::sqrt(dot(top - root, top - root)), d(6), 6),
                               d(10)));
    }
    // The ship turns about its own middle.
    for (Mesh& mesh : meshes)
        for (Vertex& v : mesh.vertices)
            v.position = v.position + Vec{0, 0, 1.0};
    return meshes;
}

const std::vector<Material> kStarshipMaterials = {
    {"hull", {0.80, 0.80, 0.82}, {0.05, 0.05, 0.06}, "hull.tga"},
    {"nacelle", {0.55, 0.60, 0.75}, {0.02, 0.04, 0.10}, "nacelle.tga"},
    {"glow", {1.00, 0.55, 0.35}, {0.70, 0.30, 0.15}, "nacelle.tga"},
};

std::vector<Mesh> pillar() {
    return {lathe("pillar", 0, {0, 0, 0}, {0, 1, 0}, {{0, 6}, {1.5, 6}, {1.5, -6}, {0, -6}}, 64)};
}

// The lit colour saturates to white under emission 1, so the picture shows the map's own colours.
const std::vector<Material> kPillarMaterials = {
    {"pillar", {1, 1, 1}, {1, 1, 1}, "pillar.tga"},
};

// Smooth normals for the exporter's normal section (the viewer computes its own).
std::vector<Vec> smoothNormals(const Mesh& mesh) {
    std::vector<Vec> normals(mesh.vertices.size(), Vec{0, 0, 0});
    for (const auto& t : mesh.triangles) {
        Vec n = cross(mesh.vertices[t[1]].position - mesh.vertices[t[0]].position,
                      mesh.vertices[t[2]].position - mesh.vertices[t[0]].position);
        for (int c : t)
            normals[c] = normals[c] + n;
    }
    for (Vec& n : normals)
        n = unit(n);
    return normals;
}

// The turning bar: one joint at the origin, with rotation keys about z, and 21 frames.
std::vector<Mesh> bar() {
    Mesh mesh = lathe("bar", 0, {0, 0, 0}, {1, 0, 0}, {{0, 6}, {1.5, 6}, {1.5, -6}, {0, -6}}, 64);
    for (Vertex& v : mesh.vertices)
        v.joint = 0;
    return {mesh};
}

// The starship on a chain of joints along its length, each bending the ship behind it a little
// about y and back over 30 frames: every vertex follows the joint of its slice of the length.
constexpr int kSkinJoints = 20;
std::vector<Mesh> skinnedStarship(int triangles, double& front, double& length) {
    std::vector<Mesh> meshes = starship(triangles);
    double low = 1e9, high = -1e9;
    for (const Mesh& mesh : meshes)
        for (const Vertex& v : mesh.vertices) {
            low = std::min(low, v.position.z);
            high = std::max(high, v.position.z);
        }
    front = low;
    length = high - low;
    for (Mesh& mesh : meshes)
        for (Vertex& v : mesh.vertices)
            v.joint = std::min(kSkinJoints - 1, int((v.position.z - low) / length * kSkinJoints));
    return meshes;
}

// A joint of the models that move: its rest place (its angles are all 0) and its keys as (frame,
// x, y, z).
struct JointSpec {
    std::string name, parent;
    Vec position;
    std::vector<std::array<double, 4>> positionKeys, rotationKeys;
};

std::vector<JointSpec> skinJoints(double front, double length) {
    std::vector<JointSpec> joints;
    for (int j = 0; j < kSkinJoints; ++j) {
        std::string parent = j == 0 ? "" : "joint" + std::to_string(j - 1);
        double step = j == 0 ? front : length / kSkinJoints;
        joints.push_back({"joint" + std::to_string(j),
                          parent,
                          {0, 0, step},
                          {},
                          {{1, 0, 0, 0}, {15, 0, 0.03 * (j % 2 ? 1 : -1), 0}, {30, 0, 0, 0}}});
    }
    return joints;
}
constexpr int kBarFrames = 21;
const std::vector<JointSpec> kPosedJoints = {{"pivot", "", {0, 0, 0}, {}, {{1, 0, 0, 1.570796}}}};

// A square of side 12 in the xz plane, wound to face up; v runs along z, so the pillar's map shows
// red on one half and green on the other.
std::vector<Mesh> floorMesh() {
    Mesh mesh{"floor", 0, {}, {{0, 1, 2}, {0, 2, 3}}};
    for (auto [x, z] : {std::array<double, 2>{-6, 6}, {6, 6}, {6, -6}, {-6, -6}})
        mesh.vertices.push_back({{x, 0, z}, (x + 6) / 12, (z + 6) / 12, -1});
    return {mesh};
}
std::vector<Mesh> bob() {
    std::vector<Mesh> meshes = pillar();
    for (Vertex& v : meshes[0].vertices)
        v.joint = 0;
    return meshes;
}
const std::vector<JointSpec> kBobJoints = {
    {"lift", "", {0, 0, 0}, {{1, 0, 0, 0}, {30, 0, 6, 0}}, {}}};
const std::vector<JointSpec> kBarJoints = {
    {"pivot", "", {0, 0, 0}, {}, {{1, 0, 0, 0}, {11, 0, 0, 1.570796}, {21, 0, 0, 3.141593}}}};

std::string jointText(const std::vector<JointSpec>& joints) {
    std::string text = "Bones: " + std::to_string(joints.size()) + "\n";
    char line[256];
    auto keys = [&](const std::vector<std::array<double, 4>>& list) {
        text += std::to_string(list.size()) + "\n";
        for (const auto& k : list) {
            snprintf(line, sizeof line, "%.6f %.6f %.6f %.6f\n", k[0], k[1], k[2], k[3]);
            text += line;
        }
    };
    for (const JointSpec& j : joints) {
        snprintf(line, sizeof line, "\"%s\"\n\"%s\"\n8 %.6f %.6f %.6f 0.000000 0.000000 0.000000\n",
                 j.name.c_str(), j.parent.c_str(), j.position.x, j.position.y, j.position.z);
        text += line;
        keys(j.positionKeys);
        keys(j.rotationKeys);
    }
    return text;
}

// With kNoFrameLines for its frames the file opens with its mesh count, as some programs write it.
constexpr int kNoFrameLines = -1;
void writeModel(const std::string& path, const std::vector<Mesh>& meshes,
                const std::vector<Material>& materials, int frames = 30,
                const std::vector<JointSpec>& joints = {}) {
    FILE* out = fopen(path.c_str(), "w");
    if (!out) {
        perror(path.c_str());
        exit(1);
    }
    if (frames != kNoFrameLines)
        fprintf(out, "// MilkShape 3D ASCII\n\nFrames: %d\nFrame: 1\n\n", frames);
    fprintf(out, "Meshes: %zu\n", meshes.size());
    for (const Mesh& mesh : meshes) {
        fprintf(out, "\"%s\" 0 %d\n%zu\n", mesh.name.c_str(), mesh.material, mesh.vertices.size());
        for (const Vertex& v : mesh.vertices)
            fprintf(out, "0 %.6f %.6f %.6f %.6f %.6f %d\n", v.position.x, v.position.y,
                    v.position.z, v.u, v.v, v.joint);
        std::vector<Vec> normals = smoothNormals(mesh);
        fprintf(out, "%zu\n", normals.size());
        for (const Vec& n : normals)
            fprintf(out, "%.6f %.6f %.6f\n", n.x, n.y, n.z);
        fprintf(out, "%zu\n", mesh.triangles.size());
        for (const auto& t : mesh.triangles)
            fprintf(out, "0 %d %d %d %d %d %d 1\n", t[0], t[1], t[2], t[0], t[1], t[2]);
    }
    fprintf(out, "\nMaterials: %zu\n", materials.size());
    for (const Material& m : materials) {
        const auto& d = m.diffuse;
        const auto& e = m.emissive;
        fprintf(out, "\"%s\"\n", m.name.c_str());
        fprintf(out, "0.200000 0.200000 0.200000 1.000000\n");
        fprintf(out, "%.6f %.6f %.6f 1.000000\n", d[0], d[1], d[2]);
        fprintf(out, "0.000000 0.000000 0.000000 1.000000\n");
        fprintf(out, "%.6f %.6f %.6f 1.000000\n", e[0], e[1], e[2]);
        fprintf(out, "0.000000\n1.000000\n\"%s\"\n\"\"\n", m.colourMap.c_str());
    }
    fprintf(out, "\n%sGroupComments: 0\nMaterialComments: 0\nBoneComments: 0\nModelComment: 0\n",
            jointText(joints).c_str());
    fclose(out);
}

// The same meshes as OBJ: positions, texture coordinates and normals indexed alike.
void writeObj(const std::string& path, const std::vector<Mesh>& meshes) {
    FILE* out = fopen(path.c_str(), "w");
    if (!out) {
        perror(path.c_str());
        exit(1);
    }
    size_t base = 1;
    for (const Mesh& mesh : meshes) {
        fprintf(out, "o %s\n", mesh.name.c_str());
        for (const Vertex& v : mesh.vertices)
            fprintf(out, "v %.6f %.6f %.6f\nvt %.6f %.6f\n", v.position.x, v.position.y,
                    v.position.z, v.u, v.v);
        for (const Vec& n : smoothNormals(mesh))
            fprintf(out, "vn %.6f %.6f %.6f\n", n.x, n.y, n.z);
        for (const auto& t : mesh.triangles) {
            size_t a = base + t[0], b = base + t[1], c = base + t[2];
            fprintf(out, "f %zu/%zu/%zu %zu/%zu/%zu %zu/%zu/%zu\n", a, a, a, b, b, b, c, c, c);
        }
        base += mesh.vertices.size();
    }
    fclose(out);
}

// A value as the text file holds it, so that the binary file's floats are the text's own.
float asText(double value) {
    char text[64];
    snprintf(text, sizeof text, "%.6f", value);
    return strtof(text, nullptr);
}

BinaryVertex3 asText(Vec v) {
    return {asText(v.x), asText(v.y), asText(v.z)};
}

// The seconds that the reader, at `rate` frames a second, makes the text file's frame again, bit
// for bit (frame / rate alone may come back an ulp away).
float secondsOf(double frame, float rate) {
    float target = asText(frame), seconds = target / rate;
    while (seconds * rate < target)
        seconds = std::nextafter(seconds, INFINITY);
    while (seconds * rate > target)
        seconds = std::nextafter(seconds, -INFINITY);
    return seconds;
}

// The binary format counts its vertices and triangles in 16 bits.
constexpr size_t kBinaryLimit = 65535;

// The model as the binary format holds it: every mesh a group of its own triangles, each corner
// with the normal and texture coordinates the text file gives its vertex, keys at 24 frames a
// second, and the optional sections the modeller writes.
BinaryFixture binaryModel(const std::vector<Mesh>& meshes, const std::vector<Material>& materials,
                          int frames = 30, const std::vector<JointSpec>& joints = {}) {
    constexpr float kRate = 24;
    BinaryFixture model;
    model.framesPerSecond = kRate;
    model.frames = frames;
    for (const Mesh& mesh : meshes) {
        int base = int(model.vertices.size());
        for (const Vertex& v : mesh.vertices)
            model.vertices.push_back({asText(v.position), v.joint});
        std::vector<Vec> normals = smoothNormals(mesh);
        BinaryFixtureGroup group{mesh.name, {}, mesh.material};
        for (const auto& t : mesh.triangles) {
            BinaryFixtureTriangle triangle{};
            for (size_t c = 0; c < 3; ++c) {
                const Vertex& v = mesh.vertices[size_t(t[c])];
                triangle.vertices[c] = base + t[c];
                triangle.normals[c] = asText(normals[size_t(t[c])]);
                triangle.s[c] = asText(v.u);
                triangle.t[c] = asText(v.v);
            }
            group.triangles.push_back(int(model.triangles.size()));
            model.triangles.push_back(triangle);
        }
        model.groups.push_back(group);
    }
    if (model.vertices.size() > kBinaryLimit || model.triangles.size() > kBinaryLimit) {
        fprintf(stderr,
                "make_model: %zu vertices and %zu triangles, more than a binary file holds\n",
                model.vertices.size(), model.triangles.size());
        exit(1);
    }
    for (const Material& m : materials) {
        BinaryFixtureMaterial material;
        material.name = m.name;
        material.diffuse = {asText(m.diffuse[0]), asText(m.diffuse[1]), asText(m.diffuse[2]), 1};
        material.emissive = {asText(m.emissive[0]), asText(m.emissive[1]), asText(m.emissive[2]),
                             1};
        material.colourMap = m.colourMap;
        model.materials.push_back(material);
    }
    auto keys = [&](const std::vector<std::array<double, 4>>& list) {
        std::vector<std::array<float, 4>> out;
        for (const auto& k : list)
            out.push_back({secondsOf(k[0], kRate), asText(k[1]), asText(k[2]), asText(k[3])});
        return out;
    };
    for (const JointSpec& j : joints)
        model.joints.push_back({j.name,
                                j.parent,
                                {0, 0, 0},
                                asText(j.position),
                                keys(j.rotationKeys),
                                keys(j.positionKeys)});
    model.extras = binaryExtras(model);
    return model;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    FILE* out = fopen(path.c_str(), "wb");
    if (!out || fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        perror(path.c_str());
        exit(1);
    }
    fclose(out);
}

void writeBinaryModel(const std::string& dir, const std::string& kind, const BinaryFixture& model) {
    writeBytes(dir + kind + ".ms3d", binaryFile(model));
    writeBytes(dir + kind + "-twin.txt", textTwin(model));
}

using Rgba = std::array<unsigned char, 4>;
using Picture = std::function<Rgba(int x, int y)>;

void putPixel(std::string& bytes, const Rgba& p, int bytesPerPixel) {
    bytes += char(p[2]);
    bytes += char(p[1]);
    bytes += char(p[0]);
    if (bytesPerPixel == 4) bytes += char(p[3]);
}

// Run-length packets per row: a run of two or more equal pixels becomes a run packet, anything
// else gathers into raw packets of up to 128 pixels.
std::string encodeRow(const std::vector<Rgba>& row, int bytesPerPixel) {
    std::string bytes;
    size_t x = 0;
    while (x < row.size()) {
        size_t run = 1;
        while (x + run < row.size() && run < 128 && row[x + run] == row[x])
            ++run;
        if (run >= 2) {
            bytes += char(0x80 | (run - 1));
            putPixel(bytes, row[x], bytesPerPixel);
            x += run;
            continue;
        }
        size_t raw = 1;
        while (x + raw < row.size() && raw < 128 &&
               !(x + raw + 1 < row.size() && row[x + raw + 1] == row[x + raw]))
            ++raw;
        bytes += char(raw - 1);
        for (size_t i = 0; i < raw; ++i)
            putPixel(bytes, row[x + i], bytesPerPixel);
        x += raw;
    }
    return bytes;
}

void writeTga(const std::string& path, int width, int height, int bitsPerPixel, bool runLength,
              const Picture& picture) {
    int bytesPerPixel = bitsPerPixel / 8;
    std::string bytes(18, '\0');
    bytes[2] = char(runLength ? 10 : 2);
    bytes[12] = char(width & 0xFF);
    bytes[13] = char(width >> 8);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char(height >> 8);
    bytes[16] = char(bitsPerPixel);
    bytes[17] = char(bytesPerPixel == 4 ? 8 : 0);
    for (int y = 0; y < height; ++y) {
        std::vector<Rgba> row;
        for (int x = 0; x < width; ++x)
            row.push_back(picture(x, y));
        if (runLength) {
            bytes += encodeRow(row, bytesPerPixel);
        } else {
            for (const Rgba& p : row)
                putPixel(bytes, p, bytesPerPixel);
        }
    }
    FILE* out = fopen(path.c_str(), "wb");
    if (!out || fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        perror(path.c_str());
        exit(1);
    }
    fclose(out);
}

// Light grey plating with darker panel seams and two bands of lit windows.
Rgba hullPicture(int x, int y) {
    bool seam = x % 16 == 0 || y % 16 == 0;
    bool window = (y % 32 == 8 || y % 32 == 9) && x % 4 < 2;
    if (window) return {255, 236, 170, 255};
    if (seam) return {120, 124, 132, 255};
    unsigned char shade = (unsigned char)(196 + ((x / 16 + y / 16) % 2) * 14);
    return {shade, shade, (unsigned char)(shade + 6), 255};
}

// Glowing bands across the length and seams along it: long runs of equal pixels between short
// stretches of changing ones, so the run-length file holds both kinds of packet.
Rgba nacellePicture(int x, int y) {
    if (y % 16 < 3) return {140, 200, 255, 255};
    if (y % 16 == 8 || x % 32 == 0) return {60, 70, 90, 255};
    unsigned char shade = (unsigned char)(150 + (x * 7 + y * 3) % 5 * (x % 32 < 6));
    return {shade, (unsigned char)(shade + 6), (unsigned char)(shade + 20), 255};
}

// Red in the upper half of the side, green in the lower (v runs down the pillar); bands across the
// axis, so the spin leaves the picture as it is.
Rgba pillarPicture(int, int y) {
    return y < 32 ? Rgba{230, 30, 30, 255} : Rgba{30, 200, 40, 255};
}

void writeStarshipMaps(const std::string& dir) {
    writeTga(dir + "hull.tga", 128, 128, 24, false, hullPicture);
    writeTga(dir + "nacelle.tga", 64, 64, 32, true, nacellePicture);
}

void writePillarMap(const std::string& dir) {
    writeTga(dir + "pillar.tga", 16, 64, 24, false, pillarPicture);
}

// make_model binary KIND DIR [TRIANGLES]
int writeBinaryKind(const std::string& kind, const std::string& dir, int triangles) {
    if (kind == "starship") {
        writeBinaryModel(dir, kind, binaryModel(starship(triangles), kStarshipMaterials));
        writeStarshipMaps(dir);
    } else if (kind == "pillar") {
        writeBinaryModel(dir, kind, binaryModel(pillar(), kPillarMaterials));
        writePillarMap(dir);
    } else if (kind == "bar") {
        writeBinaryModel(dir, kind, binaryModel(bar(), kPillarMaterials, kBarFrames, kBarJoints));
        writePillarMap(dir);
    } else {
        fprintf(stderr, "make_model: no binary model %s\n", kind.c_str());
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::string(argv[1]) == "binary" && argc < 4)) {
        fprintf(stderr,
                "usage: make_model starship|pillar|bar|bob|floor|posed|skinned|textures|obj "
                "DIR [TRIANGLES|SIDE]\n"
                "       make_model binary starship|pillar|bar DIR [TRIANGLES]\n");
        return 2;
    }
    std::string kind = argv[1], dir = std::string(argv[2]) + "/";
    if (kind == "binary")
        return writeBinaryKind(argv[2], std::string(argv[3]) + "/",
                               argc > 4 ? atoi(argv[4]) : kSampleTriangles);
    if (kind == "starship") {
        writeModel(dir + "enterprise.txt", starship(argc > 3 ? atoi(argv[3]) : kSampleTriangles),
                   kStarshipMaterials);
        writeStarshipMaps(dir);
    } else if (kind == "obj" && argc > 3) {
        writeObj(dir + "starship.obj", starship(atoi(argv[3])));
    } else if (kind == "textures" && argc > 3) {
        int side = atoi(argv[3]);
        writeTga(dir + "hull-" + argv[3] + ".tga", side, side, 24, false, hullPicture);
        writeTga(dir + "nacelle-" + argv[3] + ".tga", side, side, 32, true, nacellePicture);
    } else if (kind == "pillar") {
        writeModel(dir + "enterprise.txt", pillar(), kPillarMaterials);
        writePillarMap(dir);
    } else if (kind == "skinned" && argc > 3) {
        double front = 0, length = 0;
        std::vector<Mesh> meshes = skinnedStarship(atoi(argv[3]), front, length);
        writeModel(dir + "skinned.txt", meshes, kStarshipMaterials, 30, skinJoints(front, length));
        writeStarshipMaps(dir);
    } else if (kind == "bob") {
        writeModel(dir + "bob.txt", bob(), kPillarMaterials, 30, kBobJoints);
        writePillarMap(dir);
    } else if (kind == "bar") {
        writeModel(dir + "bar.txt", bar(), kPillarMaterials, kBarFrames, kBarJoints);
        writePillarMap(dir);
    } else if (kind == "floor") {
        writeModel(dir + "floor.txt", floorMesh(), kPillarMaterials, kNoFrameLines);
        writePillarMap(dir);
    } else if (kind == "posed") {
        writeModel(dir + "posed.txt", bar(), kPillarMaterials, kNoFrameLines, kPosedJoints);
        writePillarMap(dir);
    } else {
        fprintf(stderr, "make_model: unknown model %s\n", kind.c_str());
        return 2;
    }
    return 0;
}
