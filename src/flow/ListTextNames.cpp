#include "flow/ListTextNames.h"

#include "app/Project.h"

const std::string& NoName() {
    static const std::string none;
    return none;
}

const std::string& VarName(int scope, int number) {
    // Index i of both lists is variable i.
    const cVarNameList& names = scope == kVarStage ? g_Project.m_Stage.m_VarNames : g_Project.m_VarNames;
    if (number < 0 || static_cast<std::size_t>(number) >= names.size()) return NoName();
    return names[static_cast<std::size_t>(number)].name;
}

const std::string& CharaVarWord(int number) {
    const auto& labels = CharaVarLabels();
    if (number < 1 || static_cast<std::size_t>(number) > labels.size()) return NoName();
    return labels[static_cast<std::size_t>(number - 1)];
}

const std::string& PaletteEntryName(int palette, ePaletteObject object, int index) {
    if (palette != kPaletteCommon && palette != kPaletteStage) return NoName();
    const cPaletteLists& lists = palette == kPaletteCommon ? g_Project.m_CommonPalette : g_Project.m_Stage.m_Palette;
    switch (object) {
        case kPaletteBlocks:
            return RecordName(lists.m_Blocks, index);
        case kPaletteCharas:
            return RecordName(lists.m_Charas, index);
        default:
            return RecordName(lists.m_Items, index);
    }
}
