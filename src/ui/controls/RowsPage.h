#pragma once
// A dialog page built from rows: each row's label and control (a check box,
// a number box, a combo of words, a text box with an optional "参照"
// button, a variable selector, a button, a note), on a line of its own or
// beside the row before; group rows become boxes, balanced into columns
// under the rows before the first group, and foot groups stand under the
// columns. Every edit is applied to the working copy at once, and then the
// whole page is shown again from it (values, lists, ranges, labels and the
// enabling rules), so the page always shows what the core says; the owner
// (a dialog or a property sheet) decides when the working copy goes back
// into the document. The owner reaches a row by its name
// only; what it adds to a row (a picture, a button, a list) goes through
// this page, which alone arranges its widgets.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/DialogRow.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QString;

namespace ui {

class cTextControl;
class cValueBox;
class cVariableCombo;

// The widget side of a rows page, the same for every record class.
class cRowsPageBase : public QWidget {
    Q_OBJECT
public:
    // The working copy into the controls.
    virtual void Load() = 0;
    // The controls into the working copy (done after every edit as well).
    virtual void Apply() = 0;

    bool HasRow(std::string_view id) const;
    // The label and the control of the row named `id` (null where it has
    // none), and the "参照" button of a file row.
    QWidget* RowLabel(std::string_view id) const { return Widgets(id).label; }
    QWidget* RowControl(std::string_view id) const { return Widgets(id).control; }
    QPushButton* RowBrowse(std::string_view id) const { return Widgets(id).browse; }

    // `widget` on the line of row `id`, after what stands there of the row
    // already; it is enabled with the row.
    void AddBeside(std::string_view id, QWidget* widget);
    // `widget` in the place of the slot row `id`.
    void FillSlot(std::string_view id, QWidget* widget);
    // The text after row `id`'s control (its suffix), for words that follow
    // more than the working copy; the label showing it.
    QLabel* ShowSuffix(std::string_view id, const QString& text);
    // A small square beside the number box of row `id` in the colour
    // `colourOf` gives for the number it shows, repainted on every change.
    QWidget* AddSwatch(std::string_view id, std::function<QColor(int)> colourOf);
    // Whether the owner lets row `id` be enabled; its rule must hold as well.
    void AllowRow(std::string_view id, bool allowed);
    // What the button of row `id` does.
    void OnPress(std::string_view id, std::function<void()> action);

signals:
    // The user changed the control of row `rowId` (its name; empty for a
    // row without one); the working copy already holds the change.
    void changed(const QString& rowId);

protected:
    explicit cRowsPageBase(QWidget* parent);

    // What building a row's widgets needs of it.
    struct cRowLook {
        ctl::eRowControl control;
        ctl::eRowPlace place;
        const std::string& id;
        std::string label;
        bool bLabelFollows;  // the label follows the working copy
        const std::string& tooltip;
        ctl::cValueRange valueRange;
        std::vector<std::string> choices;  // the combo's lines (when it opens, or when they follow)
        bool bLinesFollow;                 // the lines follow the working copy
        eVarList variables;
        const ctl::cTextLimits& textLimits;
        const ctl::cFileChoice& file;
        const std::string& suffix;
        bool bGrows;
        bool bFoot;
        int wideChars;
        int tallLines;
    };
    void AddRow(const cRowLook& look);
    // After the last row: the boxes into `columns` columns.
    void Arrange(int columns);
    // What of row `i`'s look follows the working copy: its label, its
    // combo's lines, its number range, its variable list.
    void Reshape(std::size_t i, const cRowLook& look);

    std::vector<ctl::cRowContent> ReadContents() const;
    // Controls already showing their content are left alone, and so are a
    // number or text box being typed in and the row being edited, so that a
    // reload while typing keeps the cursor and a half-typed number.
    void ShowContents(const std::vector<ctl::cRowContent>& contents);
    void EnableRow(std::size_t i, bool enabled);

