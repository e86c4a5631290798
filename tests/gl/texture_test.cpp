// Texture creation under a real GL context: internal formats, mipmaps, the upload and the fallback.
#include "../../draw/draw.h"
#include "../../texture/texture.h"
#include "../../texture/tga.h"
#include "../../tools/writers/file_bytes.h"
#include "../../tools/writers/gif_writer.h"
#include "../../tools/writers/hostile_gifs.h"
#include "../../tools/writers/tga_writer.h"
#include "../fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Leaves the texture bound to GL_TEXTURE_2D. A level that was never defined reports width 0, and
// value starts at 0, so a query that writes nothing reads as an absent level too.
GLint levelParameter(GLuint texture, int level, GLenum parameter) {
    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, parameter, &value);
    return value;
}

// Every load gets a Report of its own, so lines of an earlier load never mix in. When console is
// given, its text is replaced, not appended to, which lets one string serve several loads in a
// row.
GLuint quietLoad(const std::string& path, unsigned flags, std::string* console = nullptr) {
    Report report;
    GLuint name = loadTexture(path.c_str(), flags, report);
    if (console) *console = reportText(report);
    return name;
}

// One byte per pixel, so the body is width * height bytes. The product is taken in int before the
// cast, so the sides must keep it within int.
std::string greyTga(int width, int height) {
    return makeTga(3, 8, width, height, std::string(size_t(width * height), '\x80'));
}

// Gives the first of the two paths that can be executed, or an empty string, which the tests below
// take as the sign to skip.
std::string imageMagick() {
    for (const char* path : {"/usr/bin/convert-im6.q16", "/usr/bin/convert"})
        if (access(path, X_OK) == 0) return path;
    return "";
}

// A 5 x 3 picture (rows of 15 bytes, top row first) with a colour of its own in every pixel.
constexpr int kWidth = 5, kHeight = 3;
// Each channel stays within a byte over the whole picture: grey ends at 20 + 200 + 26 = 246, red
// and green at 190, blue falls from 200 to 100, and alpha is 255, 195 and 135 for the three rows.
// With 1, 3 or 4 channels the result is 15, 45 or 60 bytes long.
std::string picture(int channels) {
    std::string bytes;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int grey = 20 + 50 * x + 13 * y;
            if (channels == 1) bytes += char(grey);
            if (channels >= 3) bytes += bytesOf({40 * x + 30, 90 * y + 10, 200 - 25 * x});
            if (channels == 4) bytes += char(255 - 60 * y);
        }
    return bytes;
}

// The picture as a netpbm file, which ImageMagick turns into the format to test.
std::string netpbm(int channels) {
    std::string size = std::to_string(kWidth) + " " + std::to_string(kHeight);
    if (channels == 1) return "P5 " + size + " 255\n" + picture(1);
    if (channels == 3) return "P6 " + size + " 255\n" + picture(3);
    // P5 and P6 cannot carry alpha, so the four-channel picture needs the P7 form with its named
    // header fields.
    return "P7\nWIDTH " + std::to_string(kWidth) + "\nHEIGHT " + std::to_string(kHeight) +
           "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + picture(4);
}

// What a greyscale file must decode to when it is loaded as RGB: every grey byte three times, so
// the first pixel's 20 becomes 20, 20, 20 and 15 bytes become 45.
std::string widenedGrey() {
    std::string rgb;
    for (char grey : picture(1))
        rgb += std::string(3, grey);
    return rgb;
}

// The size must cover the whole first level in the given format, because GL is not told how long
// the buffer is. For the 5 x 3 picture that is 45 bytes as GL_RGB and 60 as GL_RGBA.
std::string textureImage(GLuint name, GLenum format, size_t size) {
    std::string read(size, '\0');
    glBindTexture(GL_TEXTURE_2D, name);
    // With the default alignment of 4, rows of 15 bytes would start 16 apart, and the last would
    // end at byte 47 of a 45-byte string.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, &read[0]);
    return read;
}

} // namespace

