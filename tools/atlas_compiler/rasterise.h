#pragma once

#include "engine/render/atlas_format.h"

#include <string>

/// One picture as an atlas stores it, but for its name.
struct Picture {
    Engine::AtlasFormat::Entry Entry;
    std::string Pixels;
};

/// Draws an SVG document, trims its blank edges and compresses it. Throws with the reason when the document is bad.
Picture Rasterise(const std::string& svg);
