/*
 * Builds the widgets of a rows page and carries values between them and the core's row contents.
 * AddRow is called once for each row in display order, because m_Head and m_CheckLine carry layout
 * state from one row to the next. Afterwards ReadContents and ShowContents match widgets to rows
 * by position alone. Control signals meet in TakeEdit, which passes them to Edited unless the page
 * itself is filling the controls.
 */
#include "ui/framework/RowsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "controls/RowFileChoice.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/platform/SjisText.h"

namespace ui {

cRowsPageBase::cRowsPageBase(QWidget* parent) : QWidget(parent), m_Form(new QFormLayout(this)) {}

// Works in three stages: make the control for the row's kind, wrap it with its caption, suffix and
// tooltip, then choose the form line it stands on. That line depends on whether a heading check
// box is waiting and whether a check line is still open.
void cRowsPageBase::AddRow(const cRowLook& look) {
    cRowWidgets row;
    const QString label = FromSjis(look.label);
    switch (look.control) {
        case ctl::eRowControl::kCheck:
            row.check = new QCheckBox(label, this);
            row.check->setMinimumWidth(row.check->sizeHint().width());  // its words are never cut
            row.control = row.check;
            // toggled also fires when code sets the box, so loading must be screened out in
            // TakeEdit; a combo's activated comes from the user only.
            connect(row.check, &QCheckBox::toggled, this, &cRowsPageBase::TakeEdit);
            break;
        case ctl::eRowControl::kValue:
            row.value = new cValueBox(this);
            row.value->SetSpec(look.valueSpec);
            row.control = row.value;
            connect(row.value, &cValueBox::edited, this, &cRowsPageBase::TakeEdit);
            break;
        case ctl::eRowControl::kChoice:
        case ctl::eRowControl::kDataChoice:
            row.choice = new QComboBox(this);
            for (const std::string& line : look.choices) row.choice->addItem(FromSjis(line));
            // Kept so that ShowChoices can tell whether the list has really changed.
            row.lines = look.choices;
            row.control = row.choice;
            connect(row.choice, &QComboBox::activated, this, &cRowsPageBase::TakeEdit);
            break;
        case ctl::eRowControl::kText:
            row.control = TextRowControl(look, row);
            break;
        case ctl::eRowControl::kNote: {
            auto* note = new QLabel(label, this);
            note->setWordWrap(true);
            row.label = note;
            break;
        }
    }
    // A check box carries its own words and a note is its own label, so neither gets a caption.
    if (row.control && !row.check && !label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(row.control);
        row.label = caption;
    }
    // From here field is what goes into the layout, while row.control stays the control itself for
    // reading, enabling and tooltips.
    QWidget* field = row.control;
    if (field && !look.suffix.empty()) {
        // The control and the words that finish its sentence, on one line.
        field = new QWidget(this);
        auto* line = new QHBoxLayout(field);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(row.control);
        line->addWidget(new QLabel(FromSjis(look.suffix), field));
        line->addStretch(1);
    }
    if (!look.tooltip.empty()) {
        for (QWidget* w : {row.label, row.control}) {
            if (w) w->setToolTip(FromSjis(look.tooltip));
        }
    }
    if (row.check && look.bHeadsNext) {
        // Waits for the row it heads.
        m_Head = row.check;
        m_CheckLine = nullptr;
    } else if (row.check) {
        // A check box opens a line that the unlabelled rows after it join.
        auto* holder = new QWidget(this);
        // The line ends in a stretch that keeps its widgets to the left. It stays open until a row
        // that cannot join it clears m_CheckLine.
        m_CheckLine = new QHBoxLayout(holder);
        m_CheckLine->setContentsMargins(0, 0, 0, 0);
        m_CheckLine->addWidget(row.control);
        m_CheckLine->addStretch(1);
        // A waiting heading check box takes the label column; otherwise an empty label keeps this
        // line in the field column.
        if (m_Head)
            m_Form->addRow(LabelCell(nullptr), holder);
        else
            m_Form->addRow(QString(), holder);
    } else if (field && !row.label && m_CheckLine && !m_Head) {
        // Inserts before the closing stretch. With the check box and stretch there, count is 2 and
        // the field goes in at 1; the next one goes in at 2, so rows keep their order.
        m_CheckLine->insertWidget(m_CheckLine->count() - 1, field);
    } else if (field) {
        m_CheckLine = nullptr;
        // With neither a caption nor a waiting heading, the field spans both columns of the form.
        if (row.label || m_Head)
            m_Form->addRow(LabelCell(row.label), field);
        else
            m_Form->addRow(field);
    } else {
        m_CheckLine = nullptr;
        // A note has no field and spans the form, sharing its line with a heading check box if one
        // is waiting.
        m_Form->addRow(LabelCell(row.label));
    }
    // Notes are stored too, which keeps each index here equal to the row's index.
    m_Widgets.push_back(row);
}

// Gives the label unchanged when no heading waits. Otherwise it puts the heading check box before
// the label in one cell and clears m_Head, so the heading is placed once. A null label is allowed
// and leaves the check box alone in the cell.
QWidget* cRowsPageBase::LabelCell(QWidget* label) {
    if (!m_Head) return label;
    auto* cell = new QWidget(this);
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_Head);
    if (label) line->addWidget(label);
    line->addStretch(1);
    m_Head = nullptr;
    return cell;
}

