#pragma once
// A surface as 32-bit ARGB words for display, so that the window side only
// wraps them (a QImage of Format_ARGB32_Premultiplied, width x 4 bytes per
// line) and needs no rule of its own.
#include <cstdint>
#include <vector>

#include "media/Dib.h"

enum class eMaskUse { kApply, kIgnore };

// Rows from the top, Width() words each, 0xAARRGGBB. Where the mask is white
// (the picture's transparent pixels) the word is 0, elsewhere the colour
// with alpha 255; alpha is never partial, so the words are premultiplied and
// straight alike. 8-bit pixels go through the surface's colour table; the
// fourth byte of 32-bit pixels is not used. Without a mask, or with kIgnore,
// every pixel is opaque.
std::vector<uint32_t> ToArgb(const cDib& dib, eMaskUse maskUse = eMaskUse::kApply);
