#pragma once
// A dialog page built from rows: one labelled control per row (a check box,
// a number box, a combo of words, a text box with an optional "参照"
// button, a note), bound to a working copy. Every edit is applied to the
// working copy at once and the rows' enabling rules are asked again, so the
// page always shows what the core says; the owner (a dialog or a property
// sheet) decides when the working copy goes back into the document.
#include <QWidget>
#include <string>
#include <vector>

#include "controls/DialogRow.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QPushButton;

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

    // The controls of row `i`, for tests and for dialogs that add to a page;
    // null where the row has none.
    QWidget* RowLabel(std::size_t i) const { return m_Widgets.at(i).label; }
    QWidget* RowControl(std::size_t i) const { return m_Widgets.at(i).control; }
    QPushButton* RowBrowse(std::size_t i) const { return m_Widgets.at(i).browse; }

signals:
    // The user changed a control; the working copy already holds the change.
    void changed();

protected:
    explicit cRowsPageBase(QWidget* parent);

    // What building a row's widgets needs of it.
    struct cRowLook {
        ctl::eRowControl control;
        const std::string& label;
        const std::string& tooltip;
        const ctl::cValueSpec& valueSpec;
        std::vector<std::string> choices;  // the combo's lines
        const ctl::cTextLimits& textLimits;
        const ctl::cFileChoice& file;
        const std::string& suffix;
        bool bHeadsNext;
    };
    void AddRow(const cRowLook& look);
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
        QWidget* label = nullptr;
        QWidget* control = nullptr;
        QPushButton* browse = nullptr;
        QCheckBox* check = nullptr;
        cValueBox* value = nullptr;
        QComboBox* choice = nullptr;
        cTextControl* text = nullptr;
        std::vector<std::string> lines;  // what a combo whose lines follow the working copy lists
    };
    void TakeEdit();
    QWidget* TextRowControl(const cRowLook& look, cRowWidgets& row);
    // The label cell of a row: the waiting heading check box, if any, before `label`.
    QWidget* LabelCell(QWidget* label);

    QFormLayout* m_Form;
    QHBoxLayout* m_CheckLine = nullptr;  // the line of the last check box: an unlabelled row joins it
    QCheckBox* m_Head = nullptr;         // a check box waiting for the row it heads
    std::vector<cRowWidgets> m_Widgets;
    bool m_bLoading = false;
};

template <class R>
class cRowsPage : public cRowsPageBase {
public:
    // `working` must outlive the page.
    cRowsPage(std::vector<ctl::cDialogRow<R>> rows, R& working, QWidget* parent = nullptr)
        : cRowsPageBase(parent), m_Rows(std::move(rows)), m_Working(working) {
        for (const ctl::cDialogRow<R>& row : m_Rows) {
            AddRow({row.control, row.label, row.tooltip, row.valueSpec, ctl::ChoiceTexts(row, m_Working),
                    row.textLimits, row.file, row.suffix, row.bHeadsNext});
        }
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
