// The model reader on files made here: the layout walk, its console lines, and damaged files.
#include "../../model/load/load.h"
#include "../../model/text/simple_scan.h"
#include "../../model/text/text_sections.h"
#include "../../tools/writers/model_text.h"
#include "../fixtures.h"
#include "exporter_files.h"
#include "read_text.h"
#include "recording_loader.h"
#include "same_records.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>

namespace {

// A model read from text as the built-in model is, as the file `path`.
struct ReadModel : ReadText {
    explicit ReadModel(const std::string& text, const char* path = "test.txt")
        : ReadText(text, false, path) {}
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size() - 1;
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return lines;
}

// Replaces `count` lines from line `first` (counted from 1) by `replacement`.
std::string replaceLines(const std::string& text, size_t first, size_t count,
                         const std::string& replacement) {
    std::vector<std::string> lines = splitLines(text);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == first) out += replacement;
        if (i + 1 < first || i + 1 >= first + count) out += lines[i];
    }
    return out;
}

// Two meshes sharing one material, the layout the exporter writes.
std::string twoMeshText() {
    return modelText({triangleMesh(0), squareMesh(0, 0, -1, 2, 0)}, {hullMaterial()});
}

// Line numbers in twoMeshText: the header's count on 6, mesh 0 from 7, mesh 1 from 16, the
// material count on 28 and its block from 29.
constexpr size_t kMeshCountLine = 6, kMesh0VertexCountLine = 8, kMesh0NormalCountLine = 12,
                 kMesh0TriangleCountLine = 14, kMesh0TriangleLine = 15, kMaterialCountLine = 28,
                 kMaterialBlockLine = 29;

void expectSameMeshes(const Model& a, const Model& b) {
    ASSERT_EQ(a.meshCount, b.meshCount);
    for (unsigned i = 0; i < a.meshCount; ++i) {
        const Mesh &x = a.meshes[i], &y = b.meshes[i];
        ASSERT_EQ(x.vertexCount, y.vertexCount);
        ASSERT_EQ(x.triangleCount, y.triangleCount);
        EXPECT_EQ(x.materialIndex, y.materialIndex);
        // Empty arrays are null, which memcmp may not be given even for no bytes.
        if (x.vertexCount) {
            EXPECT_EQ(0, memcmp(x.vertices, y.vertices, x.vertexCount * sizeof(Vector3)));
            EXPECT_EQ(0, memcmp(x.texCoords, y.texCoords, x.vertexCount * sizeof(TexCoord)));
        }
        if (x.triangleCount) {
            EXPECT_EQ(0, memcmp(x.triangles, y.triangles, x.triangleCount * sizeof(Triangle)));
        }
    }
}

// FNV-1a over every record the reader fills and the console it writes: a fingerprint of a read.
struct Fingerprint {
    uint64_t value = 14695981039346656037ull;
    void add(const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(bytes)[i];
            value *= 1099511628211ull;
        }
    }
    void add(const std::string& text) { add(text.data(), text.size()); }
};

uint64_t fingerprintOf(const ReadModel& read) {
    Fingerprint print;
    print.add(read.console);
    const Model& model = read.model;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        print.add(&mesh.materialIndex, sizeof mesh.materialIndex);
        if (mesh.vertexCount) {
            print.add(mesh.vertices, mesh.vertexCount * sizeof(Vector3));
            print.add(mesh.texCoords, mesh.vertexCount * sizeof(TexCoord));
            print.add(mesh.vertexNormals, mesh.vertexCount * sizeof(Vector3));
        }
        if (mesh.triangleCount) print.add(mesh.triangles, mesh.triangleCount * sizeof(Triangle));
    }
    for (unsigned i = 0; i < model.materialCount; ++i) {
        const Material& material = model.materials[i];
        print.add(material.diffuse, sizeof material.diffuse);
        print.add(material.emissive, sizeof material.emissive);
        print.add(std::string(material.textureName ? material.textureName : ""));
        print.add(&material.glTexture, sizeof material.glTexture);
    }
    return print.value;
}

size_t longestLine(const std::string& text) {
    size_t longest = 0;
    for (const std::string& line : splitLines(text))
        longest = std::max(longest, line.size());
    return longest;
}

void expectSameMaterials(const Model& a, const Model& b) {
    ASSERT_EQ(a.materialCount, b.materialCount);
    for (unsigned i = 0; i < a.materialCount; ++i)
        expectSameMaterial(a.materials[i], b.materials[i]);
}

} // namespace

