#pragma once
// cEdStage: one level of the game. A grid of cells in three layers (blocks,
// characters, items), the stage palette, backgrounds, stage-variable names
// and the per-stage settings. The editor holds one current stage and edits
// it in place.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "database/ObjectKind.h"
#include "persist/Record.h"
#include "settings/VarNames.h"
#include "stage/AutoVanish.h"
#include "stage/Background.h"
#include "stage/GridGeometry.h"
#include "stage/PaletteLists.h"
#include "stage/StageSettings.h"

inline constexpr int kStageMaxSide = 512;
inline constexpr uint32_t kStageEndMarker = 123456789;
inline constexpr int kEndMarkerCheckedSince = 174;
inline constexpr int kStageVarNameCount = 255;

class cStageVisitor;  // stage/StageVisitor.h

class cEdStage : public cRecordOf<cEdStage>, public cStageSettings {
public:
    // A new empty 20 × 15 stage.
    cEdStage();

    std::string m_Name;
    int32_t m_Width = 0, m_Pitch = 0, m_PitchShift = 0, m_Height = 0;

    // Cell (x, y) is at (y << m_PitchShift) + x; cells from m_Width up to the
    // pitch exist but are never shown, edited or saved.
    std::vector<cEdBlock> m_Blocks;
    std::vector<cEdChara> m_Charas;
    std::vector<cEdItem> m_Items;

    cPaletteLists m_Palette;  // the stage palette
    std::vector<cEdBackground> m_Backgrounds;
    cVarNameList m_VarNames;
    std::vector<int32_t> m_Ranking;  // score, remaining time, clear time, remaining HP, remaining SP
    cAutoVanishSet m_AutoVanish;
    int32_t m_WheelDirection = 0;  // 0 horizontal, 1 vertical; never written

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // The dump in parts, for reading a stage through without keeping its
    // cells: the children before the layers, one cell (only a shown,
    // occupied one is written) and the children after the layers.
    void DumpHead(cJsonWriter& out);
    template <class T>
    void DumpCell(std::size_t index, T& cell, cJsonWriter& out) const;
    void DumpTail(cJsonWriter& out);
    template <class T>
    static const char* LayerKey(const std::vector<T>&) {
        if constexpr (std::is_same_v<T, cEdBlock>)
            return "blocks";
        else if constexpr (std::is_same_v<T, cEdChara>)
            return "charas";
        else
            return "items";
    }

    // Reads a stage file without keeping its cells. This stage becomes the
    // file's stage without cells, migrated and normalised; `visitor` is
    // given it after the palette, then every placed cell as a loaded stage
    // would hold it, then the stage again once the file is read. False when
    // the file cannot be read or is damaged (LastLoadError says why).
    bool ReadThrough(const std::string& path, cStageVisitor& visitor);

    // A stage file is read into a new stage, not into a copy of this one: a
    // full stage is hundreds of megabytes, and what an old file lacks takes
    // the defaults of a new stage. Only the unsaved wheel direction carries over.
    std::unique_ptr<cRecord> CloneRecord() const override;

    // Makes this a new empty stage.
    void Reset();

    // Resizes all three layers keeping their content; the change is made at
    // the left (top) edge when shiftFromLeft (shiftFromTop) is 1. 0 when refused.
    int SetSize(int width, int height, int shiftFromLeft, int shiftFromTop);

    grid::cGeometry Geometry() const { return {m_Width, m_Height, m_Pitch, m_PitchShift}; }
    std::size_t CellIndex(int x, int y) const { return Geometry().Index(x, y); }
    cEdBlock& BlockAt(int x, int y);
    cEdChara& CharaAt(int x, int y);
    cEdItem& ItemAt(int x, int y);

    // The first player cell in row-major order, or (-1, -1).
    std::pair<int, int> FindPlayer() const;
    bool HasPlayer() const { return FindPlayer().first != -1; }
    // The indexes of the player cells, in row-major order.
    std::vector<std::size_t> PlayerCells() const;
    // Clears player cells in row-major order until only the last one remains.
    void KeepSinglePlayer();

    // Run at the end of Load and the start of Save: scroll limits, derived
    // values, the BGM index, palettes of at least two entries, validation and
    // palette references of every entry and cell.
    void Normalise();

    // Every stage palette entry, then every cell, gets its source checked and
    // its own rules applied; with repairRefs the palette references they hold
    // are repaired next, in the same order.
    void ValidateAll(bool repairRefs);

    // The layer of records of type T.
    template <class T>
    std::vector<T>& Layer() {
        return PerKind<T>(m_Blocks, m_Charas, m_Items);
    }

    // Re-resolves the occupied cells of layer T that inherit from the stage palette.
    template <class T>
    void ResolveStageSourced();
    // Re-resolves, in order, the stage entries of kind T that inherit from the
    // common palette, then the cells inheriting from it, then the cells
    // inheriting from the stage palette.
    template <class T>
    void ResolveKind();

    // The stage palette file ("*.plt4"): the three lists. Loading resolves the
    // entries, replaces the stage palette and re-resolves the cells that
    // inherit from it; 0 when the
    // file cannot be read (the palette is then unchanged).
    int LoadPaletteFile(const std::string& path, int stripCR);
    int SavePaletteFile(const std::string& path);

    // The stage palette a new stage starts with (the "ステージパレット" choice),
    // then normalisation. 0 when choice 3 cannot read its palette file.
    enum eNewStagePalette { kKeepTemplatePalette, kEmptyPalette, kCopyCommonPalette, kPaletteFromFile };
    int SetNewStagePalette(int choice, const std::string& paletteFile);

private:
    void LoadHead(cReader& in);
    void LoadTail(cReader& in);
    // False (the stream failed) when the stage size read is impossible.
    bool CheckSize(cReader& in);
    void LoadPlacedObjects(cReader& in);
    void SavePlacedObjects(cWriter& out);
    void MigrateStage(int version);
    void ReadEndMarker(cReader& in, int version);
};
