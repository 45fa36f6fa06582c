/*
 * Turns a surface into words that are either opaque or zero, testing the mask first and fetching a
 * colour only for pixels that stay visible.
 */
#include "media/DibArgb.h"

namespace {
bool MaskIsWhite(const cDib& dib, int x, int y) {
    const uint8_t* mask = dib.MaskPixel(x, y);
    if (dib.Bits() == 8) return mask[0] == 0xFF;
    return mask[0] == 0xFF && mask[1] == 0xFF && mask[2] == 0xFF;
}
}  // namespace

std::vector<uint32_t> ToArgb(const cDib& dib, eMaskUse maskUse) {
    std::vector<uint32_t> words(static_cast<std::size_t>(dib.Width()) * dib.Height());
    const bool masked = maskUse == eMaskUse::kApply && dib.HasMask();
    std::size_t i = 0;
    for (int y = 0; y < dib.Height(); ++y) {
        for (int x = 0; x < dib.Width(); ++x, ++i) {
            // The vector starts out zeroed, so skipping a pixel leaves its word 0; i still
            // advances in the loop header.
            if (masked && MaskIsWhite(dib, x, y)) continue;
            const cRgb c = dib.ColourAt(x, y);
            words[i] = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
        }
    }
    return words;
}
