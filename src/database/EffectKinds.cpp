/*
 * Holds the parameter tables of the character and screen effect kinds and applies a kind change to
 * a record. Convert turns each UTF-8 source table into Shift-JIS cEffectKind entries, which
 * CharaEffectKinds and ScrEffectKinds keep for the rest of the run. Kind looks an entry up by
 * number, and both ChangeKind overloads go through ApplyKindChange, which takes the new defaults
 * from that entry. A row's position in its source table is its kind number, the number records
 * store in m_Kind, so rows must keep their places.
 */
#include "database/EffectKinds.h"

#include "text/Sjis.h"

namespace {

// The tables as written in the sources (UTF-8); converted once on first use.
struct cSlotSource {
    // After conversion a slot counts as used only when its label is non-empty; Enabled() does not
    // look at the range.
    const char* label;
    int32_t min, max, def;
};
constexpr cSlotSource kUnused{"", 0, 0, 0};

using cSlotSources = std::array<cSlotSource, kEffectParamCount>;

// Carries no kind number of its own: the row's index is the number. The slots stand in the order
// of m_Params, so slot i describes parameter i.
struct cKindSource {
    const char* name;
    const char* note;
    cSlotSources slots;
};

// The label gives the unit as tenths of a second, so the default 5 runs for half a second and the
// default 10 for one second. Both constants accept 1..9999, that is up to 999.9 s.
constexpr const char* kTimeLabel = "実行時間(1/10s)";
constexpr cSlotSource kTime5{kTimeLabel, 1, 9999, 5};
constexpr cSlotSource kTime10{kTimeLabel, 1, 9999, 10};

// Each note has one line for Direct3D on and one for it off, split by the line feed. The variant
// without remarks keeps both headings, so the text has two lines for it too.
constexpr const char* kNoteNone = "Direct3D有効時：\nDirect3D無効時：";
constexpr const char* kNoteRatherSlow = "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い";
constexpr const char* kNoteFast = "Direct3D有効時：速い\nDirect3D無効時：速い";
constexpr const char* kNoteSlow = "Direct3D有効時：遅い\nDirect3D無効時：遅い";
constexpr const char* kNoteTooSlow = "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ";

// Character effects, kinds 1..16.
constexpr cSlotSources kCharaSplit = {
    kTime5, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kUnused};
// Shared by the horizontal and vertical wave, kinds 4 and 5. The last slot, the coarseness, is
// also the value that loading fills in for old files, so its place and default matter beyond the
// effect pages.
constexpr cSlotSources kCharaWave = {
    kTime5, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2}, {"波の粗さ(dot)", 1, 4, 2}};
constexpr cSlotSources kCharaRotate = {
    kTime10, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kUnused, kUnused};