TEST(Texture, ChoosesTheInternalFormatFromTheFlags) {
    TempDir dir;
    std::string rgb = dir.write("rgb.tga", solidTga(8, 8, 10, 20, 30));
    // Four pixels of four bytes, all 0x40, so the alpha is below opaque as well.
    std::string rgba = dir.write("rgba.tga", makeTga(2, 32, 2, 2, std::string(16, '\x40')));
    std::string grey = dir.write("grey.tga", greyTga(8, 8));
    struct Case {
        std::string path;
        unsigned flags;
        GLint internal; // 0: a compressed format of the GL's choosing
    } cases[] = {
        {rgb, 1, GL_RGB},
        {rgb, TEX_4BIT, GL_RGB4},
        {rgba, 1, GL_RGBA},
        {rgba, TEX_NO_MIPMAPS | TEX_4BIT, GL_RGBA4},
        {grey, TEX_ALPHA, GL_ALPHA},
        {grey, TEX_ALPHA | TEX_4BIT, GL_ALPHA4},
        {grey, TEX_LUMINANCE, GL_LUMINANCE},
        {grey, TEX_LUMINANCE | TEX_4BIT, GL_LUMINANCE4},
        {rgb, TEX_COMPRESSED | TEX_4BIT, 0},
        {rgba, TEX_COMPRESSED, 0},
        // This GL has no compressed alpha format and keeps the generic request uncompressed.
        {grey, TEX_ALPHA | TEX_COMPRESSED, GL_ALPHA},
        {grey, TEX_LUMINANCE | TEX_COMPRESSED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " flags " + std::to_string(c.flags));
        GLuint name = quietLoad(c.path, c.flags);
        // Asserted rather than expected, since the rows that ask for a compressed format cannot
        // hold on a GL without compression.
        ASSERT_TRUE(compressionAvailable) << "this GL offers texture compression";
        GLint compressed = levelParameter(name, 0, GL_TEXTURE_COMPRESSED);
        // Which compressed format is used is left to the GL, so only the fact of compression is
        // checked here, while the other rows must match the exact format.
        if (c.internal == 0) {
            EXPECT_EQ(compressed, GL_TRUE);
        } else {
            EXPECT_EQ(compressed, GL_FALSE);
            EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), c.internal);
        }
    }
}

