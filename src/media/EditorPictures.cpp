/*
 * Loads the editor's pictures into one table of surfaces and builds the palette images from them.
 * The palettes and the key colour are handed to every picture load, so they have to be set before
 * it. EditorImageTable describes each slot, LoadImages fills the slots from those descriptions,
 * and ComposePaletteImages then copies cells from the loaded sheets into the five palette slots.
 * The special character bitmaps live in a list of their own and depend on the palettes but not on
 * the table.
 */
#include "media/EditorPictures.h"

#include "base/Messages.h"
#include "database/CharaBmp.h"
#include "text/Sjis.h"

namespace {

constexpr int kPaletteImageWidth = 256;
constexpr int kPaletteImageHeight = 480;
constexpr cRgb kBlack{0, 0, 0};

cImageDesc Sheet(std::string name, bool mask, int mirrorWidth = 0) {
    cImageDesc desc;
    desc.m_Name = std::move(name);
    desc.m_Mask = mask;
    desc.m_MirrorWidth = mirrorWidth;
    return desc;
}

// Draws `parts` onto `target` after filling it black; each part is
// (x, y, width, height, source x, source y) from `source`.
struct cPart {
    int x, y, width, height, sx, sy;
};

void Compose(cDib& target, const cDib& source, const std::vector<cPart>& parts) {
    if (target.IsEmpty()) return;
    target.Fill(kBlack);
    for (const cPart& p : parts) target.Blit(p.x, p.y, p.width, p.height, source, p.sx, p.sy, false);
}

}  // namespace

std::array<cImageDesc, kEditorImageCount> EditorImageTable(const std::string& stageBack, const std::string& worldBack) {
    std::array<cImageDesc, kEditorImageCount> table;
    table[kImageStageBack] = Sheet(stageBack, false);
    table[kImageBlock] = Sheet("bmp\\Block.bmp", false);
    // Sheet n = 0 fills slots 2 and 3 from Character1.bmp and n = 7 fills slots 16 and 17 from
    // Character8.bmp, which ends just below kImageItem at 18.
    for (int n = 0; n < kCharaSheetCount; ++n) {
        const std::string name = "bmp\\Character" + std::to_string(n + 1) + ".bmp";
        table[CharaSheetImage(n, false)] = Sheet(name, true);
        table[CharaSheetImage(n, true)] = Sheet(name, true, kCellDots);
    }
    table[kImageItem] = Sheet("bmp\\Item.bmp", true);
    table[kImageItemMini] = Sheet("bmp\\Item_Mini.bmp", true);
    table[kImageShot] = Sheet("bmp\\Shot.bmp", true);
    table[kImageMark] = Sheet("bmp\\Mark.bmp", true);
    table[kImageWorldBack] = Sheet(worldBack, false);
    table[kImageWorldMapChip] = Sheet("bmp\\WorldMapChip.bmp", true);
    table[kImageWorldEvent] = Sheet("bmp\\WorldEvent.bmp", true);
    table[kImageSymbol] = Sheet("bmp\\Symbol.bmp", true);
    table[kImageAccessory] = Sheet("bmp\\Accessory.bmp", true);
    // Relies on the five palette indexes being consecutive, 27 to 31; an image numbered in between
    // would get this description as well.
    for (int i = kImageBlockPalette; i <= kImageMarkPalette; ++i) {
        cImageDesc& desc = table[i];
        desc = Sheet(kEmptySurfaceName, true);
        desc.m_Bits = 8;
        desc.m_Width = kPaletteImageWidth;
        desc.m_Height = kPaletteImageHeight;
    }
    return table;
}

bool cEditorPictures::LoadPalettes() {
    const char* format = "パレットの生成に失敗！\n%s が見つかりません！";
    if (!LoadPaletteFile(m_Palettes.m_Palette, files::kPalette)) {
        ErrorBoxf(text::Sjis(format).c_str(), files::kPalette);
        return false;
    }
    // Done before the second file is tried, so the derived indexes and table match the first
    // palette even when the second one fails.
    m_Palettes.DeriveFromPalette();
    if (!LoadPaletteFile(m_Palettes.m_Palette2, files::kPalette2)) {
        ErrorBoxf(text::Sjis(format).c_str(), files::kPalette2);
        return false;
    }
    return true;
}

void cEditorPictures::SetKeyColour(const uint8_t (&stored)[3]) {
    // The bytes keep their stored order and are not rearranged as red, green and blue, because
    // IsKey compares them one by one with a pixel's bytes.
    m_Palettes.m_KeyColour = {stored[0], stored[1], stored[2]};
}