// Row 0 is the blank entry for "no kind" and must stay first, because Kind falls back to it.
// Moving or inserting a row before the end would change the meaning of stored kinds, of
// kCharaEffectColourChange (13) and of the slot lists in EffectRecords.cpp.
constexpr cKindSource kCharaKinds[] = {
    {"", "", {kUnused, kUnused, kUnused, kUnused, kUnused}},
    {"破裂", kNoteNone, {kTime5, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, kUnused, kUnused}},
    {"分割（横）", kNoteNone, kCharaSplit},
    {"分割（縦）", kNoteNone, kCharaSplit},
    {"波（横）", kNoteRatherSlow, kCharaWave},
    {"波（縦）", kNoteRatherSlow, kCharaWave},
    {"点滅", kNoteFast, {kTime10, {"点滅間隔(1/60s)", 1, 9999, 2}, kUnused, kUnused, kUnused}},
    {"回転A", "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視", kCharaRotate},
    {"回転B", "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視", kCharaRotate},
    {"回転（奥）",
     kNoteNone,
     {kTime10, {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, kUnused, kUnused}},
    {"円",
     kNoteRatherSlow,
     {kTime5, {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, {"円の粗さ(dot)", 1, 4, 2}, kUnused}},
    {"拡大", kNoteNone, {kTime10, {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, kUnused, kUnused}},
    {"レンズ",
     kNoteSlow,
     {kTime10,
      {"開始距離", 0, 100, 100},
      {"終了距離", 0, 100, 5},
      {"ズレX(dot)", -16, 16, 0},
      {"ズレY(dot)", -16, 16, 0}}},
    {"色変化",
     "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
     {kTime10, {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, kUnused}},
    {"半透明",
     "Direct3D有効時：画面エフェクト実行中は遅い\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
     {kTime10, {"点滅間隔(1/60s)", 1, 9999, 9999}, kUnused, kUnused, kUnused}},
    {"モザイク",
     "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上だと遅い",
     {kTime10, {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, kUnused, kUnused}},
    {"ぼかし",
     "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
     {kTime10, {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, kUnused, kUnused}},
};

// Screen effects, kinds 1..13.
constexpr cKindSource kScrKinds[] = {
    {"", "", {kUnused, kUnused, kUnused, kUnused, kUnused}},
    {"移動",
     kNoteNone,
     {kTime10,
      {"開始座標X(dot)", -640, 640, 0},
      {"開始座標Y(dot)", -480, 480, 0},
      {"終了座標X(dot)", -640, 640, 640},
      {"終了座標Y(dot)", -480, 480, 0}}},
    {"振動（横）", kNoteNone, {kTime10, {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, kUnused, kUnused}},
    {"振動（縦）", kNoteNone, {kTime10, {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, kUnused, kUnused}},
    {"分割（横）",
     kNoteNone,
     {kTime10, {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}, kUnused}},
    {"分割（縦）",
     kNoteNone,
     {kTime10, {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}, kUnused}},
    {"波（横）",
     kNoteRatherSlow,
     {kTime10,
      {"開始幅(dot)", 0, 640, 0},
      {"終了幅(dot)", 0, 640, 640},
      {"波の数", 2, 240, 4},
      {"波の粗さ(dot)", 1, 48, 8}}},
    {"波（縦）",
     kNoteRatherSlow,
     {kTime10,
      {"開始幅(dot)", 0, 480, 0},
      {"終了幅(dot)", 0, 480, 480},
      {"波の数", 2, 320, 4},
      {"波の粗さ(dot)", 1, 64, 10}}},
    {"点滅", kNoteFast, {kTime10, {"点滅間隔(1/60s)", 1, 9999, 10}, kUnused, kUnused, kUnused}},
    {"回転",
     "Direct3D有効時：\nDirect3D無効時：遅い",
     {kTime10, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kUnused, kUnused}},
    {"円",
     kNoteRatherSlow,
     {kTime10, {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, {"円の粗さ(dot)", 1, 48, 8}, kUnused}},
    {"拡大",
     "Direct3D有効時：\nDirect3D無効時：やや遅い",
     {kTime10, {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, kUnused, kUnused}},
    {"レンズ",
     kNoteTooSlow,
     {kTime10,
      {"開始距離", 0, 1500, 1500},
      {"終了距離", 0, 1500, 5},
      {"ズレX(dot)", -320, 320, 0},
      {"ズレY(dot)", -240, 240, 0}}},
    {"モザイク",
     "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
     {kTime10, {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, kUnused, kUnused}},
};

// Takes the array by reference so that N is deduced and a new row is picked up without a count to
// maintain. Row order is kept, which makes the index in the result the kind number.
template <std::size_t N>
std::vector<cEffectKind> Convert(const cKindSource (&sources)[N]) {
    std::vector<cEffectKind> kinds;
    for (const cKindSource& source : sources) {
        cEffectKind kind{text::Sjis(source.name), text::Sjis(source.note), {}};
        for (int i = 0; i < kEffectParamCount; ++i) {
            // Slots are copied by position, unused ones included, so each kind ends up with
            // exactly kEffectParamCount slots.
            const cSlotSource& slot = source.slots[i];
            kind.paramSlots[i] = {text::Sjis(slot.label), slot.min, slot.max, slot.def};
        }
        kinds.push_back(std::move(kind));
    }
    return kinds;
}

// Works on references to the record's own kind and parameters, so both effect classes share one
// rule and differ only in the table. Going from character kind 4 (wave) to 6 (blink) leaves the
// parameters 10, 2, 0, 0, 0.
void ApplyKindChange(const cEffectKindTable& table, int32_t kind, int32_t& storedKind,
                     int32_t (&params)[kEffectParamCount]) {
    // Must come before the reset: choosing the kind already held would otherwise wipe the values
    // the user has entered.
    if (kind == storedKind) return;
    storedKind = kind;
    const cEffectKind& info = table.Kind(kind);
    // Unused slots have the default 0, so no value of the former kind is left behind in them.
    for (int i = 0; i < kEffectParamCount; ++i) params[i] = info.paramSlots[i].def;
}

}  // namespace

// Negative and too large numbers, such as 17 in the character table with its rows 0..16, get row 0
// instead of reading outside the vector. The table therefore needs at least that one row.
const cEffectKind& cEffectKindTable::Kind(int32_t kind) const {
    return kind > 0 && kind < static_cast<int32_t>(m_Kinds.size()) ? m_Kinds[kind] : m_Kinds[kEffectKindNone];
}

const cEffectKindTable& CharaEffectKinds() {
    // Built on the first call and kept until the program ends, so references to the table and its
    // entries stay valid for callers.
    static const cEffectKindTable table(Convert(kCharaKinds));
    return table;
}

const cEffectKindTable& ScrEffectKinds() {
    static const cEffectKindTable table(Convert(kScrKinds));
    return table;
}

void ChangeKind(cEdCharaEffect& effect, int32_t kind) {
    ApplyKindChange(CharaEffectKinds(), kind, effect.m_Kind, effect.m_Params);
}

void ChangeKind(cEdScrEffect& effect, int32_t kind) {
    ApplyKindChange(ScrEffectKinds(), kind, effect.m_Kind, effect.m_Params);
}