TEST(Texture, BuildsMipmapsUnlessAskedNotTo) {
    TempDir dir;
    std::string path = dir.write("rgb.tga", solidTga(8, 8, 10, 20, 30));
    GLuint mipmapped = quietLoad(path, 1), single = quietLoad(path, TEX_NO_MIPMAPS);
    // A side of 8 halves to 4, 2 and 1, so level 3 is the last of the chain.
    EXPECT_EQ(levelParameter(mipmapped, 1, GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(levelParameter(mipmapped, 3, GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(levelParameter(single, 0, GL_TEXTURE_WIDTH), 8);
    // Width 0 means that level 1 was never defined.
    EXPECT_EQ(levelParameter(single, 1, GL_TEXTURE_WIDTH), 0);
}

// Rows of 15 bytes are packed in the file; the GL's default alignment of 4 would skew them.
TEST(Texture, UploadsRowsThatAreNotAMultipleOfFourBytes) {
    TempDir dir;
    std::string body, expected;
    for (int i = 0; i < 5 * 3; ++i) {
        // The file stores blue, green, red, while the texture is read back as red, green, blue, so
        // the expected bytes are swapped: pixel 0 is 0, 100, 200 in the file and 200, 100, 0 when
        // read.
        body += bytesOf({i, 100 + i, 200 - i});
        expected += bytesOf({200 - i, 100 + i, i});
    }
    GLuint name = quietLoad(dir.write("five.tga", makeTga(2, 24, 5, 3, body)), TEX_NO_MIPMAPS);
    std::string read(expected.size(), '\0');
    glBindTexture(GL_TEXTURE_2D, name);
    // This setting governs reading back only. The upload has a separate unpack alignment, which is
    // the one under test, so padding on this side must be ruled out first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, &read[0]);
    // Compared inside EXPECT_TRUE so that a failure does not print the raw pixel bytes.
    EXPECT_TRUE(read == expected);
}

// A refused file's checkerboard goes into its own new texture; the one before keeps its image.
TEST(Texture, TheFallbackLandsInTheFailedMaterialsOwnTexture) {
    TempDir dir;
    std::string console;
    GLuint good = quietLoad(dir.write("good.tga", solidTga(4, 4, 255, 0, 0)), 1);
    GLuint failed = quietLoad(dir.file("missing.tga"), 1, &console);
    EXPECT_EQ(console, "File not found - " + dir.file("missing.tga") + "\n");
    // The first texture is still alive, so its name cannot be handed out again; a different, later
    // name shows that the failed load made its own.
    EXPECT_GT(failed, good);
    EXPECT_EQ(levelParameter(good, 0, GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(levelParameter(good, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
    EXPECT_EQ(levelParameter(failed, 0, GL_TEXTURE_WIDTH), 128);
    EXPECT_EQ(levelParameter(failed, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_LUMINANCE4);
    // One byte of luminance per pixel, with pixel (x, y) at y * 128 + x.
    unsigned char checker[128 * 128];
    glBindTexture(GL_TEXTURE_2D, failed);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, checker);
    // Sixteen pixels to the right the white turns black, and sixteen further down it is white
    // again, so the pattern alternates in both directions.
    EXPECT_EQ(checker[0], 255);
    EXPECT_EQ(checker[16], 0);
    EXPECT_EQ(checker[16 * 128 + 16], 255);
}

TEST(Texture, SetsLinearFilteringAndModulation) {
    TempDir dir;
    GLuint name = quietLoad(dir.write("rgb.tga", solidTga(4, 4, 1, 2, 3)), 1);
    // The call takes no texture name, so it works on whichever texture is bound, here the one the
    // load left bound. Reading the filters back from name shows that they reached it.
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    GLint minFilter = 0, magFilter = 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    // The mode belongs to the texture environment and not to the texture object, so it is queried
    // without a texture.
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
    EXPECT_EQ(mode, GL_MODULATE);
}

// Colour maps in the formats real exporter files name, made here by ImageMagick, decoded to the
// same pixels, rows top first, with greyscale widened to RGB.
TEST(Texture, LoadsPngJpegAndBmpColourMaps) {
    std::string convert = imageMagick();
    if (convert.empty()) GTEST_SKIP() << "no ImageMagick: PNG, JPEG and BMP files not made";
    struct Case {
        // ImageMagick's target: an optional format prefix ending in a colon, then the file name.
        // The prefix fixes the variant that the extension alone would leave open, such as 24 or 32
        // bits for PNG.
        const char* name;
        int sourceChannels;
        GLenum format;
        std::string expected;
        // The largest difference allowed per byte. JPEG is lossy even at quality 100, while PNG
        // and BMP must come back exactly.
        int tolerance;
    } cases[] = {
        {"PNG24:rgb.png", 3, GL_RGB, picture(3), 0},
        {"PNG32:rgba.png", 4, GL_RGBA, picture(4), 0},
        {"grey.png", 1, GL_RGB, widenedGrey(), 0},
        {"BMP3:rgb.bmp", 3, GL_RGB, picture(3), 0},
        {"rgb.jpg", 3, GL_RGB, picture(3), 40},
        {"PJPEG:progressive.jpg", 3, GL_RGB, picture(3), 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string source = dir.write("source.pam", netpbm(c.sourceChannels));
        // Without a colon, find gives npos, and npos + 1 wraps round to 0, so the whole of
        // "grey.png" is taken as the file name.
        std::string target = std::string(c.name), file = target.substr(target.find(':') + 1);
        // The format prefix has to stand before the full path, because after the directory it
        // would become part of the file's name.
        std::string command = convert + " " + source + " -quality 100 " +
                              (target == file ? "" : target.substr(0, target.find(':') + 1)) +
                              dir.file(file);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::string console;
        GLuint name = quietLoad(dir.file(file), TEX_NO_MIPMAPS, &console);
        EXPECT_EQ(console, "");
        EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), kWidth);
        EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_HEIGHT), kHeight);
        // The same constant serves as the read-back format and as the expected internal format.
        // The cast keeps the comparison between signed values.
        EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), GLint(c.format));
        std::string read = textureImage(name, c.format, c.expected.size());
        // The bytes are compared as unsigned: as signed chars, 130 and 120 would be -126 and 120,
        // which is 246 apart instead of 10.
        for (size_t i = 0; i < read.size(); ++i)
            ASSERT_LE(std::abs((unsigned char)read[i] - (unsigned char)c.expected[i]), c.tolerance)
                << "byte " << i;
    }
}

// A JPEG whose frame dequantizes its components with a table no segment defines would be decoded
// from memory the decoder never set: it is refused, baseline and progressive alike, and the
// material shows the checkerboard.
TEST(Texture, RefusesAJpegWhoseQuantizationTableIsNotDefined) {
    std::string convert = imageMagick();
    if (convert.empty()) GTEST_SKIP() << "no ImageMagick: JPEG files not made";
    for (const char* target : {"rgb.jpg", "PJPEG:progressive.jpg"}) {
        SCOPED_TRACE(target);
        TempDir dir;
        std::string source = dir.write("source.pam", netpbm(3)), name = target;
        size_t colon = name.find(':');
        // An empty format lets the extension decide, as for "rgb.jpg"; otherwise the prefix keeps
        // its colon, as in "PJPEG:".
        std::string format = colon == std::string::npos ? "" : name.substr(0, colon + 1);
        std::string file = dir.file(name.substr(colon == std::string::npos ? 0 : colon + 1));
        std::string command = convert + " " + source + " " + format + file;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::string bytes = readFile(file);
        // FF C0 starts a baseline frame header and FF C2 a progressive one. Compressed scan data
        // cannot imitate them, since a data byte FF is followed there by a 00.
        size_t frame = bytes.find("\xFF\xC0");
        if (frame == std::string::npos) frame = bytes.find("\xFF\xC2");
        ASSERT_NE(frame, std::string::npos);
        // After the marker come the length (2 bytes), precision (1), height (2), width (2) and, at
        // offset 9, the component count. Each component then takes three bytes, the last being its
        // table number, so three components have theirs at offsets 12, 15 and 18.
        for (int c = 0; c < (unsigned char)bytes[frame + 9]; ++c)
            bytes[frame + 10 + 3 * size_t(c) + 2] = 3; // a table no segment defines
        writeFile(file, bytes);
        std::string console;
        GLuint texture = quietLoad(file, TEX_NO_MIPMAPS, &console);
        EXPECT_EQ(console, "Unsupported image data - " + file + "\n");
        EXPECT_EQ(levelParameter(texture, 0, GL_TEXTURE_WIDTH), 128) << "the checkerboard";
    }
}

// A GIF keeps an alpha channel, which makes a named model's mesh see-through, only when it names
// a transparent colour.
TEST(Texture, AGifHasAlphaOnlyWithATransparentColour) {
    // Four RGB colours: red, green, blue and white. The 16 indices use all of them, so index 3,
    // the transparent one in the second case, really occurs in the picture.
    const std::string palette = bytesOf({255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
    const std::string indices = bytesOf({0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1, 2, 2, 3, 3});
    struct Case {
        const char* name;
        // -1 makes a GIF that names no transparent colour.
        int transparentIndex;
        GLint internal;
        bool alpha;
    } cases[] = {{"opaque", -1, GL_RGB, false}, {"transparent colour", 3, GL_RGBA, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string console;
        GLuint name = quietLoad(
            dir.write("map.gif", makeGif(4, 4, palette, indices, c.transparentIndex)), 1, &console);
        EXPECT_EQ(console, "");
        EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), 4);
        EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), c.internal);
        // The alpha size tells what the GL really stores, which the name of the internal format
        // alone does not.
        GLint alphaBits = levelParameter(name, 0, GL_TEXTURE_ALPHA_SIZE);
        if (c.alpha)
            EXPECT_GT(alphaBits, 0);
        else
            EXPECT_EQ(alphaBits, 0);
    }
}

TEST(Texture, RefusesATruncatedPngWithTheCheckerboard) {
    std::string convert = imageMagick();
    if (convert.empty()) GTEST_SKIP() << "no ImageMagick: no PNG file made";
    TempDir dir;
    std::string source = dir.write("source.ppm", netpbm(3)), png = dir.file("cut.png");
    ASSERT_EQ(std::system((convert + " " + source + " PNG24:" + png).c_str()), 0);
    std::string bytes = readFile(png);
    // Writing under the same name replaces the whole file, so png now leads to the first half of
    // it.
    dir.write("cut.png", bytes.substr(0, bytes.size() / 2));
    std::string console;
    GLuint name = quietLoad(png, 1, &console);
    EXPECT_EQ(console, "Unsupported image data - " + png + "\n");
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), 128);
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_LUMINANCE4);
}

