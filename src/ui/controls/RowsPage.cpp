/*
 * Builds a page of labelled controls row by row and moves their contents to and from plain row
 * contents. AddRow must run once per row, in order, because a row's index in m_Widgets is also its
 * index in every content vector; Arrange then places the collected boxes. A user's edit goes
 * through TakeEdit to the subclass's Edited, which reloads the page through Reshape, ShowContents
 * and EnableRow. Since setting a control can itself signal an edit, m_bLoading mutes TakeEdit
 * while Reshape and ShowContents write.
 */
#include "ui/controls/RowsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "controls/ColumnBalance.h"
#include "controls/RowFileChoice.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/VariableCombo.h"
#include "ui/platform/SjisText.h"

namespace ui {

namespace {

QHBoxLayout* BareLine(QWidget* holder) {
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    return line;
}

}  // namespace

// m_Container starts as the page's own layout and is redirected to a box by each group; layout()
// still gives the page's, which AddGroup and Arrange rely on.
cRowsPageBase::cRowsPageBase(QWidget* parent) : QWidget(parent), m_Container(new QVBoxLayout(this)) {
    m_Container->setContentsMargins(0, 0, 0, 0);
}

const cRowsPageBase::cRowWidgets& cRowsPageBase::Widgets(std::string_view id) const {
    for (const cRowWidgets& row : m_Widgets) {
        // An empty id matches nothing, so unnamed rows cannot be reached by name, and asking for
        // one throws like an unknown name. HasRow tests without throwing.
        if (!id.empty() && row.id == id) return row;
    }
    throw std::out_of_range("no row of that name: " + std::string(id));
}

bool cRowsPageBase::HasRow(std::string_view id) const {
    return !id.empty() && std::any_of(m_Widgets.begin(), m_Widgets.end(), [id](const cRowWidgets& row) { return row.id == id; });
}

cRowsPageBase::cRowWidgets& cRowsPageBase::Widgets(std::string_view id) {
    // Casting const away is sound here: this overload runs on a non-const page, so the row found
    // is not const either.
    return const_cast<cRowWidgets&>(std::as_const(*this).Widgets(id));
}

QFormLayout* cRowsPageBase::Form() {
    // Made on demand: a group or a slot only clears m_Form, and the next row that needs a form
    // starts a new one at the end of the current container.
    if (!m_Form) {
        m_Form = new QFormLayout;
        m_Form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        m_Container->addLayout(m_Form);
    }
    return m_Form;
}

void cRowsPageBase::AddRow(const cRowLook& look) {
    cRowWidgets row;
    row.id = look.id;
    const QString label = FromSjis(look.label);
    switch (look.control) {
        case ctl::eRowControl::kGroup:
            AddGroup(look, row);
            // Groups, slots and notes get an entry too, though they hold no value, so that indexes
            // keep matching the caller's rows.
            m_Widgets.push_back(row);
            return;
        case ctl::eRowControl::kSlot: {
            row.slot = new QVBoxLayout;
            row.slot->setContentsMargins(0, 0, 0, 0);
            m_Container->addLayout(row.slot, look.bGrows ? 1 : 0);
            // Marks the enclosing box as growing as well, since the slot can only take spare
            // height that Arrange gives to its box.
            if (look.bGrows && !m_Boxes.empty()) m_Boxes.back().bGrows = true;
            m_Form = nullptr;  // the rows after it stand under it
            m_Line = nullptr;
            m_Widgets.push_back(row);
            return;
        }
        case ctl::eRowControl::kNote: {
            auto* note = new QLabel(label, this);
            note->setWordWrap(true);
            row.label = note;
            break;
        }
        default:
            MakeControl(look, row);
            SizeControl(look, row.control);
            // A label that follows the working copy may be empty for now.
            if (!row.check && !row.button && (!label.isEmpty() || look.bLabelFollows)) {
                // Check boxes and buttons are left out above because they carry their label
                // themselves.
                auto* caption = new QLabel(label, this);
                caption->setBuddy(row.control);
                row.label = caption;
            }
            break;
    }
    if (!look.suffix.empty()) row.suffix = new QLabel(FromSjis(look.suffix), this);
    if (!look.tooltip.empty()) {
        for (QWidget* w : {row.label, row.control}) {
            if (w) w->setToolTip(FromSjis(look.tooltip));
        }
    }

    if (look.place == ctl::eRowPlace::kHeadsNext && row.check) {
        m_Head = row.check;  // waits for the row it heads
    } else if (look.place == ctl::eRowPlace::kBeside && m_Line) {
        // Joins the line of the row before, label included. With no open line, as after a group,
        // slot or note, a kBeside row falls through and gets a line of its own.
        row.line = m_Line;
        for (QWidget* w : {row.label, row.control, static_cast<QWidget*>(row.suffix)}) {
            if (w) PutBeside(row, w);
        }
    } else if (!row.control) {
        // A note: across the box, under a waiting heading check box.
        m_Line = nullptr;
        // The check box takes a form row of its own here, as a note has no label cell to share
        // with it.
        if (m_Head) {
            Form()->addRow(m_Head);
            m_Head = nullptr;
        }
        Form()->addRow(row.label);
    } else {
        // NewLine has already placed the label in the form's label column, so only the control and
        // the suffix go on the line.
        NewLine(row);
        for (QWidget* w : {row.control, static_cast<QWidget*>(row.suffix)}) {
            if (w) PutBeside(row, w);
        }
    }
    // Comes last, so the button stands after the suffix when there is one.
    if (row.browse) PutBeside(row, row.browse);
    m_Widgets.push_back(row);
}

void cRowsPageBase::AddGroup(const cRowLook& look, cRowWidgets& row) {
    QWidget* box = nullptr;
    if (look.label.empty()) {
        // A group without a label is a plain widget: its rows are kept together but have no frame
        // or margins.
        box = new QWidget(this);
        m_Container = new QVBoxLayout(box);
        m_Container->setContentsMargins(0, 0, 0, 0);
    } else {
        box = new QGroupBox(FromSjis(look.label), this);
        m_Container = new QVBoxLayout(box);
    }
    m_Form = nullptr;
    m_Line = nullptr;
    row.control = box;
    // Once one foot group has come, later groups are foot groups too, whatever their own flag
    // says.
    if (look.bFoot || m_FootAt >= 0) {
        auto* page = qobject_cast<QVBoxLayout*>(layout());
        // Taken before the first foot box is added. With one form above, count() is 1 and the foot
        // box lands at index 1; Arrange later inserts the columns at 1 and pushes the foot down to
        // 2.
        if (m_FootAt < 0) m_FootAt = page->count();
        page->addWidget(box);
    } else {
        m_Boxes.push_back({box, false});
    }
}

void cRowsPageBase::SizeControl(const cRowLook& look, QWidget* control) {
    if (!control) return;
    const QFontMetrics metrics = control->fontMetrics();
    // The width is measured in the control's own font, as wideChars copies of one wide character.
    if (look.wideChars > 0)
        control->setMinimumWidth(metrics.horizontalAdvance(QString(look.wideChars, QChar(0x3042))));
    // Only a text area can be made taller; tallLines has no effect on other controls.
    if (auto* area = qobject_cast<cTextArea*>(control); area && look.tallLines > 0) {
        area->setMinimumHeight(metrics.lineSpacing() * look.tallLines);
        // Sized for its longest line: lines show as they are kept.
        area->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
}

void cRowsPageBase::NewLine(cRowWidgets& row) {
    auto* field = new QWidget(this);
    m_Line = BareLine(field);
    m_Line->addStretch(0);  // what the line leaves; a text box takes it first
    row.line = m_Line;

    QWidget* labelCell = row.label;
    if (m_Head) {
        // The heading check box, then the row's own label, in the label column.
        labelCell = new QWidget(this);
        QHBoxLayout* cell = BareLine(labelCell);
        cell->addWidget(m_Head);
        if (row.label) cell->addWidget(row.label);
        cell->addStretch(1);
        m_Head = nullptr;
    }
    // Null when a heading check box wraps the label in a plain widget, so a label of several lines
    // stays beside its field in that case.
    auto* caption = qobject_cast<QLabel*>(labelCell);
    if (caption && caption->text().contains(QLatin1Char('\n'))) {
        // A label of several lines stands above its field.
        Form()->addRow(caption);
        Form()->addRow(field);
    } else if (labelCell) {
        Form()->addRow(labelCell, field);
    } else if (row.check) {
        Form()->addRow(QString(), field);  // under the fields of the rows around it
    } else {
        // Neither a label nor a check box, as with a button: the field spans both columns.
        Form()->addRow(field);
    }
}

void cRowsPageBase::PutBeside(cRowWidgets& row, QWidget* widget) {
    // A row's first widget goes just before the line's closing stretch, later ones right after the
    // row's last. On a new line count() is 1, so the control goes to 0 and its suffix to 1; a
    // kBeside row then starts at 3 - 1 = 2. Looking up the last widget keeps later additions with
    // their own row even when another row follows on the line.
    const int at = row.last ? row.line->indexOf(row.last) + 1 : row.line->count() - 1;
    const bool grows = row.text && widget == row.control;
    row.line->insertWidget(at, widget, grows ? 1 : 0);
    row.last = widget;
}

void cRowsPageBase::MakeControl(const cRowLook& look, cRowWidgets& row) {
    const std::size_t i = m_Widgets.size();  // the row's place once added
    // Captures the index, not the row: `row` is a local of AddRow that is copied into m_Widgets,
    // and the vector may move its entries as it grows.
    auto edit = [this, i] { TakeEdit(i); };
    switch (look.control) {
        case ctl::eRowControl::kCheck:
            row.check = new QCheckBox(FromSjis(look.label), this);
            row.check->setMinimumWidth(row.check->sizeHint().width());  // its words are never cut
            row.control = row.check;
            // toggled also fires when a reload calls setChecked, which is why TakeEdit must check
            // m_bLoading.
            connect(row.check, &QCheckBox::toggled, this, edit);
            break;
        case ctl::eRowControl::kValue:
            row.value = new cValueBox(this);
            row.value->SetRange(look.valueRange);
            row.control = row.value;
            connect(row.value, &cValueBox::edited, this, edit);
            break;
        case ctl::eRowControl::kVariable:
            row.variable = new cVariableCombo(this);
            row.variable->SetList(look.variables);
            row.variables = look.variables;
            row.control = row.variable;
            connect(row.variable, &cVariableCombo::variableChosen, this, edit);
            break;
        case ctl::eRowControl::kButton:
            row.button = new QPushButton(FromSjis(look.label), this);
            row.button->setAutoDefault(false);  // Enter stays with the dialog's OK
            row.control = row.button;
            connect(row.button, &QPushButton::clicked, this, [this, i] {
                // Looked up at the click, so OnPress may set or replace the action after the page
                // is built; without one the click does nothing.
                if (m_Widgets[i].press) m_Widgets[i].press();
            });
            break;
        case ctl::eRowControl::kChoice:
        case ctl::eRowControl::kDataChoice:
            row.choice = new QComboBox(this);
            // As wide as its longest line, also when the lines follow the working copy.
            row.choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            for (const std::string& line : look.choices) row.choice->addItem(FromSjis(line));
            row.lines = look.choices;
            row.control = row.choice;
            // activated fires only for a choice by the user, not when the lines are filled or the
            // index is set by code.
            connect(row.choice, &QComboBox::activated, this, edit);
            break;
        case ctl::eRowControl::kText:
            // One line or several decides the widget; row.text gives both the same interface from
            // here on.
            if (look.textLimits.maxLines > 1) {
                auto* area = new cTextArea(this);
                connect(area, &cTextArea::edited, this, edit);
                row.text = area;
                row.control = area;
            } else {
                auto* line = new cTextLine(this);
                connect(line, &cTextLine::edited, this, edit);
                row.text = line;
                row.control = line;
            }
            row.text->SetLimits(look.textLimits);
            if (!look.file.title.empty()) {
                // A file name: the box and its "参照" button side by side.
                row.browse = new QPushButton(FromSjis(ctl::RowFileButtonText()), this);
                row.besides.push_back(row.browse);
                cTextControl* text = row.text;
                // The file description is copied into the handler because `look` only refers to
                // it. When no name comes back, the box and the working copy stay as they are.
                connect(row.browse, &QPushButton::clicked, this, [text, file = look.file, edit] {
                    if (const std::optional<std::string> chosen = ctl::ChooseRowFile(file)) {
                        text->Open(*chosen);
                        edit();
                    }
                });
            }
            break;
        default:
            break;
    }
}

void cRowsPageBase::Arrange(int columns) {
    // Without boxes for the columns, the rows already stand in the page's layout and nothing is
    // left to place.
    if (m_Boxes.empty()) return;
    std::vector<int> heights;
    for (const cBox& box : m_Boxes) heights.push_back(box.widget->sizeHint().height());
    // Gives the index of each column's first box; the boxes keep their order.
    const std::vector<std::size_t> starts = ctl::BalanceColumns(heights, columns);
    auto* row = new QHBoxLayout;
    for (std::size_t c = 0; c < starts.size(); ++c) {
        // A column ends where the next begins, the last one at the end. With starts {0, 2} and
        // five boxes, the columns hold boxes 0 to 1 and 2 to 4.
        const std::size_t end = c + 1 < starts.size() ? starts[c + 1] : m_Boxes.size();
        auto* column = new QVBoxLayout;
        bool grows = false;
        for (std::size_t i = starts[c]; i < end; ++i) {
            column->addWidget(m_Boxes[i].widget, m_Boxes[i].bGrows ? 1 : 0);
            grows = grows || m_Boxes[i].bGrows;
        }
        // With no growing box to take the spare height, a stretch at the bottom keeps the boxes at
        // the top.
        if (!grows) column->addStretch(1);
        row->addLayout(column, 1);
    }
    auto* page = qobject_cast<QVBoxLayout*>(layout());
    if (m_FootAt >= 0) {
        page->insertLayout(m_FootAt, row, 1);
    } else {
        page->addLayout(row, 1);
    }
}

void cRowsPageBase::AddBeside(std::string_view id, QWidget* widget) {
    cRowWidgets& row = Widgets(id);
    widget->setParent(this);
    PutBeside(row, widget);
    row.besides.push_back(widget);
    // Gives the new widget the row's present state at once instead of at the next load.
    ShowEnabled(row);
}

void cRowsPageBase::FillSlot(std::string_view id, QWidget* widget) {
    cRowWidgets& row = Widgets(id);
    // Only kSlot rows have a slot; any other named row is a caller's mistake and throws.
    if (!row.slot) throw std::logic_error("not a slot: " + std::string(id));
    row.slot->addWidget(widget);
}

QLabel* cRowsPageBase::ShowSuffix(std::string_view id, const QString& text) {
    cRowWidgets& row = Widgets(id);
    // The label is made on the first call if the row has no suffix; later calls only change its
    // text.
    if (!row.suffix) {
        row.suffix = new QLabel(this);
        PutBeside(row, row.suffix);
        ShowEnabled(row);
    }
    row.suffix->setText(text);
    return row.suffix;
}

QWidget* cRowsPageBase::AddSwatch(std::string_view id, std::function<QColor(int)> colourOf) {
    cRowWidgets& row = Widgets(id);
    if (!row.value) throw std::logic_error("a swatch follows a number box: " + std::string(id));
    auto* swatch = new QLabel(this);
    // Slightly smaller than the number box: a box 24 pixels high gives a square of 20.
    const int side = row.value->sizeHint().height() - 4;
    swatch->setFixedSize(side, side);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    AddBeside(id, swatch);
    cValueBox* box = row.value;
    // Reads the number box itself, so the colour follows what is shown. It runs once here, then at
    // the end of the row's turn in every ShowContents.
    row.showSwatch = [swatch, box, colourOf = std::move(colourOf)] {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, colourOf(static_cast<int>(box->Value())));
        swatch->setPalette(palette);
    };
    row.showSwatch();
    return swatch;
}

void cRowsPageBase::AllowRow(std::string_view id, bool allowed) {
    cRowWidgets& row = Widgets(id);
    // Kept apart from the rule's result, so a reload that evaluates the rule again does not undo
    // the owner's choice.
    row.bAllowed = allowed;
    ShowEnabled(row);
}

void cRowsPageBase::OnPress(std::string_view id, std::function<void()> action) {
    cRowWidgets& row = Widgets(id);
    if (!row.button) throw std::logic_error("not a button: " + std::string(id));
    row.press = std::move(action);
}

void cRowsPageBase::Reshape(std::size_t i, const cRowLook& look) {
    cRowWidgets& row = m_Widgets.at(i);
    // Refilling a combo or setting a range may signal a change; until the flag is cleared TakeEdit
    // ignores it.
    m_bLoading = true;
    if (auto* caption = qobject_cast<QLabel*>(row.label)) {
        const QString label = FromSjis(look.label);
        if (caption->text() != label) caption->setText(label);
    }
    // Clearing the combo loses its selection, so Reshape has to come before ShowContents, which
    // sets the index again.
    if (row.choice && look.bLinesFollow && row.lines != look.choices) {
        row.choice->clear();
        for (const std::string& line : look.choices) row.choice->addItem(FromSjis(line));
        row.lines = look.choices;
    }
    // New limits rewrite the box, so only a changed range is given.
    if (row.value && row.value->Range() != look.valueRange) row.value->SetRange(look.valueRange);
    // Listing the variables again only when the list changes keeps the selector quick.
    if (row.variable && row.variables != look.variables) {
        row.variable->SetList(look.variables);
        row.variables = look.variables;
    }
    m_bLoading = false;
}

std::vector<ctl::cRowContent> cRowsPageBase::ReadContents() const {
    // One entry per row; those without a value, such as groups, notes and buttons, keep the
    // default content.
    std::vector<ctl::cRowContent> contents(m_Widgets.size());
    for (std::size_t i = 0; i < m_Widgets.size(); ++i) {
        const cRowWidgets& row = m_Widgets[i];
        ctl::cRowContent& c = contents[i];
        if (row.check) c.checked = row.check->isChecked();
        if (row.value) c.value = row.value->Box();
        if (row.choice) c.choice = row.choice->currentIndex();
        if (row.text) c.text = row.text->State();
        if (row.variable) c.variable = row.variable->Variable();
    }
    return contents;
}

void cRowsPageBase::ShowContents(const std::vector<ctl::cRowContent>& contents) {
    m_bLoading = true;
    for (std::size_t i = 0; i < m_Widgets.size() && i < contents.size(); ++i) {
        const cRowWidgets& row = m_Widgets[i];
        const ctl::cRowContent& c = contents[i];
        if (row.check) row.check->setChecked(c.checked);
        // False for every row when no edit is being taken, since an empty optional equals no
        // index.
        const bool typing = m_Editing == i;
        // The box is also left alone while it merely has the focus, so an edit elsewhere does not
        // rewrite it; a text box is spared only while its own edit is taken.
        if (row.value && !typing && !row.value->hasFocus() && row.value->Box() != c.value) row.value->ShowBox(c.value);
        if (row.choice) row.choice->setCurrentIndex(c.choice);
        if (row.text && !typing && row.text->State().text != c.text.text) row.text->Open(c.text.text);
        if (row.variable && row.variable->Variable() != c.variable) row.variable->SetVariable(c.variable);
        // After the number box is updated, or the square would show the colour of the old number.
        if (row.showSwatch) row.showSwatch();
    }
    m_bLoading = false;
}

void cRowsPageBase::EnableRow(std::size_t i, bool enabled) {
    cRowWidgets& row = m_Widgets.at(i);
    row.bRuleHolds = enabled;
    ShowEnabled(row);
}

void cRowsPageBase::ShowEnabled(const cRowWidgets& row) {
    // Both must hold: a row whose rule is met stays disabled while the owner forbids it, and the
    // other way round.
    const bool on = row.bRuleHolds && row.bAllowed;
    for (QWidget* w : {row.label, row.control, static_cast<QWidget*>(row.suffix)}) {
        if (w) w->setEnabled(on);
    }
    for (QWidget* w : row.besides) w->setEnabled(on);
}

void cRowsPageBase::TakeEdit(std::size_t i) {
    // Without this check, a control set during a load could come back as an edit and start another
    // load inside the first.
    if (m_bLoading) return;
    Edited(i);
}

// Edited calls this last, after the reload, so a receiver finds the controls and the working copy
// already up to date.
void cRowsPageBase::Announce(std::size_t i) { emit changed(QString::fromStdString(m_Widgets.at(i).id)); }

}  // namespace ui
