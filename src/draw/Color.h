#pragma once

#include <array>
#include <cstdint>

// An RGB colour; the core draws with these so it needs no GUI library.
struct Color
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr std::uint32_t rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    friend constexpr bool operator==(Color, Color) = default;
};

// The 16 screen colours, by index.
// clang-format off
inline constexpr std::array<Color, 16> Palette = {{
        {0, 0, 0},       // 0 black
        {0, 0, 128},     // 1 blue
        {0, 128, 0},     // 2 green
        {0, 128, 128},   // 3 cyan
        {128, 0, 0},     // 4 red
        {128, 0, 128},   // 5 magenta
        {128, 128, 0},   // 6 brown
        {192, 192, 192}, // 7 light grey
        {128, 128, 128}, // 8 dark grey
        {0, 0, 255},     // 9 light blue
        {0, 255, 0},     // 10 light green
        {0, 255, 255},   // 11 light cyan
        {255, 0, 0},     // 12 light red
        {255, 0, 255},   // 13 light magenta
        {255, 255, 0},   // 14 yellow
        {255, 255, 255}, // 15 white
}};
// clang-format on

// Palette indices by name: the screens and printouts speak of colours by these.
namespace PaletteIndex {
inline constexpr int Black = 0;
inline constexpr int Blue = 1;
inline constexpr int Green = 2;
inline constexpr int Cyan = 3;
inline constexpr int Red = 4;
inline constexpr int Magenta = 5;
inline constexpr int Brown = 6;
inline constexpr int LightGrey = 7;
inline constexpr int DarkGrey = 8;
inline constexpr int LightBlue = 9;
inline constexpr int LightGreen = 10;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int LightMagenta = 13;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
} // namespace PaletteIndex

inline constexpr Color PaletteColor(int index)
{
    return Palette[static_cast<std::size_t>(index & 15)];
}

// Background of the plot display.
inline constexpr Color PlotBackground {255, 255, 224};
