#pragma once
// A dialog page built from rows: each row's label and control (a check box,
// a number box, a combo of words, a text box with an optional "参照"
// button, a note), on a line of its own or beside the row before; group
// rows become boxes, balanced into columns under the rows before the first
// group. Every edit is applied to the working copy at once and the rows'
// enabling rules are asked again, so the page always shows what the core
// says; the owner (a dialog or a property sheet) decides when the working
// copy goes back into the document. The owner reaches a row by its name
// only; what it adds to a row (a picture, a button, a list) goes through
// this page, which alone arranges its widgets.
#include <QWidget>
#include <functional>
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

namespace ui {

class cTextControl;
class cValueBox;

// The widget side of a rows page, the same for every record class.
class cRowsPageBase : public QWidget {
    Q_OBJECT
public:
    // The working copy into the controls.
    virtual void Load() = 0;
    // The controls into the working copy (done after every edit as well).
    virtual void Apply() = 0;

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

signals:
    // The user changed a control; the working copy already holds the change.
    void changed();

protected:
    explicit cRowsPageBase(QWidget* parent);

    // What building a row's widgets needs of it.
    struct cRowLook {
        ctl::eRowControl control;
        ctl::eRowPlace place;
        const std::string& id;
        const std::string& label;
        const std::string& tooltip;
        const ctl::cValueRange& valueRange;
        std::vector<std::string> choices;  // the combo's lines
        const ctl::cTextLimits& textLimits;
        const ctl::cFileChoice& file;
        const std::string& suffix;
        bool bGrows;
    };
    void AddRow(const cRowLook& look);
    // After the last row: the boxes into `columns` columns.
    void Arrange(int columns);
    // Row `i` lists `lines` now with line `choice` chosen (a combo whose
    // lines follow the working copy).
    void ShowChoices(std::size_t i, const std::vector<std::string>& lines, int choice);

    std::vector<ctl::cRowContent> ReadContents() const;
    // Controls already showing their content are left alone, and so is a
    // number box being typed in, so that a reload while typing keeps the
    // cursor and a half-typed number.
    void ShowContents(const std::vector<ctl::cRowContent>& contents);
    void EnableRow(std::size_t i, bool enabled);

    // An edit of a control, after the loading is over.
    virtual void Edited() = 0;

private:
    struct cRowWidgets {
        std::string id;
        QWidget* label = nullptr;
        QWidget* control = nullptr;
        QPushButton* browse = nullptr;
        QCheckBox* check = nullptr;
        cValueBox* value = nullptr;
        QComboBox* choice = nullptr;
        cTextControl* text = nullptr;
        QLabel* suffix = nullptr;
        QHBoxLayout* line = nullptr;     // the line the row stands on
        QWidget* last = nullptr;         // the row's last widget on that line
        std::vector<QWidget*> besides;   // enabled with the row
        QBoxLayout* slot = nullptr;      // kSlot: where the owner's control goes
        std::vector<std::string> lines;  // what a combo whose lines follow the working copy lists
        std::function<void()> showSwatch;
        bool bRuleHolds = true;
        bool bAllowed = true;
    };
    struct cBox {
        QWidget* widget;
        bool bGrows;  // it holds a slot that takes the height left
    };
    const cRowWidgets& Widgets(std::string_view id) const;
    cRowWidgets& Widgets(std::string_view id);
    void TakeEdit();
    void MakeControl(const cRowLook& look, cRowWidgets& row);
    // The rows of the current box go into this form until a slot breaks it.
    QFormLayout* Form();
    // A line of its own for `row`: its label cell (after a waiting heading
    // check box) and its field, which the row's widgets and those beside it fill.
    void NewLine(cRowWidgets& row);
    void PutBeside(cRowWidgets& row, QWidget* widget);
    void ShowEnabled(const cRowWidgets& row);

    QVBoxLayout* m_Container;       // the head above the boxes, then each group's box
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
        for (const ctl::cDialogRow<R>& row : m_Rows) {
            AddRow({row.control, row.place, row.id, row.label, row.tooltip, row.valueRange,
                    ctl::ChoiceTexts(row, m_Working), row.textLimits, row.file, row.suffix, row.bGrows});
        }
        Arrange(columns);
        Load();
    }

    void Load() override {
        ShowLines();
        ShowContents(ctl::LoadRows(m_Rows, m_Working));
        UpdateEnabled();
    }
    void Apply() override { ctl::ApplyRows(m_Rows, ReadContents(), m_Working); }

    const R& Working() const { return m_Working; }

protected:
    void Edited() override {
        Apply();
        ShowLines();
        UpdateEnabled();
        emit changed();
    }

private:
    void ShowLines() {
        for (std::size_t i = 0; i < m_Rows.size(); ++i) {
            if (m_Rows[i].linesOf)
                ShowChoices(i, m_Rows[i].linesOf(m_Working), ctl::LoadRow(m_Rows[i], m_Working).choice);
        }
    }
    void UpdateEnabled() {
        for (std::size_t i = 0; i < m_Rows.size(); ++i) EnableRow(i, ctl::RowEnabled(m_Rows[i], m_Working));
    }

    std::vector<ctl::cDialogRow<R>> m_Rows;
    R& m_Working;
};

}  // namespace ui
