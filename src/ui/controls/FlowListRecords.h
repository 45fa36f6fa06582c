#pragma once
// The record list over one of the flow editor's lists (flows, conditions,
// key conditions, commands): the lines and every row operation are the flow
// core's, with its clipboards and limits, not the record list's own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/FlowClipboards.h"
#include "ui/controls/RecordList.h"

namespace ui {

::cListSelection ToFlowSelection(const ctl::cListSelection& sel);
ctl::cListSelection FromFlowSelection(const ::cListSelection& sel);

// How the lists of the flow editor look: several lines selectable and the
// extra line to insert or paste at the end; the lines come numbered (or not)
// from the core.
ctl::cListShape FlowListShape(cCountLimits limits);

// Shows the outcome of an operation the owner ran on the list's vector: the
// lines again and the selection that follows; a refusal beeps (unless its
// message was shown). True when the vector changed.
bool ShowEditResult(cRecordList& list, const cEditResult& result);

template <class T>
class cFlowListRecords final : public cListRecords {
public:
    using cLines = std::function<std::vector<std::string>(const std::vector<T>&)>;
    using cOperation = std::function<cEditResult(std::vector<T>&, const ::cListSelection&)>;

    // `insert` is the list's own new row (a flow); rows that need a dialog
    // first are inserted by the owner.
    cFlowListRecords(std::vector<T>& rows, cLines lines, cOperation paste, cOperation insert = {})
        : m_Rows(rows), m_Lines(std::move(lines)), m_Paste(std::move(paste)), m_Insert(std::move(insert)) {}

    std::size_t Size() const override { return m_Rows.size(); }
    std::vector<std::string> Lines(const ctl::cListShape&) const override { return m_Lines(m_Rows); }
    bool Run(ctl::eListCommand command, const ctl::cListShape&, ctl::cListSelection& sel) override {
        const ::cListSelection in = ToFlowSelection(sel);
        cEditResult result = cEditResult::Refused(in);
        switch (command) {
            case ctl::eListCommand::kCut:
                result = CutRows(m_Rows, in);
                break;
            case ctl::eListCommand::kCopy:
                result = CopyRows(m_Rows, in);
                break;
            case ctl::eListCommand::kPaste:
                result = m_Paste(m_Rows, in);
                break;
            case ctl::eListCommand::kInsert:
                if (m_Insert) result = m_Insert(m_Rows, in);
                break;
            case ctl::eListCommand::kDelete:
                result = DeleteRows(m_Rows, in);
                break;
            default:
                break;
        }
        sel = FromFlowSelection(result.selection);
        return result.Done();
    }
    bool ClipboardFilled() const override { return !cFlowListKind<T>::Clipboard().empty(); }
    bool ChangeCount(const ctl::cListShape&, ctl::cListSelection&, int) override { return false; }
    bool MoveRange(const ctl::cRangeMove&, std::size_t) override { return false; }

private:
    std::vector<T>& m_Rows;
    cLines m_Lines;
    cOperation m_Paste;
    cOperation m_Insert;
};

// Binds `list` to `rows` through the flow core.
template <class T>
void BindFlowList(cRecordList& list, std::vector<T>& rows, typename cFlowListRecords<T>::cLines lines,
                  typename cFlowListRecords<T>::cOperation paste,
                  typename cFlowListRecords<T>::cOperation insert = {}) {
    list.Bind(std::make_unique<cFlowListRecords<T>>(rows, std::move(lines), std::move(paste), std::move(insert)),
              FlowListShape(cFlowListKind<T>::kLimits), ctl::eListMode::kInsertDelete);
}

}  // namespace ui