void cRowsPageBase::ShowChoices(std::size_t i, const std::vector<std::string>& lines, int choice) {
    cRowWidgets& row = m_Widgets.at(i);
    if (!row.choice) return;
    m_bLoading = true;
    // Refilling only on a difference spares the combo a rebuild after every edit of some other
    // row.
    if (row.lines != lines) {
        row.choice->clear();
        for (const std::string& line : lines) row.choice->addItem(FromSjis(line));
        row.lines = lines;
    }
    // Set even when the lines are unchanged, since the chosen line may have moved; refilling also
    // loses the earlier choice.
    row.choice->setCurrentIndex(choice);
    m_bLoading = false;
}

QWidget* cRowsPageBase::TextRowControl(const cRowLook& look, cRowWidgets& row) {
    QWidget* box;
    // More than one permitted line calls for a text area; otherwise a single-line box is used.
    // Both are kept as cTextControl, so reading and showing need not tell them apart.
    if (look.textLimits.maxLines > 1) {
        auto* area = new cTextArea(this);
        connect(area, &cTextArea::edited, this, &cRowsPageBase::TakeEdit);
        row.text = area;
        box = area;
    } else {
        auto* line = new cTextLine(this);
        connect(line, &cTextLine::edited, this, &cRowsPageBase::TakeEdit);
        row.text = line;
        box = line;
    }
    row.text->SetLimits(look.textLimits);
    if (look.file.title.empty()) return box;

    // A file name: the box and its "参照" button side by side.
    auto* pair = new QWidget(this);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 1);
    row.browse = new QPushButton(FromSjis(ctl::RowFileButtonText()), pair);
    layout->addWidget(row.browse);
    cTextControl* text = row.text;
    // The file choice is captured by value because the look holds only a reference to it. The text
    // pointer is copied for the same reason: row is a local of AddRow at this point.
    connect(row.browse, &QPushButton::clicked, this, [this, text, file = look.file] {
        if (const std::optional<std::string> chosen = ctl::ChooseRowFile(file)) {
            text->Open(*chosen);
            // Hands the chosen name on like a typed one; when no file is chosen, neither the text
            // nor the working copy changes.
            TakeEdit();
        }
    });
    // The pair becomes the row's control, so disabling the row disables the button with the box.
    return pair;
}

std::vector<ctl::cRowContent> cRowsPageBase::ReadContents() const {
    // One entry for each row; fields that a row's control does not supply keep their defaults.
    std::vector<ctl::cRowContent> contents(m_Widgets.size());
    for (std::size_t i = 0; i < m_Widgets.size(); ++i) {
        const cRowWidgets& row = m_Widgets[i];
        ctl::cRowContent& c = contents[i];
        if (row.check) c.checked = row.check->isChecked();
        if (row.value) c.value = row.value->Box();
        if (row.choice) c.choice = row.choice->currentIndex();
        if (row.text) c.text = row.text->State();
    }
    return contents;
}

void cRowsPageBase::ShowContents(const std::vector<ctl::cRowContent>& contents) {
    // Setting a check box emits toggled at once. Without this flag, Edited would read the page
    // while later rows still show old values and write those into the working copy.
    m_bLoading = true;
    // Stops at the shorter of the two lists, so a length mismatch leaves the remaining controls as
    // they are.
    for (std::size_t i = 0; i < m_Widgets.size() && i < contents.size(); ++i) {
        const cRowWidgets& row = m_Widgets[i];
        const ctl::cRowContent& c = contents[i];
        if (row.check) row.check->setChecked(c.checked);
        if (row.value && !row.value->hasFocus() && row.value->Box() != c.value) row.value->ShowBox(c.value);
        if (row.choice) row.choice->setCurrentIndex(c.choice);
        // Compares the text alone; a difference in the rest of the state does not reopen the box.
        if (row.text && row.text->State().text != c.text.text) row.text->Open(c.text.text);
    }
    m_bLoading = false;
}

void cRowsPageBase::EnableRow(std::size_t i, bool enabled) {
    // An index past the last row throws instead of being ignored.
    const cRowWidgets& row = m_Widgets.at(i);
    for (QWidget* w : {row.label, row.control}) {
        if (w) w->setEnabled(enabled);
    }
}

void cRowsPageBase::TakeEdit() {
    // The single gate between control signals and the working copy; signals raised while loading
    // end here.
    if (!m_bLoading) Edited();
}

}  // namespace ui
