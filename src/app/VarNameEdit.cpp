#include "app/VarNameEdit.h"

#include "app/Project.h"
#include "base/Messages.h"
#include "flow/ListTextNames.h"
#include "persist/ProjectFiles.h"
#include "persist/RecordVector.h"
#include "text/Sjis.h"

namespace {

cVarNameList* NamesOf(cmd::eVarList list) {
    switch (list) {
        case cmd::eVarList::kCommon:
            return &g_Project.m_VarNames;
        case cmd::eVarList::kStage:
            return &g_Project.m_Stage.m_VarNames;
        case cmd::eVarList::kChara:
            break;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> VariableRows(cmd::eVarList list) {
    const cVarNameList* names = NamesOf(list);
    return names ? VarSelectorRows(*names) : CharaVarLabels();
}

bool VariableNameable(cmd::eVarList list, int number) {
    const cVarNameList* names = NamesOf(list);
    return names && number >= 1 && static_cast<std::size_t>(number) < names->size();
}

const std::string& VariableName(cmd::eVarList list, int number) {
    return NamesOf(list)->at(static_cast<std::size_t>(number)).name;
}

bool RenameVariable(cmd::eVarList list, int number, const std::string& name) {
    cVarNameList& names = *NamesOf(list);
    names.at(static_cast<std::size_t>(number)).name = name.substr(0, text::SjisCutLength(name, kVarNameBytes));
    if (list == cmd::eVarList::kStage) {
        g_Project.m_Docs.Changed({kDocStage, eDocChange::kContent});
        return true;
    }
    // The common names are written at once.
    g_Project.m_Docs.Changed({kDocVarNames, eDocChange::kContent});
    if (SaveVectorFile(names, files::kVarNames)) {
        g_Project.m_Docs.Saved(kDocVarNames);
        return true;
    }
    ReportUnwritten(files::kVarNames);
    return false;
}
