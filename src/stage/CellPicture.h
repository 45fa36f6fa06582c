#pragma once
// What a block, character or item looks like in one 32-dot cell: the picture
// parts to draw, taken from the editor's sheets. The canvas and the palette
// windows draw the same parts; only the painting is theirs.
#include <array>
#include <vector>

#include "media/EditorPictures.h"

class cEdBlock;
class cEdChara;
class cEdItem;
class cEdCharaBmp;

struct cPartRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const cPartRect&, const cPartRect&) = default;
};

// A part is cut from an editor image (eEditorImage) or from a special
// character bitmap (an index into cEditorPictures::m_CharaBitmaps).
enum class ePictureSource { kEditorImage, kCharaBitmap };

struct cPicturePart {
    ePictureSource source = ePictureSource::kEditorImage;
    int image = 0;
    cPartRect from;  // in the picture's dots
    cPartRect to;    // in dots from the cell's top-left, the cell being 32 × 32
    friend bool operator==(const cPicturePart&, const cPicturePart&) = default;
};

// At most the object and its mark, in drawing order; no allocation, since a
// repaint asks for thousands of these.
class cCellPicture {
public:
    void Add(const cPicturePart& part) { m_Parts[m_Count++] = part; }
    const cPicturePart* begin() const { return m_Parts.data(); }
    const cPicturePart* end() const { return m_Parts.data() + m_Count; }
    int Count() const { return m_Count; }
    friend bool operator==(const cCellPicture&, const cCellPicture&) = default;

private:
    std::array<cPicturePart, 2> m_Parts{};
    int m_Count = 0;
};

// `bitmaps` is the database's list of special character bitmaps: their cell
// size. A graphic of 0 or one its sheet does not hold draws nothing.
cCellPicture CellPicture(const cEdBlock& record, const std::vector<cEdCharaBmp>& bitmaps);
cCellPicture CellPicture(const cEdChara& record, const std::vector<cEdCharaBmp>& bitmaps);
cCellPicture CellPicture(const cEdItem& record, const std::vector<cEdCharaBmp>& bitmaps);

// Graphic `graphic` of a sample sheet (eSampleSheet: block, character, item,
// shot, special character bitmap) in a 32-dot cell, as a command's graphic
// preview shows it; nothing for 0 or a graphic the sheet lacks. Frame f of an
// animation lies f cells to the right of the first (a frame beyond the
// picture's edge is a part the painters skip).
cCellPicture SheetGraphic(int sheet, int graphic, const std::vector<cEdCharaBmp>& bitmaps, int frame = 0);
