/*
 * Picks a list's command table by mode and looks up menu texts; the tables are static, so the
 * returned reference stays valid.
 */
#include "controls/ListCommands.h"

#include "text/TextTable.h"

namespace ctl {

const std::vector<cListCommandItem>& ListCommands(eListMode mode) {
    using enum eListCommand;
    static const std::vector<cListCommandItem> appendClear = {
        {kCut, "Ctrl+X", true},     {kCopy, "Ctrl+C", true}, {kPaste, "Ctrl+V", true},
        {kAppend, "Ctrl+I", false}, {kClear, "Del", true},
    };
    static const std::vector<cListCommandItem> insertDelete = {
        {kCut, "Ctrl+X", true},    {kCopy, "Ctrl+C", true}, {kPaste, "Ctrl+V", true},
        {kInsert, "Ctrl+I", true}, {kDelete, "Del", true},
    };
    return mode == eListMode::kAppendClear ? appendClear : insertDelete;
}

std::string ListCommandText(eListCommand command) {
    // Looked up by enumerator value, so the texts must keep the order of eListCommand.
    static const text::cTextTable texts{"切り取り", "コピー",         "貼り付け", "末尾へ新規作成",
                                        "新規挿入", "データのクリア", "削除"};
    return texts[static_cast<long long>(command)];
}

}  // namespace ctl
