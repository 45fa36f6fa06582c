/*
 * Puts two captioned combos on one line, the common variables first and the stage variables after
 * them, each starting at variable 1.
 */
#include "ui/flow/VariableLists.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/controls/VariableCombo.h"
#include "ui/platform/SjisText.h"

namespace ui {

cVariableLists::cVariableLists(QWidget* parent) : QWidget(parent) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* title;
        eVarList list;
    } kLists[] = {{"コモン変数", eVarList::kCommon}, {"ステージ変数", eVarList::kStage}};
    for (const auto& list : kLists) {
        auto* combo = new cVariableCombo(this);
        combo->SetList(list.list);
        combo->SetVariable(1);
        line->addWidget(new QLabel(Text(list.title), this));
        // Equal stretch lets both combos share the spare width, while the labels take none of it.
        line->addWidget(combo, 1);
    }
}

}  // namespace ui
