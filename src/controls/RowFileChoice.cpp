/*
 * Opens the folder or file dialog that a text row describes, handing the file dialog both the full
 * filter text and the bare pattern cut out of it.
 */
#include "controls/RowFileChoice.h"

#include "controls/ProjectFileChoice.h"

namespace ctl {

std::string RowFileButtonText() { return text::Sjis("参照"); }

std::string FilterPattern(std::string_view filterText) {
    const std::size_t open = filterText.find('(');
    // The last ')' is paired with the first '(', so inner parentheses stay in the pattern; if
    // either is absent, the whole text is kept.
    const std::size_t close = filterText.rfind(')');
    std::string_view inner = filterText;
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
        inner = filterText.substr(open + 1, close - open - 1);
    }
    while (!inner.empty() && inner.front() == ' ') inner.remove_prefix(1);
    while (!inner.empty() && inner.back() == ' ') inner.remove_suffix(1);
    return std::string(inner);
}

std::optional<std::string> ChooseRowFile(const cFileChoice& file) {
    if (file.bFolder) return ChooseProjectFolder(file.title, file.folder);
    return ChooseProjectFile(file.title, file.folder, file.filter, FilterPattern(file.filter));
}

}  // namespace ctl
