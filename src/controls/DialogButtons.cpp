/*
 * Looks up a button's text by enum value, so the table follows eDialogButton's order.
 */
#include "controls/DialogButtons.h"

#include "text/TextTable.h"

namespace ctl {

const std::string& DialogButtonText(eDialogButton button) {
    static const text::cTextTable texts{"OK", "キャンセル", "適用"};
    return texts[static_cast<long long>(button)];
}

}  // namespace ctl