TEST(ModelReader, WalksTheLayoutMeshByMeshThenMaterials) {
    ReadModel read(twoMeshText());
    EXPECT_EQ(read.console, "Got Indices for mesh 0\n\nGot Indices for mesh 1\n\n\n");
    const Model& model = read.model;
    ASSERT_EQ(model.meshCount, 2u);
    const Mesh& mesh = read.mesh(0);
    ASSERT_EQ(mesh.vertexCount, 3u);
    EXPECT_EQ(mesh.vertices[1].x, 1.0f);
    EXPECT_EQ(mesh.vertices[2].y, 1.0f);
    EXPECT_EQ(mesh.texCoords[1].u, 0.75f);
    EXPECT_EQ(mesh.texCoords[2].v, 1.0f);
    ASSERT_EQ(mesh.triangleCount, 1u);
    EXPECT_EQ(mesh.triangles[0].corners[2], 2);
    EXPECT_EQ(mesh.faceNormals[0].z, 1.0f);
    EXPECT_EQ(mesh.vertexNormals[0].z, 1.0f);
    EXPECT_EQ(read.mesh(1).vertexCount, 4u);
    EXPECT_EQ(read.mesh(1).triangleCount, 2u);
    ASSERT_EQ(model.materialCount, 1u);
    const Material& material = model.materials[0];
    EXPECT_EQ(material.diffuse[2], 0.3f);
    EXPECT_EQ(material.emissive[0], 0.4f);
    EXPECT_STREQ(material.textureName, "hull.tga");
    EXPECT_EQ(material.glTexture, 101u);
    EXPECT_EQ(material.gltfImage, 201u);
    ASSERT_EQ(colourMapCalls.size(), 1u);
    EXPECT_EQ(colourMapCalls[0], "hull.tga");
}

// The number lines' fast path is only a quicker way to the same records: the sample and the real
// exporter files, read with it and with every line sent to sscanf, give the same bits.
TEST(ModelReader, TheFastPathReadsWhatSscanfReads) {
    for (const std::string& path : exporterFiles()) {
        SCOPED_TRACE(path);
        std::string text = readFile(path);
        ReadOptions sscanfOnly = readingAs(false);
        sscanfOnly.fastScan = false;
        ReadModel fast(text);
        ReadText plain(text, sscanfOnly);
        EXPECT_EQ(fast.console, plain.console);
        expectSameMeshes(fast.model, plain.model);
    }
}

// The sample and the real exporter files give the records and console they always gave: the
// fingerprints were taken with the reader of before blank and comment lines were passed over.
TEST(ModelReader, ReadsEveryExporterFileAsItAlwaysHas) {
    const std::map<std::string, uint64_t> fingerprints = {
        {"enterprise.txt", 0x8dac8e76a0698f63},
        {"bat.txt", 0xa04a49441cff54b7},
        {"eagle2.txt", 0x6a491aa5c9275cda},
        {"_Down Tap Note.txt", 0x359ece9c5e7442ca},
    };
    for (const std::string& path : exporterFiles()) {
        SCOPED_TRACE(path);
        ReadModel read(readFile(path));
        EXPECT_EQ(fingerprintOf(read), fingerprints.at(path.substr(path.rfind('/') + 1)));
    }
}

TEST(ModelReader, ReadsCrLfLikeLf) {
    std::string lf = twoMeshText(), crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ReadModel a(lf), b(crlf);
    EXPECT_EQ(a.console, b.console);
    expectSameMeshes(a.model, b.model);
    expectSameMaterials(a.model, b.model);
}

TEST(ModelReader, ConvertsIntegersInOctalAndHex) {
    struct Case {
        const char* triangleLine;
        std::array<int, 3> corners;
    } cases[] = {
        {"0 1 2 3 0 0 0 1\n", {1, 2, 3}},
        {"0 01 02 010 0 0 0 1\n", {1, 2, 8}},
        {"0 0x1 0X2 0xa 0 0 0 1\n", {1, 2, 10}},
        // 08 reads as 0, and its 8 becomes the next value on the line.
        {"0 08 1 2 0 0 0 1\n", {0, 8, 1}},
    };
    FixtureMesh mesh = squareMesh(0, 0, 0, 1, 0);
    for (int i = 0; i < 7; ++i)
        mesh.vertices.push_back({float(i), 0, 0, 0, 0});
    mesh.triangles = {{0, 1, 2}};
    std::string text = modelText({mesh}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangleLine);
        ReadModel read(replaceLines(text, 8 + 11 + 4, 1, c.triangleLine));
        ASSERT_EQ(read.mesh(0).triangleCount, 1u);
        const int* corners = read.mesh(0).triangles[0].corners;
        EXPECT_EQ(std::vector<int>(corners, corners + 3),
                  std::vector<int>(c.corners.begin(), c.corners.end()));
    }
    ReadModel octalCount(replaceLines(twoMeshText(), kMesh0VertexCountLine, 1, "03\n"));
    EXPECT_EQ(octalCount.mesh(0).vertexCount, 3u);
}

