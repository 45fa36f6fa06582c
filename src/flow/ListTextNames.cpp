/*
 * Looks up the names shown in list texts, from the project references or from fixed labels.
 * Results are references, so the empty name and the labels live in statics.
 */
#include "flow/ListTextNames.h"

#include "refs/ProjectRefs.h"
#include "text/Sjis.h"

const std::string& NoName() {
    static const std::string none;
    return none;
}

const std::string& VarName(int scope, int number) {
    // Any scope other than kVarStage is read as common.
    return scope == kVarStage ? ProjectRefs().StageVarName(number) : ProjectRefs().CommonVarName(number);
}

const std::vector<std::string>& CharaVarLabels() {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> v;
        for (int i = 1; i <= 8; ++i) {
            v.push_back(std::to_string(i) + " " + text::Sjis("キャラ変数-") + std::to_string(i));
        }
        return v;
    }();
    return labels;
}

const std::string& CharaVarWord(int number) {
    const auto& labels = CharaVarLabels();
    // Numbers start at 1: 1 takes labels[0], 8 takes labels[7], while 0 and 9 give the empty name.
    if (number < 1 || static_cast<std::size_t>(number) > labels.size()) return NoName();
    return labels[static_cast<std::size_t>(number - 1)];
}

const std::string& PaletteEntryName(int palette, ePaletteObject object, int index) {
    // The palette number is checked before the cast, so other values never reach the project
    // references.
    if (palette != kPaletteCommon && palette != kPaletteStage) return NoName();
    return ProjectRefs().PaletteEntryName(static_cast<ePaletteKind>(palette), object, index);
}

const std::string& DatabaseName(eDbList list, int index) { return ProjectRefs().DatabaseName(list, index); }
