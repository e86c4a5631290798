// The text reader's blocks read on several threads beside the one-thread reading: on the exporter's
// files, the layouts other programs write, and damaged files, the same records and console lines.
#include "../../tools/writers/model_text.h"
#include "../fixtures.h"
#include "exporter_files.h"
#include "read_text.h"
#include "same_records.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Every block of more than one line is split, so that even a small file meets the parallel path.
ReadOptions splitting(bool whole, unsigned parallelLines) {
    ReadOptions options = readingAs(whole);
    options.parallelLines = parallelLines;
    return options;
}

// Both ways of reading (the built-in model's, which skips the normals, and a whole model's) give
// the same with every block split as with none.
void expectSameReads(const std::string& text, std::initializer_list<bool> ways = {false, true}) {
    for (bool whole : ways) {
        SCOPED_TRACE(whole ? "read whole" : "read as the built-in model");
        ReadText split(text, splitting(whole, 1));
        ReadText one(text, splitting(whole, 0));
        EXPECT_EQ(split.console, one.console);
        EXPECT_EQ(split.damaged, one.damaged);
        expectSameModel(split.model, one.model);
    }
}

// A grid of `side` × `side` vertices and its triangles, following joints, with normals of its own.
FixtureMesh gridMesh(int side, int materialIndex) {
    FixtureMesh mesh;
    mesh.name = "\"grid " + std::to_string(side) + "\"";
    mesh.materialIndex = materialIndex;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float u = float(x) / float(side), v = float(y) / float(side);
            mesh.vertices.push_back({u * 3 - 1.5f, v * 2, u * v, u, 1 - v});
            mesh.joints.push_back((x + y) % 3 - 1);
            mesh.normals.push_back({u, v, 1 - u * v});
        }
    for (int y = 0; y + 1 < side; ++y)
        for (int x = 0; x + 1 < side; ++x) {
            int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
            mesh.triangles.push_back({a, b, d});
            mesh.cornerNormals.push_back({a, b, d});
            mesh.triangles.push_back({a, d, c});
            mesh.cornerNormals.push_back({a, d, c});
        }
    return mesh;
}

std::string gridText(const TextLayout& layout = {}) {
    return modelText({gridMesh(6, 0), triangleMesh(1), gridMesh(3, 1)},
                     {hullMaterial(), hullMaterial()}, layout);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

bool severalCores() {
    if (std::thread::hardware_concurrency() > 1) return true;
    std::cout << "one core: the parallel reading is the one-thread reading here\n";
    return false;
}

TEST(ParallelRead, ExporterFilesReadAsOnOneThread) {
    if (!severalCores()) GTEST_SKIP();
    for (const std::string& path : exporterFiles()) {
        SCOPED_TRACE(path);
        expectSameReads(readFile(path));
    }
}

TEST(ParallelRead, EveryRealLayoutReadsAsOnOneThread) {
    if (!severalCores()) GTEST_SKIP();
    for (const auto& [name, layout] : realLayouts()) {
        SCOPED_TRACE(name);
        expectSameReads(gridText(layout));
    }
}

// Each line of the file in turn replaced by a line a part cannot take, or one that changes the
// layout: the one-thread reading takes over at it, and nothing it says comes sooner or twice. The
// whole read alone, which reads every block (the skipped normals are met by the cuts below).
TEST(ParallelRead, DamagedLinesReadAsOnOneThread) {
    if (!severalCores()) GTEST_SKIP();
    const std::string replacements[] = {
        "junk\n",
        "1 2\n",
        "\n",
        "// a note\n",
        "/\r/ a note split by a carriage return\n",
        "0 1e1 2.0 3.0 0.5 0.5 -1\n",
        "0 0x1 0x2 0x3 0 0 0 1\n",
        "0 1\r.5 2 3 0.5 0.5 -1\n",
        "0 1.0 2.0 3.0 0.5 0.5 -1\r\r\n",
        "0 1 2 3 1 2 3 1 " + std::string(400, ' ') + "\n",
        std::string("0 1 \0 2 3 0 0 0 1\n", 18),
        "0 99 2 3 0 0 0 1\n",
        "2147483647\n",
        "-5\n",
    };
    const std::vector<std::string> lines = linesOf(gridText());
    const size_t kinds = std::size(replacements);
    // Each line meets two of the replacements, and each replacement lines all through the file.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t kind : {i % kinds, (i * 5 + 3) % kinds}) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + " replaced by " + replacements[kind]);
            std::vector<std::string> damaged = lines;
            damaged[i] = replacements[kind];
            expectSameReads(joined(damaged), {true});
            if (HasFatalFailure()) return;
        }
}

// Cut after any line, or inside one: the file ends in a block, which the one-thread reading says.
TEST(ParallelRead, FilesCutAnywhereReadAsOnOneThread) {
    if (!severalCores()) GTEST_SKIP();
    for (const std::string& header : {TextLayout{}.header, std::string()}) {
        TextLayout layout;
        layout.header = header;
        const std::string text = gridText(layout);
        for (size_t cut = 0; cut <= text.size(); cut += cut % 7 == 0 ? 1 : 5) {
            SCOPED_TRACE("cut at byte " + std::to_string(cut));
            expectSameReads(text.substr(0, cut));
            if (HasFatalFailure()) return;
        }
    }
}

// A block longer than the reader holds in memory at once is read a chunk at a time, a line cut by
// the end of one chunk read whole in the next; the default threshold splits it.
TEST(ParallelRead, ABlockLongerThanAChunkReadsAsOnOneThread) {
    if (!severalCores()) GTEST_SKIP();
    TextLayout longReals;
    longReals.real = "%.17f";
    const std::string text = modelText({gridMesh(400, 0)}, {hullMaterial()}, longReals);
    ASSERT_GT(text.size(), 16u << 20);
    ReadText split(text, readingAs(true));
    ReadText one(text, splitting(true, 0));
    EXPECT_EQ(split.console, one.console);
    expectSameModel(split.model, one.model);
}

} // namespace
