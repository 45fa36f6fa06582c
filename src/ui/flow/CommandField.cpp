/*
 * Ties one row of a command's parameters to a control that edits the dialog's working command in
 * place. Build creates the control once from the row's kind, Load brings values and dependent
 * lists from the working copy into it, and user input comes back through Change, which stores it,
 * lets the value rules run and emits changed. Some lists and ranges depend on other fields, so a
 * field has to be loaded again after another row was edited. While Load runs, m_bLoading keeps
 * Change from storing anything.
 */
#include "ui/flow/CommandField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/Project.h"
#include "controls/DataCombo.h"
#include "flow/CommandFieldRules.h"
#include "flow/CommandParamsRules.h"
#include "flow/CommandRecord.h"
#include "media/SoundPreview.h"
#include "stage/CellPicture.h"
#include "ui/canvas/ObjectPainter.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/ValueBox.h"
#include "ui/controls/VariableCombo.h"
#include "ui/flow/FlowPage.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

using cmd::eControl;

// Takes the first `count` words, so a caller can offer only the start of a table. The count is not
// compared with the table's size here; callers have to pass one that fits.
std::vector<std::string> WordRows(const text::cTextTable& words, int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back(words[static_cast<std::size_t>(i)]);
    return rows;
}

template <class T>
std::vector<std::string> TextsOf(const std::vector<T>& rows) {
    std::vector<std::string> texts;
    for (const T& row : rows) texts.push_back(row.text);
    return texts;
}

}  // namespace

// The row, the working command and the context are kept as references, so all three must outlive
// the field. Build has to come before Load, which uses the controls it makes.
cCommandField::cCommandField(const cmd::cFieldRow& row, cEdCommand& working, const cCommandListContext& context,
                             QWidget* parent)
    : QObject(parent), m_Row(row), m_Working(working), m_Context(context) {
    Build(parent);
    Load();
}

// The label is made on `parent` and is not added to the line, so whoever lays out the rows must
// place it. Check boxes and flow buttons carry the text themselves and get no label.
void cCommandField::Build(QWidget* parent) {
    const QString label = FromSjis(m_Row.label);
    m_Widget = new QWidget(parent);
    auto* line = new QHBoxLayout(m_Widget);
    line->setContentsMargins(0, 0, 0, 0);
    if (!label.isEmpty() && m_Row.control != eControl::kCheck && m_Row.control != eControl::kFlowList)
        m_Label = new QLabel(label, parent);

    switch (m_Row.control) {
        case eControl::kCheck:
            m_Check = new QCheckBox(label, m_Widget);
            m_Control = m_Check;
            // `clicked` comes from the user and not from setChecked, so Load can set the box
            // without coming back here.
            connect(m_Check, &QCheckBox::clicked, this, [this](bool checked) { Change(checked ? 1 : 0); });
            break;
        case eControl::kNumber:
        case eControl::kTenths:
        case eControl::kShotParam:
        case eControl::kGraphic:
            m_Box = new cValueBox(m_Widget);
            m_Control = m_Box;
            // The box may show a value in another form than the command stores, so
            // StoredFieldValue converts it on the way in, as ShownFieldValue does on the way out
            // in LoadBox.
            connect(m_Box, &cValueBox::edited, this, [this] { Change(cmd::StoredFieldValue(m_Row, m_Box->Value())); });
            // LoadBox sets this label's text without a null check, so the label must exist even
            // when the row's own text is empty.
            if (m_Row.control == eControl::kShotParam && !m_Label) m_Label = new QLabel(parent);
            break;
        case eControl::kVariable:
            m_Variable = new cVariableCombo(m_Widget);
            m_Control = m_Variable;
            connect(m_Variable, &cVariableCombo::variableChosen, this, [this](int number) { Change(number); });
            break;
        case eControl::kMessageText: {
            auto* area = new cTextArea(m_Widget);
            area->SetLimits(cmd::FieldTextLimits(m_Row));
            // Room for a full line of double-width characters and a few lines more than the note beside it.
            area->setMinimumWidth(
                area->fontMetrics().horizontalAdvance(QString(cmd::kMessageLineChars + 2, QChar(0x3042))));
            area->setMinimumHeight(area->fontMetrics().lineSpacing() * 12);
            area->setLineWrapMode(QPlainTextEdit::NoWrap);
            // The 0 is a placeholder: for text rows Change ignores its argument and reads the
            // control.
            connect(area, &cTextArea::edited, this, [this] { Change(0); });
            m_Text = area;
            m_Control = area;
            break;
        }
        case eControl::kCodeText: {
            auto* field = new cTextLine(m_Widget);
            field->SetLimits(cmd::FieldTextLimits(m_Row));
            field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(60, QLatin1Char('m'))));
            connect(field, &cTextLine::edited, this, [this] { Change(0); });
            m_Text = field;
            m_Control = field;
            break;
        }
        case eControl::kFlowList:
            m_Button = new QPushButton(label, m_Widget);
            m_Button->setAutoDefault(false);  // Enter stays OK
            m_Control = m_Button;
            // The flow window writes into the working copy's flows itself, so there is no value to
            // hand to Change and the signal is emitted here.
            connect(m_Button, &QPushButton::clicked, this, [this] {
                EditFlowsWindow(m_Widget->window(), m_Working.m_Flows,
                                ChangeFlowsContext(m_Working, m_Context.m_bCommonPaletteEntry));
                emit changed();
            });
            break;
        // The kinds not named above are all shown as a combo box.
        default:
            BuildCombo(parent);
            break;
    }
    line->addWidget(m_Control);
    // Text is put into its control only here. Load has no case for it, so reloading the row after
    // an edit leaves the typed text alone.
    if (m_Text) m_Text->Open(m_Working.m_Text);

    if (m_Row.control == eControl::kGraphic) {
        m_Preview = new cPictureBox(m_Widget);
        m_Preview->setFixedSize(kCellDots, kCellDots);
        line->addWidget(m_Preview);
        // The shot graphic chooser comes with the sword-type window, which shares it.
        auto* list = new QPushButton(QStringLiteral("一覧"), m_Widget);
        list->setAutoDefault(false);
        list->setEnabled(false);
        line->addWidget(list);
    }
    if (cmd::FieldPreviewOf(m_Row) == cmd::eFieldPreview::kPlayButton) {
        m_Button = new QPushButton(QStringLiteral("再生"), m_Widget);
        m_Button->setAutoDefault(false);
        connect(m_Button, &QPushButton::clicked, this, &cCommandField::PlayBgm);
        line->addWidget(m_Button);
    }
    // The stretch keeps short controls at the left edge; text controls go without it so that they
    // can take the full width.
    if (m_Row.control != eControl::kMessageText && m_Row.control != eControl::kCodeText) line->addStretch(1);
}

