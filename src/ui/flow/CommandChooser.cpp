/*
 * Offers the kinds of a host's table as buttons and returns the number of the one clicked. A click
 * stores the number and accepts at once, while cancelling rejects, so m_Chosen holds a value when
 * ChooseCommandKind sees Accepted.
 */
#include "ui/flow/CommandChooser.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/DialogButtons.h"
#include "flow/CommandKinds.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {
constexpr int kButtonsDown = 13;  // the flow table's 36 kinds in three columns
}

cCommandChooser::cCommandChooser(QWidget* parent, int host) : QDialog(parent) {
    setWindowTitle(QStringLiteral("コマンド"));
    auto* grid = new QGridLayout;
    int shown = 0;
    for (eCommandKind kind : HostKinds(host)) {
        if (CommandKindName(kind).empty()) continue;  // the empty kind 0
        auto* button = new QPushButton(FromSjis(CommandKindName(kind)), this);
        // Keeps Enter from choosing a kind merely because its button has the focus.
        button->setAutoDefault(false);
        const int number = HostKindNumber(host, kind);
        connect(button, &QPushButton::clicked, this, [this, number] {
            m_Chosen = number;
            accept();
        });
        // Fills column by column: button 12 ends the first column, 13 starts the second at row 0,
        // and 27 lands in row 1 of the third. Skipped kinds are not counted and so leave no gap.
        grid->addWidget(button, shown % kButtonsDown, shown / kButtonsDown);
        ++shown;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(FromSjis(ctl::DialogButtonText(ctl::eDialogButton::kCancel)));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(buttons);
}

std::optional<int> ChooseCommandKind(QWidget* parent, int host) {
    cCommandChooser chooser(parent, host);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    return chooser.Chosen();
}

}  // namespace ui
