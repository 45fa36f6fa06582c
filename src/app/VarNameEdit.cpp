/*
 * Lists, reads and changes the variable names behind a selector. NamesOf maps a list to its names
 * in g_Project, or to null for the character list, whose rows are labels that cannot be renamed.
 * VariableName and RenameVariable need a list and number that VariableNameable has accepted.
 */
#include "app/VarNameEdit.h"

#include "app/Project.h"
#include "base/Messages.h"
#include "flow/ListTextNames.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordVector.h"
#include "text/Sjis.h"

namespace {

cVarNameList* NamesOf(eVarList list) {
    switch (list) {
        case eVarList::kCommon:
            return &g_Project.m_VarNames;
        case eVarList::kStage:
            return &g_Project.m_Stage.m_VarNames;
        case eVarList::kChara:
            break;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> VariableRows(eVarList list) {
    const cVarNameList* names = NamesOf(list);
    return names ? VarSelectorRows(*names) : CharaVarLabels();
}

bool VariableNameable(eVarList list, int number) {
    const cVarNameList* names = NamesOf(list);
    // Element 0 is not a variable: with 5 elements, numbers 1 to 4 pass.
    return names && number >= 1 && static_cast<std::size_t>(number) < names->size();
}

const std::string& VariableName(eVarList list, int number) {
    return NamesOf(list)->at(static_cast<std::size_t>(number)).name;
}

bool RenameVariable(eVarList list, int number, const std::string& name) {
    cVarNameList& names = *NamesOf(list);
    // The cut does not split a double-byte character: with a limit of 12 bytes, one single-byte
    // and six double-byte characters (13 bytes) are cut to 11.
    names.at(static_cast<std::size_t>(number)).name = name.substr(0, text::SjisCutLength(name, kVarNameBytes));
    if (list == eVarList::kStage) {
        g_Project.m_Docs.Changed({kDocStage, eDocChange::kContent});
        return true;
    }
    // The common names are written at once.
    g_Project.m_Docs.Changed({kDocVarNames, eDocChange::kContent});
    // The new name is already in memory and marked as changed, so after a failed write it stays in
    // use and the document stays modified.
    if (SaveVectorFile(names, files::kVarNames)) {
        g_Project.m_Docs.Saved(kDocVarNames);
        return true;
    }
    ReportUnwritten(files::kVarNames);
    return false;
}
