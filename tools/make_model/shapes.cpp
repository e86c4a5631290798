/*
 * Builds the meshes and materials of the models. Profiles go through lathe to become closed parts,
 * which are gathered into lists, and the joint variants then overwrite the vertices' joint. The
 * floor alone is laid out by hand. A mesh's material number is an index into the material list
 * written with it.
 */
#include "shapes.h"

#include "lathe.h"

#include <algorithm>

namespace {

// Rounded at both ends: radius follows a superellipse along the length.
Profile capsule(double radius, double length, int rings, double bulge) {
    Profile profile;
    for (int k = 0; k <= rings; ++k) {
        double t = -1 + 2.0 * k / rings;
        // With bulge 2 the outline is an ellipse, so halfway to an end (t 0.5) r is 0.87 of the
        // radius; a higher bulge keeps the sides straighter. The max keeps rounding from handing
        // pow a negative base, which would give NaN.
        double r = radius * std::pow(std::max(0.0, 1 - std::pow(std::fabs(t), bulge)), 1 / bulge);
        profile.push_back({r, 0.5 * length * t});
    }
    return profile;
}

// A lens: domed on top, flatter underneath.
Profile saucerProfile(double radius, int rings) {
    Profile profile;
    for (int k = 0; k <= rings; ++k) {
        // The sine crowds rings towards the rim, where the surface curves hardest: with 12 rings
        // the first step covers 13% of the radius and the last under 1%.
        double r = radius * std::sin(M_PI / 2 * k / rings);
        profile.push_back({r, 1.2 * std::pow(1 - std::pow(r / radius, 2), 0.6) + 0.05});
    }
    // Starts one short of the rim, which the top half already added, so the profile has 2 * rings
    // + 1 points.
    for (int k = rings - 1; k >= 0; --k) {
        double r = radius * std::sin(M_PI / 2 * k / rings);
        profile.push_back({r, -0.55 * std::pow(1 - std::pow(r / radius, 2), 0.7)});
    }
    return profile;
}

// Starting and ending at radius 0 closes both faces. The origin given to lathe is the centre of
// the lower face, not the middle.
Profile disc(double radius, double thickness) {
    return {{0, thickness}, {radius, thickness}, {radius, 0}, {0, 0}};
}

// The sample's rings and segments, scaled; never fewer than 3.
struct Divisions {
    double scale;
    // At scale 0.1, 48 segments become 5, while 6 rings would round to 1 and are held at 3, the
    // fewest sides that enclose anything.
    int operator()(int count) const { return std::max(3, int(std::lround(count * scale))); }
};

const Profile kPillarProfile = {{0, 6}, {1.5, 6}, {1.5, -6}, {0, -6}};

// A nacelle on each side, with its glowing intake and the pylon that holds it to the hull.
void addNacelles(std::vector<Mesh>& meshes, Vec hullCentre, const Divisions& d) {
    for (int sign : {-1, 1}) {
        std::string side = sign < 0 ? "port" : "starboard";
        Vec nacelle{3.6 * sign, 2.2, -6.0};
        Vec root = hullCentre + Vec{0.5 * sign, 0.6, -1.5};
        meshes.push_back(
            lathe("nacelle " + side, 1, nacelle, {0, 0, 1}, capsule(0.6, 9.0, d(18), 3), d(24)));
        // The nacelle ends 4.5 from its centre and the intake spans 4.1 to 4.6, so its tip shows
        // 0.1 beyond the nacelle.
        meshes.push_back(lathe("intake " + side, 2, nacelle + Vec{0, 0, 4.35}, {0, 0, 1},
                               capsule(0.5, 0.5, d(6), 2), d(24)));
        Vec top = nacelle + Vec{0, 0, 0.5};
        // A capsule is centred on its origin, so the midpoint and the full distance make the pylon
        // reach exactly from root to top.
        meshes.push_back(lathe("pylon " + side, 0, 0.5 * (root + top), unit(top - root),
                               capsule(0.22, std::sqrt(dot(top - root, top - root)), d(6), 6),
                               d(10)));
    }
}

void onJoint(std::vector<Mesh>& meshes, int joint) {
    for (Mesh& mesh : meshes)
        for (Vertex& v : mesh.vertices)
            v.joint = joint;
}

} // namespace

