// Integer pixel position and 24-bit colours shared by the geometry and the canvas.
#pragma once

#include <cstdint>

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

using TCouleur = std::uint32_t; // 0xRRGGBB

constexpr TCouleur RGB(unsigned r, unsigned g, unsigned b) {
    return (r << 16) | (g << 8) | b;
}
