/*
 * Builds a help panel for codes in its constructor: one label per line of the language summary, a
 * warning in red, and two variable combos side by side. It keeps no pointers to them, since Qt's
 * parent links own the widgets.
 */
#include "ui/command/CodePanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "code/CodeSummary.h"
#include "ui/controls/SjisText.h"
#include "ui/controls/VariableCombo.h"

namespace ui {

cCodePanel::cCodePanel(QWidget* parent) : QWidget(parent) {
    auto* summary = new QGroupBox(QStringLiteral("コードの書式"), this);
    auto* lines = new QVBoxLayout(summary);
    for (const std::string& line : code::LanguageSummary()) {
        auto* label = new QLabel(FromSjis(line), summary);
        // Plain text keeps Qt from taking angle brackets in a line for markup.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lines->addWidget(label);
    }
    auto* warning = new QLabel(FromSjis(code::OverflowWarning()), this);
    warning->setTextFormat(Qt::PlainText);
    warning->setStyleSheet(QStringLiteral("color: #b00000;"));

    // Has no parent until addLayout() below hands it to the column.
    auto* variables = new QHBoxLayout;
    // The titles are narrow literals, so they are read back with fromUtf8.
    const struct {
        const char* title;
        cmd::eVarList list;
    } kLists[] = {{"コモン変数", cmd::eVarList::kCommon}, {"ステージ変数", cmd::eVarList::kStage}};
    for (const auto& list : kLists) {
        auto* label = new QLabel(QString::fromUtf8(list.title), this);
        auto* combo = new cVariableCombo(this);
        combo->SetList(list.list);
        // Each combo starts on variable 1 of its own list.
        combo->SetVariable(1);
        variables->addWidget(label);
        variables->addWidget(combo, 1);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(summary);
    column->addWidget(warning);
    column->addLayout(variables);
}

}  // namespace ui
