// A PNG file's own bytes kept for glTF: its critical chunks and its transparency, as they stand,
// without the colour-space, pixel-aspect and animation chunks that glTF does not take (the viewer's
// decoder reads none of them either).
#include "gltf_steps.h"

#include "../texture/image_intake.h"

namespace {

constexpr size_t kSignatureBytes = 8, kChunkOverhead = 12;

// Critical chunks begin with an upper-case letter.
bool keptChunk(const unsigned char* bytes, const PngChunk& chunk) {
    return (bytes[chunk.at + 4] & 0x20) == 0 || pngChunkIs(bytes, chunk, "tRNS");
}

void keepChunk(const unsigned char* bytes, const PngChunk& chunk, std::vector<unsigned char>& out) {
    out.insert(out.end(), bytes + chunk.at, bytes + chunk.at + kChunkOverhead + chunk.length);
}

} // namespace

// The file is taken as it stands only when it runs whole to its end chunk's check value, which
// the decoder did not need.
bool keepPlainPngChunks(const unsigned char* bytes, size_t size, std::vector<unsigned char>& out) {
    PngChunks walk;
    out.clear();
    if (!walkPngChunks(bytes, size, walk) || !walk.endWhole) return false;
    out.assign(bytes, bytes + kSignatureBytes);
    for (const PngChunk& chunk : walk.chunks)
        if (keptChunk(bytes, chunk)) keepChunk(bytes, chunk, out);
    keepChunk(bytes, walk.end, out);
    return true;
}