// The exporter's layout and the ones other programs and hand edits write give the same records,
// bit for bit, and the same console.
TEST(ModelReader, EveryRealLayoutReadsLikeTheExporters) {
    FixtureMesh odd = triangleMesh(1);
    odd.vertices = {{1.234567f, -12.345678f, 0.000001f, 0.333333f, 0.666667f},
                    {-0.1f, 7.5f, 16.777216f, 1, 0},
                    {100.5f, -3.25f, 0.3f, 0.5f, 0.9f}};
    const std::vector<FixtureMesh> meshes = {triangleMesh(0), odd, squareMesh(0, 0, -1, 2, 0)};
    const std::vector<FixtureMaterial> materials = {hullMaterial(),
                                                    {{1, 0, 0}, {0, 0, 0}, "b.tga"}};
    ReadModel exporters(modelText(meshes, materials));
    ASSERT_EQ(exporters.model.meshCount, 3u);
    ASSERT_EQ(exporters.model.materialCount, 2u);
    for (const auto& [name, layout] : realLayouts()) {
        SCOPED_TRACE(name);
        std::string text = modelText(meshes, materials, layout);
        if (std::string(layout.real) != TextLayout{}.real) {
            EXPECT_GT(longestLine(text), 100u);
        }
        ReadModel read(text);
        EXPECT_EQ(read.console, exporters.console);
        expectSameMeshes(read.model, exporters.model);
        expectSameMaterials(read.model, exporters.model);
    }
}

