/*
 * Scales premultiplied pictures by averaging areas, and pads them with a rim. Resample turns each
 * axis into a table of source runs with fixed-point weights; for each row of the copy it merges
 * the weighted source rows into one line of sums, then folds that line across the columns. Pixel
 * sums are rounded only once, at the very end.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr int Channels = Bitmap::Channels;
constexpr int WeightBits = 12;

/// The run of source pixels under one pixel of the copy, with each one's share in fixed point.
struct Footprint {
    int First = 0;
    std::vector<std::uint32_t> Weights;
};

std::vector<Footprint> Footprints(const ResampleAxis& axis, int sourceCount)
{
    std::vector<Footprint> footprints(axis.Count);
    for (int index = 0; index < axis.Count; ++index) {
        const double from = axis.Start + index * axis.Step;
        // Weights are differences of one rounded running total, so that opaque stays exactly opaque.
        const auto shareBefore = [&](int edge) {
            // With Start 0.5 and Step 2, pixel 0 of the copy covers 0.5 to 2.5: the running totals
            // 0, 1024, 3072, 4096 give weights of 1024, 2048 and 1024.
            return std::lround(std::clamp((edge - from) / axis.Step, 0.0, 1.0) * (1 << WeightBits));
        };
        Footprint& footprint = footprints[index];
        // A run wholly outside the source gets no weights and so comes out transparent; one that
        // overhangs the edge sums to less than 4096 and fades.
        footprint.First = std::clamp(static_cast<int>(std::floor(from)), 0, sourceCount);
        for (int pixel = footprint.First; pixel < sourceCount && pixel < from + axis.Step; ++pixel)
            footprint.Weights.push_back(static_cast<std::uint32_t>(shareBefore(pixel + 1) - shareBefore(pixel)));
    }
    return footprints;
}

} // namespace

Bitmap::Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t{Channels} * width * height) {}

Bitmap Resample(const Bitmap& source, const ResampleAxis& across, const ResampleAxis& down)
{
    const std::vector<Footprint> columns = Footprints(across, source.Width);
    const std::vector<Footprint> rows = Footprints(down, source.Height);
    const int rowLength = source.Width * Channels;
    // Rounds the final shift to nearest. The largest sum, 255 * 4096 * 4096 plus this half, still
    // fits in 32 unsigned bits; one more weight bit would overflow.
    constexpr std::uint32_t half = 1u << (2 * WeightBits - 1);

    Bitmap copy(across.Count, down.Count);
    std::uint8_t* out = copy.Pixels.data();
    std::vector<std::uint32_t> mergedRows(rowLength);
    std::uint32_t* const merged = mergedRows.data();
    for (const Footprint& row : rows) {
        std::memset(merged, 0, rowLength * sizeof *merged);
        const std::uint8_t* in = source.At(0, row.First);
        for (const std::uint32_t weight : row.Weights) {
            for (int index = 0; index < rowLength; ++index)
                merged[index] += weight * *in++;
        }

        for (const Footprint& column : columns) {
            std::uint32_t sums[Channels] = {half, half, half, half};
            const std::uint32_t* pixel = merged + std::ptrdiff_t{column.First} * Channels;
            for (const std::uint32_t weight : column.Weights) {
                for (std::uint32_t& sum : sums)
                    sum += weight * *pixel++;
            }
            for (const std::uint32_t sum : sums)
                *out++ = static_cast<std::uint8_t>(sum >> (2 * WeightBits));
        }
    }
    return copy;
}

Bitmap Extrude(const Bitmap& source)
{
    Bitmap copy(source.Width + 2, source.Height + 2);
    for (int y = 0; y < copy.Height; ++y) {
        // Needs a source of at least one pixel. Three source rows become five, taken from rows 0,
        // 0, 1, 2, 2.
        const int from = std::clamp(y - 1, 0, source.Height - 1);
        std::memcpy(copy.At(0, y), source.At(0, from), Channels);
        std::memcpy(copy.At(1, y), source.At(0, from), std::size_t{Channels} * source.Width);
        std::memcpy(copy.At(source.Width + 1, y), source.At(source.Width - 1, from), Channels);
    }
    return copy;
}

} // namespace Engine
