#pragma once
// The fixed rows of the system settings: what each entry of the stock, term
// and System.ini vectors stands for and what a new project holds there.
// Texts are UTF-8 here and become Shift-JIS when they enter a record.
#include <cstddef>
#include <cstdint>
#include <span>

struct cStockRow {
    const char* label;
    uint8_t stock;  // kept for the next stage in a new project
    uint8_t reset;  // reset after death in a new project
};
std::span<const cStockRow> StockRows();  // 25 rows

struct cTermRow {
    const char* label;
    const char* text;  // default wording
    int maxBytes;      // edit limit
};
std::span<const cTermRow> TermRows();  // 28 rows

struct cIniRow {
    const char* label;
    const char* key;
    uint32_t kind;  // eIniKind
    int32_t numberDefault;
};
std::span<const cIniRow> IniRows();  // 9 rows

struct cStatusRow {
    const char* text;
    uint32_t maxDigits;
};
std::span<const cStatusRow> StatusRows();  // 5 rows: world score, score, HP, SP, lives

// Default texts of the three menus.
std::span<const char* const> TitleMenuTexts();     // 7
std::span<const char* const> WorldMapMenuTexts();  // 4
std::span<const char* const> OptionMenuTexts();    // 6, the last empty

inline constexpr std::size_t kSoundEffectCount = 17;
inline constexpr std::size_t kMenuMusicCount = 4;  // title, story, challenge, options
inline constexpr std::size_t kPlayModeCount = 4;   // ePlayMode

// Font faces offered for game texts (shared with the stage settings); UTF-8.
std::span<const char* const> SystemFonts();  // 122 faces