// A map whose header claims more than the budget is refused before it is decoded, and its own
// texture holds the checkerboard; at the budget's side a map is mipmapped as any other.
TEST(Texture, AMapOverThePixelBudgetIsTheCheckerboardAndOneOf4096DrawsWhole) {
    TempDir dir;
    // This header claims 15619 x 10248, about 160 million pixels.
    std::string huge = dir.write("huge.gif", hugeCanvasGif(HugeCanvas::rasterCutShort));
    // The map has only 16386 pixels, so it is the side of 8193 that gets it refused and not the
    // area. It also has no pixel data, so a message about size shows that the size is judged
    // before the pixels are missed.
    std::string wide = dir.write("wide.tga", makeTga(2, 24, 8193, 2, ""));
    std::string console;
    GLuint name = quietLoad(huge, 1, &console);
    EXPECT_EQ(console, "Image too large - " + huge + " (15619 x 10248)\n");
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), 128);
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_LUMINANCE4);
    name = quietLoad(wide, 1, &console);
    EXPECT_EQ(console, "Image too large - " + wide + " (8193 x 2)\n");
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), 128);
    std::string large = dir.write("large.tga", solidTga(4096, 4096, 10, 200, 30));
    name = quietLoad(large, 1, &console);
    EXPECT_EQ(console, "");
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_WIDTH), 4096);
    // 4096 is 2 to the power 12, so twelve halvings lead to a side of 1.
    EXPECT_EQ(levelParameter(name, 12, GL_TEXTURE_WIDTH), 1) << "mipmapped down to one pixel";
    EXPECT_EQ(levelParameter(name, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB);
}

