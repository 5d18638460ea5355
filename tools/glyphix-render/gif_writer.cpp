/*
 * Encodes frames with giflib into an AtomicOutput. The order is open(), addFrame() for each
 * picture, then finish(). An error in any step sets a flag that later calls do not clear, and
 * finish() then discards the temporary file instead of renaming it.
 */
#include "tools/glyphix-render/gif_writer.h"
#include "tools/glyphix-render/gif_palette.h"

#include <gif_lib.h>

#include <algorithm>

namespace {

int writeToFile(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* file = static_cast<FILE*>(gif->UserData);
    // A count below the requested length is how giflib learns that the write failed.
    return static_cast<int>(fwrite(bytes, 1, static_cast<size_t>(length), file));
}

} // namespace

int gifDelayHundredths(int delayMs) {
    // 24 ms gives 2 and 25 ms gives 3; negative delays end up as 0.
    long long rounded = (static_cast<long long>(delayMs) + 5) / 10;
    return static_cast<int>(std::clamp<long long>(rounded, 0, 65535));
}

GifAnimation::~GifAnimation() {
    if (gif != nullptr) {
        int error = 0;
        // Closing may still write through the output's stream, which is open here because members
        // are destroyed after this body.
        EGifCloseFile(gif, &error);
    }
}

bool GifAnimation::open(const std::string& path, int frameWidth, int frameHeight, int delayMs) {
    // GIF stores sizes in 16 bits. The check precedes output.open(), so a bad size creates no
    // file.
    if (frameWidth < 1 || frameHeight < 1 || frameWidth > 65535 || frameHeight > 65535 ||
        !output.open(path)) {
        return false;
    }
    width = frameWidth;
    height = frameHeight;
    delayHundredths = gifDelayHundredths(delayMs);
    int error = 0;
    gif = EGifOpen(output.stream(), writeToFile, &error);
    if (gif == nullptr) {
        return false;
    }
    // Extensions belong to the 89a format, so the version is set before the header is written.
    EGifSetGifVersion(gif, true);
    failed =
        EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_ERROR || !putLoopExtension();
    return !failed;
}

// The application extension that makes viewers repeat the animation for ever.
bool GifAnimation::putLoopExtension() {
    static const GifByteType name[] = "NETSCAPE2.0";
    // The 1 identifies the loop block, and the two zeros are a 16-bit repeat count where zero
    // means endless.
    static const GifByteType loopForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 11, name) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 3, loopForever) != GIF_ERROR &&
           EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

// A graphics control block applies only to the image after it, so addFrame() writes one before
// each image.
bool GifAnimation::putFrameDelay() {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayHundredths;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    size_t length = EGifGCBToExtension(&control, bytes);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), bytes) !=
           GIF_ERROR;
}

bool GifAnimation::addFrame(const Image& image) {
    // A frame of the wrong size spoils the whole animation, not just this call.
    if (gif == nullptr || failed || image.width != width || image.height != height) {
        failed = true;
        return false;
    }
    IndexedFrame frame = indexFrame(image);
    std::vector<GifColorType> colours(frame.palette.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        colours[i].Red = static_cast<GifByteType>(frame.palette[i] >> 16);
        colours[i].Green = static_cast<GifByteType>(frame.palette[i] >> 8);
        colours[i].Blue = static_cast<GifByteType>(frame.palette[i]);
    }
    // giflib accepts only power-of-two table sizes, which indexFrame() provides.
    ColorMapObject* table = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    bool ok = table != nullptr && putFrameDelay() &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, table) != GIF_ERROR;
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(gif, frame.indices.data() + static_cast<size_t>(y) * width, width) !=
             GIF_ERROR;
    }
    GifFreeMapObject(table);
    failed = !ok;
    return ok;
}

bool GifAnimation::finish() {
    if (gif == nullptr) {
        return false;
    }
    int error = 0;
    // Closing writes the GIF trailer through the stream, so it must come before commit() closes
    // that stream.
    bool closed = EGifCloseFile(gif, &error) != GIF_ERROR;
    gif = nullptr;
    if (failed || !closed) {
        output.discard();
        return false;
    }
    return output.commit();
}