// A line is read whole, however long; past 64 KiB only its beginning is kept and the rest is
// passed over, never read as a line of its own.
TEST(ModelReader, LinesOfAnyLengthAreReadWhole) {
    const std::string text = twoMeshText();
    ReadModel standard(text);
    struct Case {
        const char* name;
        size_t line;
        std::string replacement;
    } cases[] = {
        {"a comment of 120 characters", 1, "//" + std::string(118, 'x') + "\n"},
        {"a comment of 100 KiB", 1, "//" + std::string(100 * 1024, 'x') + "\r\n"},
        {"a padded vertex count", kMesh0VertexCountLine, "3" + std::string(300, ' ') + "\n"},
        {"a count line of 70 KiB", kMesh0VertexCountLine,
         "3" + std::string(70 * 1024, ' ') + "9\n"},
        {"a mesh name of 200 characters", kMeshCountLine + 1,
         "\"" + std::string(200, 'm') + "\" 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadModel read(replaceLines(text, c.line, 1, c.replacement));
        EXPECT_EQ(read.console, standard.console);
        expectSameMeshes(read.model, standard.model);
        expectSameMaterials(read.model, standard.model);
    }
    // Past 64 KiB the material index is cut off with the rest of the line, and the next line is
    // the vertex count, as it should be.
    ReadModel cut(
        replaceLines(text, kMeshCountLine + 1, 1, "\"" + std::string(70 * 1024, 'm') + "\" 0 5\n"));
    EXPECT_EQ(cut.mesh(0).materialIndex, 0);
    EXPECT_EQ(cut.mesh(0).vertexCount, 3u);
    EXPECT_EQ(cut.mesh(1).vertexCount, 4u);
}

// Spaces, tabs, vertical tabs and form feeds make a blank line, which is passed over; a NUL does
// not, so a line holding one counts and shifts the layout.
TEST(ModelReader, ALineWithANulIsNotBlank) {
    const std::string text = twoMeshText();
    ReadModel blank(replaceLines(text, kMesh0VertexCountLine + 1, 0, " \t\v\f \n"));
    expectSameMeshes(blank.model, ReadModel(text).model);
    ReadModel nul(replaceLines(text, kMesh0VertexCountLine + 1, 0, std::string(" \0 \n", 4)));
    EXPECT_EQ(nul.mesh(0).vertices[1].x, 0.0f); // the first vertex, one line late
    EXPECT_EQ(nul.mesh(0).vertices[2].x, 1.0f);
}

TEST(ModelReader, NormalCountsOfZeroOrLessSkipNothing) {
    for (const char* count : {"0\n", "-3\n"}) {
        SCOPED_TRACE(count);
        ReadModel read(replaceLines(twoMeshText(), kMesh0NormalCountLine, 2, count));
        EXPECT_EQ(read.mesh(0).triangleCount, 1u);
        EXPECT_EQ(read.mesh(1).vertexCount, 4u);
        EXPECT_EQ(read.model.materialCount, 1u);
    }
}

TEST(ModelReader, MeshNamesInQuotesMayHoldSpaces) {
    struct Case {
        const char* name;
        int materialIndex;
    } cases[] = {
        {"\"rubber top\"", 2},
        {"\"a name of forty characters, and spaces..\"", 2},
        {"a_bare_name_of_forty_characters_xxxxxxxx", 2},
        {"\"no closing quote", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureMesh mesh = triangleMesh(2);
        mesh.name = c.name;
        ReadModel read(modelText({mesh}, {}));
        EXPECT_EQ(read.mesh(0).materialIndex, c.materialIndex);
        EXPECT_EQ(read.mesh(0).vertexCount, 3u);
    }
}

TEST(ModelReader, DropsTrianglesWithCornersOutsideTheMesh) {
    FixtureMesh mesh = triangleMesh(0);
    mesh.triangles = {{0, 1, 2}, {0, 1, 3}, {-1, 0, 1}, {2, 1, 0}};
    ReadModel read(modelText({mesh}, {}));
    EXPECT_EQ(read.console,
              "Got Indices for mesh 0\n\nMesh 0: 2 triangles with bad vertex indices dropped\n");
    ASSERT_EQ(read.mesh(0).triangleCount, 2u);
    EXPECT_EQ(read.mesh(0).triangles[1].corners[0], 2);
    EXPECT_EQ(read.mesh(0).faceNormals[1].z, -1.0f);
}

TEST(ModelReader, AFileThatEndsEarlyKeepsWhatWasRead) {
    const std::string text = twoMeshText();
    const std::string endsEarly = "Model file ends early: test.txt\n";
    auto cutAfter = [&](size_t lines) { return replaceLines(text, lines + 1, 1u << 30, ""); };

    ReadModel inVertices(cutAfter(kMesh0VertexCountLine + 2));
    EXPECT_EQ(inVertices.console,
              endsEarly + "Got Indices for mesh 0\n\nModel file has no triangles: test.txt\n");
    ASSERT_EQ(inVertices.model.meshCount, 1u);
    EXPECT_EQ(inVertices.mesh(0).vertexCount, 2u);
    EXPECT_EQ(inVertices.mesh(0).triangleCount, 0u);

    ReadModel afterMesh0(cutAfter(kMesh0TriangleLine));
    EXPECT_EQ(afterMesh0.console, "Got Indices for mesh 0\n\n" + endsEarly);
    EXPECT_EQ(afterMesh0.model.meshCount, 1u);
    EXPECT_EQ(afterMesh0.mesh(0).triangleCount, 1u);

    // The materials may be kept elsewhere: a file that ends after its meshes is complete.
    for (size_t lines : {kMaterialCountLine - 2, kMaterialCountLine - 1}) {
        ReadModel meshesOnly(cutAfter(lines));
        EXPECT_EQ(meshesOnly.console, "Got Indices for mesh 0\n\nGot Indices for mesh 1\n\n");
        EXPECT_EQ(meshesOnly.model.meshCount, 2u);
        EXPECT_EQ(meshesOnly.model.materialCount, 0u);
    }

    ReadModel beforeColourMap(cutAfter(kMaterialBlockLine + 6));
    ASSERT_EQ(beforeColourMap.model.materialCount, 1u);
    EXPECT_EQ(beforeColourMap.model.materials[0].emissive[2], 0.6f);
    EXPECT_EQ(beforeColourMap.model.materials[0].glTexture, 0u);
    EXPECT_EQ(beforeColourMap.model.materials[0].gltfImage, 0u);
    EXPECT_TRUE(colourMapCalls.empty());

    ReadModel afterColourMap(cutAfter(kMaterialBlockLine + 7));
    EXPECT_EQ(afterColourMap.model.materials[0].glTexture, 101u);
    EXPECT_EQ(afterColourMap.model.materials[0].gltfImage, 201u);
    EXPECT_EQ(afterColourMap.console.substr(afterColourMap.console.size() - endsEarly.size() - 1),
              "\n" + endsEarly);

    ReadModel complete(cutAfter(kMaterialBlockLine + 8));
    EXPECT_EQ(complete.console.find(endsEarly), std::string::npos);
}

// Every prefix of the file, cut at any byte: the reader stops cleanly (the sanitizer build holds
// it to that). Cut at a line end before the last material block's last line, it says the file
// ends early, except right after the meshes; a cut inside a line may shorten a count and so end
// the layout sooner. So it is for a file with the exporter's header and for one without.
TEST(ModelReader, EveryPrefixReadsCleanly) {
    for (const std::string& header : {TextLayout{}.header, std::string()}) {
        SCOPED_TRACE(header.empty() ? "without a header" : "with the exporter's header");
        TextLayout layout;
        layout.header = header;
        const std::string text = modelText({triangleMesh(0), squareMesh(0, 0, 0, 1, 1)},
                                           {hullMaterial(), hullMaterial()}, layout);
        const size_t lastLineStart = text.find("\"\"\n", text.rfind("hull.tga"));
        const size_t meshesEnd = text.find("\nMaterials:");
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            ReadModel read(text.substr(0, cut));
            bool early =
                read.console.find("Model file ends early: test.txt\n") != std::string::npos;
            if (cut == 0 || text[cut - 1] == '\n') {
                bool afterMeshes = cut == meshesEnd || cut == meshesEnd + 1;
                ASSERT_EQ(early, cut <= lastLineStart && !afterMeshes) << "cut at byte " << cut;
            }
            ASSERT_LE(read.model.meshCount, 2u);
            ASSERT_LE(read.model.materialCount, 2u);
        }
    }
}

// A count is never trusted past what the rest of the file could describe.
TEST(ModelReader, AbsurdCountsStayBounded) {
    const char* counts[] = {"0\n",          "-1\n",          "2147483647\n",
                            "0x7fffffff\n", "99999999999\n", "junk\n"};
    const std::string text = twoMeshText();
    const size_t countLines[] = {kMeshCountLine, kMesh0VertexCountLine, kMesh0NormalCountLine,
                                 kMesh0TriangleCountLine, kMaterialCountLine};
    for (size_t line : countLines)
        for (const char* count : counts) {
            SCOPED_TRACE(std::to_string(line) + ": " + count);
            std::string keyword = line == kMeshCountLine       ? "Meshes: "
                                  : line == kMaterialCountLine ? "Materials: "
                                                               : "";
            ReadModel read(replaceLines(text, line, 1, keyword + count));
            ASSERT_LE(read.model.meshCount, text.size());
            ASSERT_LE(read.model.materialCount, text.size());
            for (unsigned i = 0; i < read.model.meshCount; ++i)
                ASSERT_LE(read.mesh(i).vertexCount, text.size());
        }
}

TEST(CopyQuotedName, KeepsTheWholeNameUpToItsClosingQuote) {
    struct Case {
        std::string line, name;
    } cases[] = {
        {"\"hull.tga\"", "hull.tga"},
        {"\"\"", ""},
        {"\"tex\\black.png\"", "tex\\black.png"},
        {"\"no closing quote", "no closing quote"},
        {"\"no closing quote\n", "no closing quote"},
        {"\"cover sphere add (nomipmaps).png\"", "cover sphere add (nomipmaps).png"},
        {"\"" + std::string(5000, 'x') + "\"", std::string(5000, 'x')},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        char* name = nullptr;
        Report report;
        copyQuotedName(c.line.c_str(), name, report);
        EXPECT_EQ(reportText(report), "\n");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(name), c.name);
        free(name);
    }
}

