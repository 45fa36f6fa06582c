#pragma once
// cEdCommonPalette: the palette every stage of the project shares
// (data\CommonPalette.cplt4). It has no fields of its own, only the three
// palette lists; its entries never inherit from anything.
#include "persist/Record.h"
#include "stage/PaletteLists.h"

class cEdCommonPalette : public cRecordOf<cEdCommonPalette>, public cPaletteLists {
public:
    void RegisterFields(int version) override;
    // After reading: entry 0 of every list empty, every inheritance flag
    // clear, normalised, validated and palette references repaired.
    void Load(cReader& in) override;
    // Normalises first.
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Every list gets its empty entry 0 and at least one more entry, a copy of
    // the project's default record.
    void Normalise();

    // Every entry gets its source checked and its own rules applied; with
    // repairRefs the palette references the entries hold are repaired next.
    // Stage-palette sources are checked against the current stage, the
    // references into the stage palette only while a stage is open.
    void ValidateAll(bool repairRefs);
};
