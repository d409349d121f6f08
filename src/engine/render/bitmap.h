#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels, measured from the top left as textures and windows count them.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory: premultiplied RGBA, top row first.
struct Bitmap {
    static constexpr int Channels = 4;

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    std::uint8_t* At(int x, int y) { return Pixels.data() + (std::ptrdiff_t{y} * Width + x) * Channels; }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + (std::ptrdiff_t{y} * Width + x) * Channels; }
};

/// How one axis of a scaled copy lies over its source: pixel i covers the source from `Start + i * Step` onward.
struct ResampleAxis {
    int Count = 0;
    double Start = 0;
    double Step = 1;
};

/// A scaled copy in which each pixel is the mean of the area it covers. Beyond the source all is transparent.
Bitmap Resample(const Bitmap& source, const ResampleAxis& across, const ResampleAxis& down);

/// A copy with its outermost pixels repeated once on every side, so that filtering never picks up a neighbour.
Bitmap Extrude(const Bitmap& source);

} // namespace Engine
