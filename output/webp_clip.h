// The clip's encoder: its pictures encoded one by one into an animated WebP, none kept once
// encoded, so that only the encoded clip grows with its length.
#pragma once

#include <cstdio>
#include <vector>
#include <webp/encode.h>
#include <webp/mux.h>

struct WebpClip {
    WebPAnimEncoder* encoder = nullptr;
    WebPConfig config;
};

// An encoder of side x side pictures, lossy (alpha kept) or lossless; false when libwebp refuses.
bool startWebpClip(WebpClip& clip, int side, bool lossless);
// A picture of 8-bit RGBA, top row first, shown from startMs on.
bool addWebpPicture(WebpClip& clip, const std::vector<unsigned char>& rgba, int side, int startMs);
// The whole clip into out, its last picture shown until endMs, looping forever.
bool writeWebpClip(WebpClip& clip, int endMs, FILE* out);
void releaseWebpClip(WebpClip& clip);
