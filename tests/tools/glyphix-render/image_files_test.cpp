// The PNG and GIF files of glyphix-render: exact pixels, the same bytes every
// time, and nothing left behind when a file cannot be written.
#include "tools/glyphix-render/gif_palette.h"
#include "tools/glyphix-render/gif_writer.h"
#include "tools/glyphix-render/png_io.h"

#include "tests/tools/scratch_dir.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Checks the image files by writing small made-up pictures and reading them back, PNG through
// readPng and GIF through giflib. The pictures come from gradient, which repeats a run of
// `colours` different values, so a picture holds that many colours only if it has at least as many
// pixels. Each test works in its own ScratchDir, whose entry count shows whether a temporary or
// partial file stayed behind. The palette and delay tests need no files and call indexFrame and
// gifDelayHundredths directly.
Image gradient(int width, int height, int colours) {
    Image image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<uint32_t>((i % static_cast<size_t>(colours)) * 0x010203u);
    }
    return image;
}

// A file that cannot be opened gives an empty string, so two missing files would compare equal;
// callers assert the writes first.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PngFile, RoundTripsExactlyAndRepeatsItsBytes) {
    ScratchDir dir;
    // 7 x 5 is 35 pixels in 35 colours, so no two are alike and a swapped row or shifted pixel
    // shows in the comparison.
    Image image = gradient(7, 5, 35);
    ASSERT_TRUE(writePng(dir.file("a.png"), image));
    ASSERT_TRUE(writePng(dir.file("b.png"), image));
    EXPECT_EQ(contents(dir.file("a.png")), contents(dir.file("b.png")));
    EXPECT_EQ(dir.entries(), 2);

    Image back;
    std::string error;
    ASSERT_TRUE(readPng(dir.file("a.png"), 1000, &back, &error)) << error;
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST(PngFile, UnreadableInputsAreRefusedWithAReason) {
    ScratchDir dir;
    std::ofstream(dir.file("text.png")) << "not a picture";
    // 20 x 20 is 400 pixels, one more than the limit of 399 below. The other two cases have a
    // roomy limit, so it cannot be the cause of their refusal.
    ASSERT_TRUE(writePng(dir.file("big.png"), gradient(20, 20, 3)));
    const struct {
        std::string path;
        long long maxPixels;
    } cases[] = {
        {dir.file("missing.png"), 1000},
        {dir.file("text.png"), 1000},
        {dir.file("big.png"), 399},
    };
    for (const auto& c : cases) {
        Image image;
        std::string error;
        EXPECT_FALSE(readPng(c.path, c.maxPixels, &image, &error)) << c.path;
        EXPECT_FALSE(error.empty());
    }
}

TEST(PngFile, FailedWriteLeavesNothing) {
    ScratchDir dir;
    EXPECT_FALSE(writePng(dir.file("no-such-folder/a.png"), gradient(2, 2, 2)));
    EXPECT_FALSE(writePng(dir.file("empty.png"), Image{}));
    // Neither a temporary file nor the missing folder may have been created.
    EXPECT_EQ(dir.entries(), 0);
}

TEST(GifPalette, ExactUpTo256ColoursUniformBeyond) {
    for (int colours : {1, 2, 3, 200, 256}) {
        SCOPED_TRACE(colours);
        Image image = gradient(64, 8, colours);
        IndexedFrame frame = indexFrame(image);
        EXPECT_TRUE(frame.exact);
        size_t size = frame.palette.size();
        // GIF colour tables hold a power of two entries, which the bit test checks. One colour
        // still gets at least 2 entries, 3 colours at least 4, and 200 need the full 256.
        EXPECT_TRUE(size >= 2 && size <= 256 && (size & (size - 1)) == 0);
        EXPECT_GE(size, static_cast<size_t>(colours));
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            ASSERT_EQ(frame.palette[frame.indices[i]], image.pixels[i]);
        }
    }
    Image many = gradient(64, 8, 257);
    // A known colour in place of the first pixel, to follow one value through the reduction below.
    many.pixels[0] = 0x00ff8040;
    IndexedFrame frame = indexFrame(many);
    EXPECT_FALSE(frame.exact);
    EXPECT_EQ(frame.palette.size(), 256u);
    // Each channel goes to its nearest level: 5 levels of 51 for red and blue,
    // 6 of 42.5 for green (rounded to whole values).
    EXPECT_EQ(frame.palette[frame.indices[0]], 0x00ff8033u);
}