    // An edit of row `i`'s control, after the loading is over.
    virtual void Edited(std::size_t i) = 0;
    void Announce(std::size_t i);
    std::optional<std::size_t> m_Editing;  // the row whose edit is being taken

private:
    struct cRowWidgets {
        std::string id;
        QWidget* label = nullptr;
        QWidget* control = nullptr;
        QPushButton* browse = nullptr;
        QPushButton* button = nullptr;  // kButton
        QCheckBox* check = nullptr;
        cValueBox* value = nullptr;
        QComboBox* choice = nullptr;
        cTextControl* text = nullptr;
        cVariableCombo* variable = nullptr;
        std::optional<eVarList> variables;  // what the selector lists
        QLabel* suffix = nullptr;
        QHBoxLayout* line = nullptr;     // the line the row stands on
        QWidget* last = nullptr;         // the row's last widget on that line
        std::vector<QWidget*> besides;   // enabled with the row
        QBoxLayout* slot = nullptr;      // kSlot: where the owner's control goes
        std::vector<std::string> lines;  // what a combo whose lines follow the working copy lists
        std::function<void()> showSwatch;
        std::function<void()> press;
        bool bRuleHolds = true;
        bool bAllowed = true;
    };
    struct cBox {
        QWidget* widget;
        bool bGrows;  // it holds a slot that takes the height left
    };
    const cRowWidgets& Widgets(std::string_view id) const;
    cRowWidgets& Widgets(std::string_view id);
    void TakeEdit(std::size_t i);
    void MakeControl(const cRowLook& look, cRowWidgets& row);
    void AddGroup(const cRowLook& look, cRowWidgets& row);
    void SizeControl(const cRowLook& look, QWidget* control);
    // The rows of the current box go into this form until a slot breaks it.
    QFormLayout* Form();
    // A line of its own for `row`: its label cell (after a waiting heading
    // check box) and its field, which the row's widgets and those beside it fill.
    void NewLine(cRowWidgets& row);
    void PutBeside(cRowWidgets& row, QWidget* widget);
    void ShowEnabled(const cRowWidgets& row);

    QVBoxLayout* m_Container;       // the head above the boxes, then each group's box
    int m_FootAt = -1;              // where the columns go in the page: before the first foot box
    QFormLayout* m_Form = nullptr;  // the current form of the container
    std::vector<cBox> m_Boxes;
    QHBoxLayout* m_Line = nullptr;  // the line the next kBeside row joins
    QCheckBox* m_Head = nullptr;    // a check box waiting for the row it heads
    std::vector<cRowWidgets> m_Widgets;
    bool m_bLoading = false;
};

template <class R>
class cRowsPage : public cRowsPageBase {
public:
    // `working` must outlive the page; the groups stand in `columns` columns.
    cRowsPage(std::vector<ctl::cDialogRow<R>> rows, R& working, QWidget* parent = nullptr, int columns = 1)
        : cRowsPageBase(parent), m_Rows(std::move(rows)), m_Working(working) {
        for (const ctl::cDialogRow<R>& row : m_Rows) AddRow(Look(row, true));
        Arrange(columns);
        Load();
    }

    void Load() override {
        for (std::size_t i = 0; i < m_Rows.size(); ++i) Reshape(i, Look(m_Rows[i], false));
        ShowContents(ctl::LoadRows(m_Rows, m_Working));
        for (std::size_t i = 0; i < m_Rows.size(); ++i) EnableRow(i, ctl::RowEnabled(m_Rows[i], m_Working));
    }
    void Apply() override { ctl::ApplyRows(m_Rows, ReadContents(), m_Working); }

    const R& Working() const { return m_Working; }

protected:
    void Edited(std::size_t i) override {
        ctl::ApplyRow(m_Rows[i], ReadContents()[i], m_Working);
        m_Editing = i;
        Load();
        m_Editing.reset();
        Announce(i);
    }

private:
    // A database list is read only when the page opens.
    cRowLook Look(const ctl::cDialogRow<R>& row, bool bOpening) const {
        const bool bFollow = static_cast<bool>(row.linesOf);
        return {row.control,
                row.place,
                row.id,
                ctl::LabelOf(row, m_Working),
                static_cast<bool>(row.labelOf),
                row.tooltip,
                ctl::RangeOf(row, m_Working),
                bOpening || bFollow ? ctl::ChoiceTexts(row, m_Working) : std::vector<std::string>{},
                bFollow,
                row.variablesOf ? row.variablesOf(m_Working) : eVarList::kCommon,
                row.textLimits,
                row.file,
                row.suffix,
                row.bGrows,
                row.bFoot,
                row.wideChars,
                row.tallLines};
    }

    std::vector<ctl::cDialogRow<R>> m_Rows;
    R& m_Working;
};

}  // namespace ui
