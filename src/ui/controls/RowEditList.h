#pragma once
// A list of the flow editor's rows with its "挿入", "編集" and "削除"
// buttons: the conditions of a flow or of a block, character or item, the key
// conditions of a flow, the commands of a flow or the effects of an item.
// Insert opens the row type's chooser and dialog, edit the row's dialog; the
// record list gives cut, copy, paste and the menu. The core's flow-editing
// rules decide what each operation leaves in the list.
//
// The row type's part E gives the lines, the core's operations and the
// dialogs, each with what they need (E::tContext, given to Bind):
//   using tRow, tContext;
//   static std::vector<std::string> Lines(const std::vector<tRow>&, const tContext&);
//   static cEditResult Paste(std::vector<tRow>&, const ::cListSelection&, const tContext&);
//   static cEditResult Insert(std::vector<tRow>&, const ::cListSelection&, const tContext&, const tRow&);
//   // A new row from the chooser and the dialog over `list`; none when cancelled.
//   static std::optional<tRow> New(QWidget* list, const tContext&);
//   // The dialog over `list` on `row`; false (the row as it was) when cancelled.
//   static bool Edit(QWidget* list, tRow& row, const tContext&);
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "flow/FlowEditRows.h"
#include "platform/Shell.h"
#include "ui/controls/FlowListRecords.h"

namespace ui {

class cRowListFrame;

// What does not depend on the row type.
class cRowEditList : public QWidget {
    Q_OBJECT
public:
    // After the owner changed the vector.
    void Refill();
    cRecordList* List() const;
    cRowListFrame* Frame() const { return m_Frame; }

signals:
    // The vector changed.
    void changed();

protected:
    explicit cRowEditList(QWidget* parent);

    // After the list was bound: its insert and paste come to Insert and
    // Paste (a paste refused with its message has neither a beep nor a change
    // to report).
    void TakeCommands();
    // Shows the outcome of an operation on the vector.
    void ShowResult(const cEditResult& result);

    virtual void Insert() = 0;
    virtual void Edit(int index) = 0;
    virtual void Paste() = 0;

private:
    cRowListFrame* m_Frame;
};

template <class E>
class cRowEditListOf final : public cRowEditList {
public:
    using tRow = typename E::tRow;
    using tContext = typename E::tContext;

    explicit cRowEditListOf(QWidget* parent = nullptr) : cRowEditList(parent) {}

    // Shows `rows` (which must outlive the list or the next Bind).
    void Bind(std::vector<tRow>& rows, const tContext& context = {}) {
        m_pRows = &rows;
        m_Context = context;
        BindFlowList<tRow>(
            *List(), rows, [this](const std::vector<tRow>& v) { return E::Lines(v, m_Context); },
            [this](std::vector<tRow>& v, const ::cListSelection& sel) { return E::Paste(v, sel, m_Context); });
        TakeCommands();
    }

private:
    void Insert() override {
        if (!m_pRows) return;
        if (!CanInsertRow(*m_pRows)) {
            platform::Shell().Beep();
            return;
        }
        const std::optional<tRow> row = E::New(this, m_Context);
        if (!row) return;
        ShowResult(E::Insert(*m_pRows, ToFlowSelection(List()->Selection()), m_Context, *row));
    }

    void Edit(int index) override {
        if (!E::Edit(this, m_pRows->at(static_cast<std::size_t>(index)), m_Context)) return;
        Refill();
        emit changed();
    }

    void Paste() override {
        if (!m_pRows) return;
        ShowResult(E::Paste(*m_pRows, ToFlowSelection(List()->Selection()), m_Context));
    }

    std::vector<tRow>* m_pRows = nullptr;
    tContext m_Context{};
};

}  // namespace ui
