/*
 * Turns the text of an SVG into a picture for an atlas: measures it, draws it with librsvg on a
 * cairo surface, finds the smallest rectangle that holds all the ink, and compresses that part
 * with zstd. Rasterise runs these steps in a fixed order, since each needs Entry fields set by the
 * one before. Size, pivot and slice are in the SVG's own units, while the canvas and the kept part
 * are in pixels. A failure in any step leaves as an exception.
 */
#include "rasterise.h"

#include <algorithm>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>
#include <zstd.h>

namespace {

using Engine::AtlasFormat::Entry;

// The canvas is 1280 units wide, so two pixels to the unit stay sharp in a window 2560 pixels wide.
constexpr double PixelsPerUnit = 2;
// In pixels, unlike the sizes that Measure reads.
constexpr double LongestSide = 2560;
constexpr float DefaultFrameSeconds = 0.125f;
constexpr int CompressionLevel = 3;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes ownership of the error, so its message is copied before it is freed.
[[noreturn]] void Fail(GError* error)
{
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

/// The numbers in an attribute of the root element. librsvg keeps attributes that it does not know to itself.
template <std::size_t Count>
std::optional<std::array<float, Count>> RootNumbers(const std::string& svg, const std::string& name)
{
    // Only the text up to the first closing bracket is searched, so the same attribute on a child
    // element is not picked up.
    const std::size_t start = svg.find("<svg");
    const std::string root = svg.substr(start, svg.find('>', start) - start);
    const std::size_t at = root.find(name + "=");
    if (at == std::string::npos)
        return std::nullopt;

    const std::size_t quote = at + name.size() + 1;
    // Reads up to the next quote of the kind that opened the value, so single and double quotes
    // both work.
    std::istringstream value(root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1));
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        value >> number;
    // Rejects too few numbers as well as anything left over. For two numbers "8 4" passes, while
    // "8", "8 4 2" and "8,4" all throw.
    if (std::string rest; !value || value >> rest)
        throw std::runtime_error(name + " needs " + std::to_string(Count) + " numbers separated by spaces");
    return numbers;
}

Entry Measure(const std::string& svg, RsvgHandle& document)
{
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(&document, &width, &height)) {
        // Used when librsvg cannot give a size in pixels. The last two numbers of the viewBox are
        // its width and height; without one they stay 0 and the check below throws.
        const auto viewBox = RootNumbers<4>(svg, "viewBox").value_or(std::array<float, 4>{});
        width = viewBox[2];
        height = viewBox[3];
    }
    if (width < 1 || height < 1)
        throw std::runtime_error("the root element needs a width and a height, or a viewBox");

    Entry entry;
    entry.Size = {static_cast<float>(width), static_cast<float>(height)};
    // Without data-pivot the pivot is the centre.
    entry.Pivot = RootNumbers<2>(svg, "data-pivot").value_or(std::array{entry.Size[0] / 2, entry.Size[1] / 2});
    entry.Slice = RootNumbers<4>(svg, "data-slice").value_or(entry.Slice);
    entry.Seconds = RootNumbers<1>(svg, "data-seconds").value_or(std::array{DefaultFrameSeconds})[0];
    // Slice elements 0 and 2 share the width, 1 and 3 the height. Borders that meet exactly are
    // allowed.
    if (entry.Slice[0] + entry.Slice[2] > width || entry.Slice[1] + entry.Slice[3] > height)
        throw std::runtime_error("the borders of data-slice overlap");
    if (entry.Seconds <= 0)
        throw std::runtime_error("data-seconds must be above 0");

    // A picture of 100 by 50 gets the full scale of 2 and becomes 200 by 100. One of 2000 by 1000
    // is held to 2560 / 2000 = 1.28 and becomes 2560 by 1280.
    const double scale = std::min(PixelsPerUnit, LongestSide / std::max(width, height));
    // A very thin picture could round to 0: 10000 by 1 has a scale of 0.256, and its height is
    // raised to one pixel.
    entry.Canvas = {std::max(1, static_cast<int>(std::lround(width * scale))),
                    std::max(1, static_cast<int>(std::lround(height * scale)))};
    return entry;
}

Surface Draw(RsvgHandle& document, const Entry& entry)
{
    const auto [width, height] = entry.Canvas;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // Worked out from the rounded canvas and not from the scale, so that the drawing fills it to
    // the edge: a width of 10.3 gets 21 pixels and a factor of 21 / 10.3.
    cairo_scale(context.get(), width / double{entry.Size[0]}, height / double{entry.Size[1]});

    const RsvgRectangle viewport{0, 0, entry.Size[0], entry.Size[1]};
    if (GError* error = nullptr; !rsvg_handle_render_document(&document, context.get(), &viewport, &error))
        Fail(error);
    // Cairo requires a flush before the pixels are read directly, as Row does.
    cairo_surface_flush(surface.get());
    return surface;
}

// The stride is in bytes and may be wider than the pixels of a row, so it is added before the
// cast.
const std::uint32_t* Row(cairo_surface_t& surface, int y)
{
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(&surface);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(&surface) + y * stride);
}

// Returns left, top, width and height. While searching, right and bottom lie one past the last
// inked pixel: ink in columns 3 to 5 and rows 2 to 4 gives {3, 2, 3, 3}.
std::array<std::int32_t, 4> InkedPart(cairo_surface_t& surface, int width, int height)
{
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = Row(surface, y);
        int first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        int last = width;
        // Needs no bound, since this row is known to hold an inked pixel.
        while (row[last - 1] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // A blank picture keeps one transparent pixel, so the part is never empty.
    if (bottom == 0)
        return {0, 0, 1, 1};
    return {left, top, right - left, bottom - top};
}

std::string Compress(cairo_surface_t& surface, const std::array<std::int32_t, 4>& part)
{
    const auto [left, top, width, height] = part;
    std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
    std::uint8_t* out = rgba.data();
    for (int y = top; y < top + height; ++y) {
        // Cairo packs a pixel as alpha, red, green, blue from the highest byte down. Shifting the
        // whole number gives the same RGBA order on any machine: 0x80402010 becomes 40 20 10 80.
        // The colours stay premultiplied by alpha.
        const std::uint32_t* row = Row(surface, y);
        for (int x = left; x < left + width; ++x) {
            *out++ = static_cast<std::uint8_t>(row[x] >> 16);
            *out++ = static_cast<std::uint8_t>(row[x] >> 8);
            *out++ = static_cast<std::uint8_t>(row[x]);
            *out++ = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }

    // The bound is large enough for the worst case; the string is cut to the real size afterwards.
    std::string packed(ZSTD_compressBound(rgba.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), rgba.data(), rgba.size(), CompressionLevel);
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

} // namespace

Picture Rasterise(const std::string& svg)
{
    GError* error = nullptr;
    const Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                            g_object_unref);
    if (!document)
        Fail(error);

    Picture picture{Measure(svg, *document), {}};
    const Surface surface = Draw(*document, picture.Entry);
    picture.Entry.Kept = InkedPart(*surface, picture.Entry.Canvas[0], picture.Entry.Canvas[1]);
    picture.Pixels = Compress(*surface, picture.Entry.Kept);
    // Also lets Compile tell a whole cache file from one that was cut short.
    picture.Entry.PixelBytes = static_cast<std::uint32_t>(picture.Pixels.size());
    return picture;
}