// Connects `activated`, which Qt sends only for a user's choice, so filling the combo or setting
// its index in Load does not run ChooseFromCombo. Lists that depend on other values stay empty
// here until Load fills them.
void cCommandField::BuildCombo(QWidget*) {
    m_Combo = new QComboBox(m_Widget);
    m_Combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_Combo->setMaxVisibleItems(20);
    m_Control = m_Combo;
    connect(m_Combo, &QComboBox::activated, this, &cCommandField::ChooseFromCombo);
    // Lists that follow no other value are read once.
    switch (m_Row.control) {
        case eControl::kChoice:
            // The first line stands for the row's minimum: with a minimum of 1 and three words
            // offered, the lines store 1, 2 and 3.
            FillCombo(WordRows(*m_Row.words, cmd::OfferedChoices(m_Row, m_Context.m_bCommonPaletteEntry)), m_Row.min);
            break;
        case eControl::kRecord:
            FillCombo(ctl::DatabaseComboRows(m_Row.db, m_Row.min, m_Row.zeroText, m_Row.digits), m_Row.min);
            break;
        case eControl::kTarget: {
            const text::cTextTable& words = cmd::TargetListOf(m_Working);
            FillCombo(WordRows(words, static_cast<int>(words.Size())), 0);
            break;
        }
        default:
            break;
    }
}

// Line i stores first + i, so m_ComboValues must stay in step with the combo's lines. When the
// texts are the same as before, the combo is left as it is, which spares a rebuild at each reload.
void cCommandField::FillCombo(const std::vector<std::string>& rows, int first) {
    if (rows == m_ComboRows) return;
    m_ComboRows = rows;
    m_ComboValues.clear();
    m_Combo->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_Combo->addItem(FromSjis(rows[i]));
        m_ComboValues.push_back(first + static_cast<int32_t>(i));
    }
}

// A value that no line stores gives index -1, so the combo shows no choice. The working copy keeps
// its value until the user picks a line.
void cCommandField::ShowComboValue(int32_t value) {
    int position = -1;
    for (std::size_t i = 0; i < m_ComboValues.size(); ++i) {
        if (m_ComboValues[i] == value) position = static_cast<int>(i);
    }
    m_Combo->setCurrentIndex(position);
}