// Colour maps are kept beside the model: a relative name is found in the model file's folder.
TEST(ModelReader, FindsColourMapsBesideTheModel) {
    std::vector<FixtureMaterial> materials(3, hullMaterial());
    materials[1].colourMap = "tex\\b.png";
    materials[2].colourMap = "/maps/c.tga";
    ReadModel read(modelText({triangleMesh(0)}, materials), "/home/me/models/ship.txt");
    ASSERT_EQ(colourMapCalls.size(), 3u);
    EXPECT_EQ(colourMapCalls[0], "/home/me/models/hull.tga");
    EXPECT_EQ(colourMapCalls[1], "/home/me/models/tex\\b.png");
    EXPECT_EQ(colourMapCalls[2], "/maps/c.tga");
    EXPECT_STREQ(read.model.materials[0].textureName, "hull.tga");
}

// A model handed over names each map in its lines by the path it is read at, and a map that cannot
// be read says so once however many materials name it (by either separator); the built-in model
// says it for each material, with the separators its file gives.
TEST(ModelReader, AModelHandedOverSaysEachMapOnce) {
    std::vector<FixtureMaterial> materials(4, hullMaterial());
    materials[0].colourMap = "tex\\gone.tga";
    materials[2].colourMap = "tex/gone.tga";
    materials[3].colourMap = "tex\\gone.tga";
    const std::string text = modelText({triangleMesh(0)}, materials);
    struct Case {
        bool whole;
        std::vector<std::string> calls, lines;
    } cases[] = {
        {true,
         {"m/tex/gone.tga", "m/hull.tga", "m/tex/gone.tga", "m/tex/gone.tga"},
         {"File not found - m/tex/gone.tga\n"}},
        {false,
         {"m/tex\\gone.tga", "m/hull.tga", "m/tex/gone.tga", "m/tex\\gone.tga"},
         {"File not found - m/tex\\gone.tga\n", "File not found - m/tex/gone.tga\n",
          "File not found - m/tex\\gone.tga\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole ? "handed over" : "built-in");
        std::vector<std::string> calls;
        ReadOptions options = readingAs(c.whole);
        options.loadColourMap = [&calls](const ColourMapSource& source, Report& report) {
            calls.push_back(source.path);
            if (strstr(source.path, "gone"))
                addProblem(report, "File not found - %s\n", source.path);
            return ColourMap{};
        };
        ReadText read(text, options, "m/ship.txt");
        EXPECT_EQ(calls, c.calls);
        std::vector<std::string> lines;
        for (const std::string& line : splitLines(read.console))
            if (line.find("not found") != std::string::npos) lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

// A colour map named "" is no colour map: nothing is opened and nothing reported.
TEST(ModelReader, AnEmptyColourMapNameMeansNoTexture) {
    FixtureMaterial plain = hullMaterial();
    plain.colourMap = "";
    ReadModel read(modelText({triangleMesh(0)}, {plain}));
    EXPECT_EQ(read.console, "Got Indices for mesh 0\n\n\n");
    EXPECT_TRUE(colourMapCalls.empty());
    EXPECT_EQ(read.model.materials[0].glTexture, 0u);
    EXPECT_EQ(read.model.materials[0].gltfImage, 0u);
    EXPECT_EQ(read.model.materials[0].diffuse[2], 0.3f);
}

// A file that draws nothing says so once, after any early end, and is damaged.
TEST(ModelReader, AModelWithoutTrianglesSaysSo) {
    const std::string noTriangles = "Model file has no triangles: test.txt\n";
    const std::string endsEarly = "Model file ends early: test.txt\n";
    std::string random;
    srand(7);
    for (int i = 0; i < 4096; ++i)
        random += char(rand());
    FixtureMesh bad = triangleMesh(0);
    bad.triangles = {{0, 1, 5}};
    struct Case {
        const char* name;
        std::string text, console;
    } cases[] = {
        {"an empty file", "", endsEarly + noTriangles},
        {"a PNG", "\x89PNG\r\n\x1a\n" + std::string(64, '\0'), noTriangles},
        {"an empty mesh", modelText({FixtureMesh{}}, {}),
         "Got Indices for mesh 0\n\n" + noTriangles},
        {"only bad triangles", modelText({bad}, {}),
         "Got Indices for mesh 0\n\nMesh 0: 1 triangles with bad vertex indices dropped\n" +
             noTriangles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadModel read(c.text);
        EXPECT_EQ(read.console, c.console);
        EXPECT_TRUE(read.damaged);
    }
    EXPECT_FALSE(ReadModel(twoMeshText()).damaged);
    std::string console = ReadModel(random).console;
    EXPECT_EQ(console.substr(console.size() - noTriangles.size()), noTriangles);
    EXPECT_EQ(console.find(noTriangles), console.size() - noTriangles.size());
    EXPECT_EQ(ReadModel(twoMeshText()).console.find(noTriangles), std::string::npos);
}