namespace {

// The texture's first level as RGBA, whatever its internal format.
std::string textureRgba(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Four bytes per pixel make every row a multiple of four, so the default pack alignment adds
    // no padding and the buffer is exactly filled.
    std::string pixels(size_t(4 * levelParameter(texture, 0, GL_TEXTURE_WIDTH) *
                              levelParameter(texture, 0, GL_TEXTURE_HEIGHT)),
                       '\0');
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[0]);
    return pixels;
}

} // namespace

// The drawing's colour-map loader takes a map held inside a model file as its bytes: the texture
// holds what the file's own does, with the same alpha and the same line when refused.
TEST(Texture, AMapGivenAsBytesMakesTheTextureItsFileMakes) {
    // Four colours; the GIF below makes index 1, white, its transparent one.
    std::string palette = bytesOf({0, 0, 0, 255, 255, 255, 200, 0, 0, 0, 0, 200});
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"TGA", "map.tga", makeTga(2, 32, kWidth, kHeight, picture(4))},
        {"GIF with a transparent colour", "map.gif",
         makeGif(2, 2, palette, bytesOf({0, 1, 2, 3}), 1)},
        {"refused", "map.tga", makeTga(1, 8, 2, 2, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(c.file, c.bytes);
        ColourMapLoader load = colourMapTextures(nullptr);
        Report fileReport, bytesReport;
        ColourMap ofFile = load(ColourMapSource{path.c_str()}, fileReport);
        // The path goes along with the bytes, so both reports can name the same file and be
        // compared whole. The bytes stay owned by the case, which outlives the call.
        ColourMap ofBytes = load(
            ColourMapSource{path.c_str(), reinterpret_cast<const unsigned char*>(c.bytes.data()),
                            c.bytes.size()},
            bytesReport);
        // Were the names equal, the comparisons below would compare a texture with itself.
        EXPECT_NE(ofBytes.glTexture, ofFile.glTexture) << "each material its own texture";
        EXPECT_EQ(ofBytes.hasAlpha, ofFile.hasAlpha);
        EXPECT_EQ(textureRgba(ofBytes.glTexture), textureRgba(ofFile.glTexture));
        EXPECT_EQ(reportText(bytesReport), reportText(fileReport));
        glDeleteTextures(1, &ofFile.glTexture);
        glDeleteTextures(1, &ofBytes.glTexture);
    }
}