// Lists are filled before ShowComboValue runs, because it looks the value up among the lines that
// exist at that moment.
void cCommandField::Load() {
    m_bLoading = true;
    const int32_t value = cmd::GetField(m_Working, m_Row.field);
    switch (m_Row.control) {
        case eControl::kStatus:
            FillCombo(TextsOf(cmd::StatusListOf(m_Working, m_Row)), 0);
            break;
        case eControl::kFlag:
            FillCombo(TextsOf(cmd::FlagListOf(m_Working, m_Row)), 0);
            break;
        case eControl::kFlagValue: {
            // The value list belongs to the flag chosen in the working copy. Without such a flag
            // the list is empty and nothing is selected.
            const cFlagRow* flag = cmd::FlagOf(m_Working, m_Row);
            FillCombo(flag ? WordRows(flag->values, static_cast<int>(flag->values.Size())) : std::vector<std::string>{},
                      flag ? flag->firstValue : 0);
            break;
        }
        case eControl::kPaletteEntry: {
            // Palette lines count from 1, so the third line stores 3. When no palette applies, the
            // combo is emptied.
            const std::optional<cmd::cPaletteList> list = cmd::PaletteEntryListOf(m_Working, m_Row);
            FillCombo(list ? ctl::PaletteComboRows(list->palette, list->object) : std::vector<std::string>{}, 1);
            break;
        }
        case eControl::kVariable:
            m_Variable->SetList(cmd::VariableListOf(m_Working, m_Row));
            m_Variable->SetVariable(value);
            break;
        case eControl::kCheck:
            m_Check->setChecked(value != 0);
            break;
        default:
            break;
    }
    if (m_Combo) ShowComboValue(value);
    if (m_Box) LoadBox();
    ShowPreview();
    m_bLoading = false;
}

// The range is asked for at each load because it is worked out from the working copy, and the
// label of a shot parameter is too.
void cCommandField::LoadBox() {
    if (m_Row.control == eControl::kShotParam) m_Label->setText(FromSjis(cmd::FieldLabel(m_Working, m_Row)));
    // The box is as wide as the longest value of its range.
    m_Box->SetRange(cmd::FieldValueRange(m_Working, m_Row));
    m_Box->ShowValue(cmd::ShownFieldValue(m_Working, m_Row));
}

// Draws the graphic into a transparent image of one cell; rows without a picture box return at
// once. The painter is ended before the image is handed over, so painting is complete by then.
void cCommandField::ShowPreview() {
    if (!m_Preview) return;
    QImage image(kCellDots, kCellDots, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const cCellPicture picture = SheetGraphic(cmd::GraphicSheetOf(m_Working, m_Row),
                                              cmd::GetField(m_Working, m_Row.field), g_Project.m_Database.m_CharaBmps);
    PaintCellPicture(painter, g_PictureCache, picture, QPoint(0, 0));
    painter.end();
    m_Preview->SetImage(image);
}

// The label is not a child of m_Widget, so it has to be enabled or disabled separately.
void cCommandField::UpdateEnabled() {
    const bool enabled = cmd::IsEnabled(m_Working, m_Row);
    m_Widget->setEnabled(enabled);
    if (m_Label) m_Label->setEnabled(enabled);
}

// The index can be -1 when nothing is selected, hence the range check. A sound row plays the line
// just chosen, after it has been stored.
void cCommandField::ChooseFromCombo(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= m_ComboValues.size()) return;
    const int32_t value = m_ComboValues[static_cast<std::size_t>(position)];
    Change(value);
    if (cmd::FieldPreviewOf(m_Row) == cmd::eFieldPreview::kPlayOnChoice)
        media::PreviewSound(g_Project.m_Database.m_Sounds, value);
}

// Text rows ignore `value`: the whole text is stored and the value rules are then run explicitly,
// a step that ChangeField covers for the other rows. Listeners get `changed` last, when the
// working copy and the preview are up to date.
void cCommandField::Change(int32_t value) {
    if (m_bLoading) return;
    if (m_Text) {
        m_Working.m_Text = m_Text->Stored();
        cmd::ApplyValueRules(m_Working);
    } else {
        cmd::ChangeField(m_Working, m_Row.field, value);
    }
    ShowPreview();
    emit changed();
}

// Reads the working copy at the moment of the click, so the BGM and its looping follow the current
// settings.
void cCommandField::PlayBgm() {
    media::PreviewBgm(g_Project.m_Database.m_Bgms, cmd::GetField(m_Working, m_Row.field),
                      cmd::BgmPreviewLoops(m_Working));
}

}  // namespace ui
