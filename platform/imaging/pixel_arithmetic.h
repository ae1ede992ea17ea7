#pragma once

#include <QtGlobal>

namespace imaging {

// A product of two levels out of 255 brought back to one, rounded as the painter rounds a channel.
template <class Integer>
constexpr Integer divideBy255(Integer product) {
    return (product + (product >> 8) + 0x80) >> 8;
}

// x times a plus y times b, levels out of 255 that add up to 255 at most, each channel rounded as the painter
// rounds it.
inline quint32 interpolated(quint32 x, quint32 a, quint32 y, quint32 b) {
    quint32 redBlue = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

// A premultiplied pixel times a level out of 255, each channel rounded as the raster painter rounds it.
inline quint32 byteMultiplied(quint32 pixel, quint32 level) { return interpolated(pixel, level, 0, 0); }

// A premultiplied pixel laid source over another, in 1/255ths as a painter's SourceOver gives:
// without branches, as an opaque pixel keeps none of what lies beneath and a clear one all of it exactly.
inline quint32 pixelOver(quint32 source, quint32 beneath) { return source + byteMultiplied(beneath, 255 - (source >> 24)); }

// Whether the processor runs eight floats or 32 bytes at a time, with fused multiply-adds.
inline bool hasAvx2AndFma() {
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

}  // namespace imaging
