/*
 * Supplies the row-editing list with its operations on commands. Lines, Paste and Insert hand over
 * to the core, while New and Edit run dialogs and pass an accepted command through CommandForList
 * before the list gets it.
 */
#include "ui/flow/CommandList.h"

#include <utility>

#include "flow/CommandDefaults.h"
#include "flow/FlowEditRows.h"
#include "ui/flow/CommandChooser.h"
#include "ui/flow/CommandDialog.h"

namespace ui {

std::vector<std::string> cCommandEditing::Lines(const std::vector<cEdCommand>& commands, const cCommandListContext&) {
    return CommandListLines(commands);
}

cEditResult cCommandEditing::Paste(std::vector<cEdCommand>& commands, const ::cListSelection& sel,
                                   const cCommandListContext& context) {
    return PasteCommands(commands, sel, context);
}

cEditResult cCommandEditing::Insert(std::vector<cEdCommand>& commands, const ::cListSelection& sel,
                                    const cCommandListContext&, const cEdCommand& command) {
    return InsertCommand(commands, sel, command);
}

// Cancelling the chooser or the dialog gives nullopt, and CommandForList may also return no
// command, so OK alone does not guarantee a new row.
std::optional<cEdCommand> cCommandEditing::New(QWidget* list, const cCommandListContext& context) {
    const std::optional<int> kind = ChooseCommandKind(list->window(), context.m_Host);
    if (!kind) return std::nullopt;
    cEdCommand command = cmd::NewCommand(context.m_Host, *kind);
    if (!EditCommand(list->window(), command, context, true)) return std::nullopt;
    return CommandForList(command, context);
}

// The row is replaced only after both the dialog and CommandForList have succeeded; on false it is
// untouched.
bool cCommandEditing::Edit(QWidget* list, cEdCommand& command, const cCommandListContext& context) {
    cEdCommand copy = command;
    if (!EditCommand(list->window(), copy, context, false)) return false;
    std::optional<cEdCommand> listed = CommandForList(copy, context);
    if (!listed) return false;
    command = std::move(*listed);
    return true;
}

}  // namespace ui