// The defaults stand for a file that could not be read. A delay of -1 tells a missing control
// block from a real delay of 0. With several frames, `delay` keeps the value of the last one that
// has a block.
struct DecodedGif {
    int frames = 0;
    int delay = -1;
    bool loops = false;
    std::vector<std::vector<uint32_t>> pictures;
};

DecodedGif decode(const std::string& path) {
    DecodedGif result;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr || DGifSlurp(gif) != GIF_OK) {
        return result;
    }
    result.frames = gif->ImageCount;
    for (int f = 0; f < gif->ImageCount; ++f) {
        const SavedImage& saved = gif->SavedImages[f];
        GraphicsControlBlock control{};
        if (DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK) {
            result.delay = control.DelayTime;
        }
        for (int e = 0; e < saved.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = saved.ExtensionBlocks[e];
            // The identifier is 11 bytes without a terminating zero, so the length is checked
            // first and passed to the string.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                result.loops = true;
            }
        }
        // This is the frame's own table, with no fallback to a global one, so decode suits only
        // files in which every frame carries its table.
        const ColorMapObject* map = saved.ImageDesc.ColorMap;
        std::vector<uint32_t> picture;
        for (int i = 0; i < saved.ImageDesc.Width * saved.ImageDesc.Height; ++i) {
            GifColorType c = map->Colors[saved.RasterBits[i]];
            // Packed as 0x00RRGGBB, the layout of Image pixels, so pictures compare directly.
            picture.push_back((uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue);
        }
        result.pictures.push_back(picture);
    }
    DGifCloseFile(gif, &error);
    return result;
}

TEST(GifFile, LoopingFramesWithExactPixelsAndDelay) {
    ScratchDir dir;
    Image first = gradient(9, 4, 5);
    Image second = gradient(9, 4, 300); // beyond one table: quantised
    GifAnimation gif;
    ASSERT_TRUE(gif.open(dir.file("a.gif"), 9, 4, 54));
    EXPECT_EQ(dir.entries(), 1); // the temporary file only
    ASSERT_TRUE(gif.addFrame(first));
    ASSERT_TRUE(gif.addFrame(first));
    ASSERT_TRUE(gif.addFrame(second));
    ASSERT_TRUE(gif.finish());
    // Still one entry: the temporary file has given way to a.gif.
    EXPECT_EQ(dir.entries(), 1);

    DecodedGif decoded = decode(dir.file("a.gif"));
    EXPECT_EQ(decoded.frames, 3);
    EXPECT_EQ(decoded.delay, 5);
    EXPECT_TRUE(decoded.loops);
    ASSERT_EQ(decoded.pictures.size(), 3u);
    EXPECT_EQ(decoded.pictures[0], first.pixels);
    EXPECT_EQ(decoded.pictures[1], first.pixels);
}

TEST(GifFile, WrongFrameOrUnwritableFileLeavesNothing) {
    ScratchDir dir;
    {
        GifAnimation gif;
        ASSERT_TRUE(gif.open(dir.file("a.gif"), 9, 4, 100));
        // 4 x 9 has as many pixels as 9 x 4, so a check of the pixel count alone would let this
        // frame through. The failure must also stick, making finish fail. The block ends the
        // animation's life before the entries are counted.
        EXPECT_FALSE(gif.addFrame(gradient(4, 9, 2)));
        EXPECT_FALSE(gif.finish());
    }
    GifAnimation other;
    EXPECT_FALSE(other.open(dir.file("missing/a.gif"), 9, 4, 100));
    EXPECT_EQ(dir.entries(), 0);
}

TEST(GifFile, DelayInHundredths) {
    // Milliseconds round to the nearest hundredth, so 4 gives 0 and 5 gives 1. Results stay within
    // 0 to 65535, the range of the 16-bit GIF field. At the largest int, adding 5 before dividing
    // would overflow.
    const int cases[][2] = {{0, 0},    {4, 0},   {5, 1},          {54, 5},
                            {100, 10}, {-30, 0}, {655350, 65535}, {2147483647, 65535}};
    for (const auto& c : cases) {
        EXPECT_EQ(gifDelayHundredths(c[0]), c[1]) << c[0];
    }
}

} // namespace
