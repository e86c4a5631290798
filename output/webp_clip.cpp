// An animated WebP made with libwebp's animation encoder, one picture at a time.
#include "webp_clip.h"

namespace {

// Lossy pictures at this quality are hard to tell from the lossless ones at a tenth of the size.
constexpr float kLossyQuality = 90;

} // namespace

// No loop count plays the clip forever; the background is transparent, as a picture's is.
bool startWebpClip(WebpClip& clip, int side, bool lossless) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&clip.config)) return false;
    options.anim_params.loop_count = 0;
    options.anim_params.bgcolor = 0;
    clip.config.quality = kLossyQuality;
    clip.config.lossless = lossless;
    // Exact keeps the colour under transparent pixels too, so a frame decodes as it was drawn.
    clip.config.exact = lossless;
    clip.encoder = WebPAnimEncoderNew(side, side, &options);
    return clip.encoder && WebPValidateConfig(&clip.config);
}

// The encoder takes its pictures as ARGB whether they are to be lossy or lossless.
bool addWebpPicture(WebpClip& clip, const std::vector<unsigned char>& rgba, int side, int startMs) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return false;
    picture.use_argb = 1;
    picture.width = side;
    picture.height = side;
    bool added = WebPPictureImportRGBA(&picture, rgba.data(), side * 4) &&
                 WebPAnimEncoderAdd(clip.encoder, &picture, startMs, &clip.config);
    WebPPictureFree(&picture);
    return added;
}

// A last call without a picture gives the encoder the last picture's end.
bool writeWebpClip(WebpClip& clip, int endMs, FILE* out) {
    WebPData data;
    WebPDataInit(&data);
    bool written = WebPAnimEncoderAdd(clip.encoder, nullptr, endMs, nullptr) &&
                   WebPAnimEncoderAssemble(clip.encoder, &data) &&
                   fwrite(data.bytes, 1, data.size, out) == data.size;
    WebPDataClear(&data);
    return written;
}

void releaseWebpClip(WebpClip& clip) {
    if (clip.encoder) WebPAnimEncoderDelete(clip.encoder);
    clip.encoder = nullptr;
}
