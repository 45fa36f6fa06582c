/*
 * Stacks the language summary, the overflow warning and the variable lists in one column. The
 * constructor does all the work; the texts come from the code module as Shift-JIS and are
 * converted for the labels.
 */
#include "ui/flow/CodePanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "code/CodeSummary.h"
#include "ui/flow/VariableLists.h"
#include "ui/platform/SjisText.h"

namespace ui {

cCodePanel::cCodePanel(QWidget* parent) : QWidget(parent) {
    auto* summary = new QGroupBox(QStringLiteral("コードの書式"), this);
    auto* lines = new QVBoxLayout(summary);
    for (const std::string& line : code::LanguageSummary()) {
        auto* label = new QLabel(FromSjis(line), summary);
        // A label would otherwise guess the format, and a line with characters such as < could be
        // taken for markup.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lines->addWidget(label);
    }
    auto* warning = new QLabel(FromSjis(code::OverflowWarning()), this);
    warning->setTextFormat(Qt::PlainText);
    warning->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(summary);
    column->addWidget(warning);
    column->addWidget(new cVariableLists(this));
}

}  // namespace ui