bool cEditorPictures::LoadImages(const std::string& stageBack, const std::string& worldBack) {
    const auto table = EditorImageTable(stageBack, worldBack);
    for (int i = 0; i < kEditorImageCount; ++i) {
        // The result of LoadBackground is dropped on purpose here: a missing background does not
        // stop the load, while any other failed picture does and leaves the later slots as they
        // were.
        if (i == kImageStageBack || i == kImageWorldBack) {
            LoadBackground(i, table[i].m_Name);
        } else if (!m_Images[i].Load(table[i], m_Palettes)) {
            return false;
        }
    }
    return true;
}

bool cEditorPictures::LoadBackground(int index, const std::string& name) {
    // at() throws for an index outside the table, but nothing here checks that the index is one of
    // the two backgrounds.
    cDib& image = m_Images.at(index);
    if (name.empty()) {
        image.Free();
        return false;
    }
    // LoadQuiet needs somewhere to put its error; it is not read, since callers get only the
    // result.
    cPictureError ignored;
    return image.LoadQuiet(Sheet(name, false), m_Palettes, ignored);
}

void cEditorPictures::ComposePaletteImages() {
    const cDib& block = m_Images[kImageBlock];
    Compose(m_Images[kImageBlockPalette], block, {{0, 0, block.Width(), block.Height(), 0, 0}});

    // The first cell column of each character sheet, side by side.
    cDib& charas = m_Images[kImageCharaPalette];
    // Each column has a different source sheet, so Compose, which takes a single source, does not
    // fit. Sheet 7 lands at x = 224 and the eight columns fill the 256-dot width exactly.
    if (!charas.IsEmpty()) {
        charas.Fill(kBlack);
        for (int n = 0; n < kCharaSheetCount; ++n) {
            const cDib& sheet = m_Images[CharaSheetImage(n, false)];
            charas.Blit(kCellDots * n, 0, kCellDots, sheet.Height(), sheet, 0, 0, false);
        }
    }

    // Every other cell column of the item sheet (the first of each item's two frames).
    const cDib& item = m_Images[kImageItem];
    std::vector<cPart> items;
    // Item column n = 3 is taken from source x = 192 and drawn at x = 96.
    for (int n = 0; n < 8; ++n) items.push_back({kCellDots * n, 0, kCellDots, item.Height(), 2 * kCellDots * n, 0});
    Compose(m_Images[kImageItemPalette], item, items);

    // The shots' first 16-dot frames, centred in 32-dot cells, 15 to a column.
    constexpr int kShotDots = 16, kShotRows = 30, kShotColumns = 4, kCellsDown = 15, kCentre = 8;
    std::vector<cPart> shots;
    for (int j = 0; j < kShotColumns; ++j) {
        for (int k = 0; k < kShotRows; ++k) {
            // Each source column j takes two cell columns of the target, as 30 frames do not fit
            // in 15 rows. For j = 1, k = 17 the frame at source (32, 272) goes to x = 32 + 64 + 8
            // = 104, y = 64 + 8 = 72.
            shots.push_back({kCellDots * (k / kCellsDown) + 2 * kCellDots * j + kCentre,
                             kCellDots * (k % kCellsDown) + kCentre, kShotDots, kShotDots, kCellDots * j,
                             kShotDots * k});
        }
    }
    Compose(m_Images[kImageShotPalette], m_Images[kImageShot], shots);

    const cDib& mark = m_Images[kImageMark];
    Compose(m_Images[kImageMarkPalette], mark, {{0, 0, mark.Width(), mark.Height(), 0, 0}});
}

bool cEditorPictures::LoadCharaBitmaps(const std::vector<cEdCharaBmp>& list) {
    // Starts every slot empty and sizes the cache by the list, so that entry i is found at 2i and
    // 2i + 1 even when entries before it have no file.
    m_CharaBitmaps.assign(2 * list.size(), cDib());
    bool allRead = true;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const cEdCharaBmp& entry = list[i];
        if (entry.m_Path.empty()) continue;
        cPictureError error;
        cDib& plain = m_CharaBitmaps[2 * i];
        // One bad file costs only its own entry, which stays empty.
        if (!plain.LoadQuiet(Sheet(entry.m_Path, true), m_Palettes, error)) {
            ErrorBox(error.Message(text::Sjis("%s の読み込みに失敗！").c_str()));
            allRead = false;
            continue;
        }
        cDib& mirrored = m_CharaBitmaps[2 * i + 1];
        // The mirrored slot is made from the surface just read, so the file is loaded once per
        // entry.
        mirrored = plain;
        mirrored.MirrorCells(MirrorStripWidth(entry), 0);
    }
    if (!allRead) ErrorBox(text::Sjis("キャラの専用bmpの生成に失敗しました！"));
    return allRead;
}