std::vector<Mesh> starship(int triangles) {
    // Rings and segments both scale, so the count grows with the square: four times the triangles
    // gives scale 2.
    Divisions d{std::sqrt(double(triangles) / kSampleTriangles)};
    Vec saucerCentre{0, 2.0, 3.0}, hullCentre{0, -1.6, -3.5};
    std::vector<Mesh> meshes;
    meshes.push_back(lathe("saucer", 0, saucerCentre, {0, 1, 0}, saucerProfile(5.5, d(12)), d(48)));
    meshes.push_back(lathe("neck", 0, {0, -1.0, -1.4}, unit(saucerCentre - Vec{0, -1.0, -1.4}),
                           capsule(0.5, 5.6, d(8), 4), d(16)));
    meshes.push_back(lathe("hull", 0, hullCentre, {0, 0, 1}, capsule(1.4, 9.5, d(20), 2.2), d(32)));
    // The hull ends 4.75 from its centre and the disc runs from 4.6 to 4.85, so it stands slightly
    // proud.
    meshes.push_back(
        lathe("dish", 2, hullCentre + Vec{0, 0, 4.6}, {0, 0, 1}, disc(0.7, 0.25), d(24)));
    addNacelles(meshes, hullCentre, d);
    // The ship turns about its own middle.
    for (Mesh& mesh : meshes)
        for (Vertex& v : mesh.vertices)
            v.position = v.position + Vec{0, 0, 1.0};
    return meshes;
}

// The order matters: starship's parts refer to these by position, 0 hull, 1 nacelle, 2 glow.
const std::vector<Material> kStarshipMaterials = {
    {"hull", {0.80, 0.80, 0.82}, {0.05, 0.05, 0.06}, "hull.tga"},
    {"nacelle", {0.55, 0.60, 0.75}, {0.02, 0.04, 0.10}, "nacelle.tga"},
    {"glow", {1.00, 0.55, 0.35}, {0.70, 0.30, 0.15}, "nacelle.tga"},
};

std::vector<Mesh> pillar() {
    return {lathe("pillar", 0, {0, 0, 0}, {0, 1, 0}, kPillarProfile, 64)};
}

// The lit colour saturates to white under emission 1, so the picture shows the map's own colours.
const std::vector<Material> kPillarMaterials = {
    {"pillar", {1, 1, 1}, {1, 1, 1}, "pillar.tga"},
};

std::vector<Mesh> bar() {
    std::vector<Mesh> meshes = {lathe("bar", 0, {0, 0, 0}, {1, 0, 0}, kPillarProfile, 64)};
    onJoint(meshes, 0);
    return meshes;
}

std::vector<Mesh> bob() {
    std::vector<Mesh> meshes = pillar();
    onJoint(meshes, 0);
    return meshes;
}

// v runs along z, so the pillar's map shows red on one half and green on the other.
std::vector<Mesh> floorMesh() {
    // Corners run so that both triangles' normals point to +y; reversing them would turn the floor
    // face down.
    Mesh mesh{"floor", 0, {}, {{0, 1, 2}, {0, 2, 3}}};
    for (auto [x, z] : {std::array<double, 2>{-6, 6}, {6, 6}, {6, -6}, {-6, -6}})
        mesh.vertices.push_back({{x, 0, z}, (x + 6) / 12, (z + 6) / 12, -1});
    return {mesh};
}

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
    // The vertex at the far end works out at 20, one past the last joint, hence the min. At the
    // sample's size z runs from -9.5 to 9.5, so a vertex at z 1 gives 11.05 and goes on joint 11.
    for (Mesh& mesh : meshes)
        for (Vertex& v : mesh.vertices)
            v.joint = std::min(kSkinJoints - 1, int((v.position.z - low) / length * kSkinJoints));
    return meshes;
}
