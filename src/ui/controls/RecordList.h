#pragma once
// The list of records beside most dialogs, over any record vector: one line
// per record, cut, copy, paste, insert or append, delete or clear through
// its keys (while it has the focus) and its popup menu, the count dialog and
// the range dialog. Every operation is the core's; the list shows the result
// and tells its owner.
#include <QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/ListCommands.h"
#include "controls/ListCount.h"
#include "controls/RangeMove.h"

namespace ui {

// A record vector behind the list, whatever its record type.
class cListRecords {
public:
    virtual ~cListRecords() = default;
    virtual std::size_t Size() const = 0;
    virtual std::vector<std::string> Lines(const ctl::cListShape& shape) const = 0;
    virtual bool Run(ctl::eListCommand command, const ctl::cListShape& shape, ctl::cListSelection& sel) = 0;
    virtual bool ClipboardFilled() const = 0;
    // Asks before dropping records.
    virtual bool ChangeCount(const ctl::cListShape& shape, ctl::cListSelection& sel, int count) = 0;
    virtual bool MoveRange(const ctl::cRangeMove& move, std::size_t maxSize) = 0;
};

template <class T>
class cVectorRecords final : public cListRecords {
public:
    // The text of record `index` (Shift-JIS), without the line number.
    using cItemText = std::function<std::string(int index, const T&)>;

    cVectorRecords(std::vector<T>& records, cItemText itemText, ctl::cNewRecord<T> make)
        : m_Records(records), m_ItemText(std::move(itemText)), m_Make(std::move(make)) {}

    std::size_t Size() const override { return m_Records.size(); }
    std::vector<std::string> Lines(const ctl::cListShape& shape) const override {
        return ctl::ListLines<T>(shape, m_Records, m_ItemText);
    }
    bool Run(ctl::eListCommand command, const ctl::cListShape& shape, ctl::cListSelection& sel) override {
        return ctl::RunListCommand(command, shape, m_Records, sel);
    }
    bool ClipboardFilled() const override { return !ctl::ListClipboard<T>().empty(); }
    bool ChangeCount(const ctl::cListShape& shape, ctl::cListSelection& sel, int count) override {
        return ctl::ChangeRecordCount(shape, m_Records, sel, count, m_Make);
    }
    bool MoveRange(const ctl::cRangeMove& move, std::size_t maxSize) override {
        return ctl::MoveRange(m_Records, move, maxSize);
    }

private:
    std::vector<T>& m_Records;
    cItemText m_ItemText;
    ctl::cNewRecord<T> m_Make;
};

class cRecordList : public QListWidget {
    Q_OBJECT
public:
    explicit cRecordList(QWidget* parent = nullptr);
    ~cRecordList() override;

    // Shows `records` (which must outlive the list) and selects the opening line.
    template <class T>
    void Bind(std::vector<T>& records, typename cVectorRecords<T>::cItemText itemText, const ctl::cListShape& shape,
              ctl::eListMode mode, ctl::cNewRecord<T> make = {}) {
        Bind(std::make_unique<cVectorRecords<T>>(records, std::move(itemText), std::move(make)), shape, mode);
    }
    void Bind(std::unique_ptr<cListRecords> records, const ctl::cListShape& shape, ctl::eListMode mode);

    // After the owner changed the vector.
    void Refill();
    // After the owner changed a record's text: the lines read again in place,
    // the selection as it is.
    void Retext();

    const ctl::cListShape& Shape() const { return m_Shape; }
    const ctl::cListSelection& Selection() const { return m_Sel; }
    void Select(const ctl::cListSelection& sel);
    // The vector index of the record the owner's controls edit; -1 for none.
    int EditedRecord() const;

    // Runs a command; a refused one beeps and changes nothing.
    bool Run(ctl::eListCommand command);
    // The action of a command (its key and menu item), for an owner that
    // takes the command over; null when the list's mode does not offer it.
    QAction* CommandAction(ctl::eListCommand command) const;

    // The count dialog; true when the count changed.
    bool AskCount();
    // The range dialog over entries 1.. of the vector; true when it changed.
    bool AskRangeMove(std::size_t maxSize);

    // The list asks its window for room for `lines` lines (it still grows
    // with the window); 0 for Qt's usual size.
    void AskRoomFor(int lines) { m_RoomLines = lines; }
    QSize sizeHint() const override;

signals:
    // The vector changed (after the list was filled again).
    void recordsChanged();
    // The record the owner's controls edit changed: its vector index, or -1.
    void recordChosen(int index);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ReadSelection();
    void Changed();

    std::unique_ptr<cListRecords> m_Records;
    ctl::cListShape m_Shape;
    ctl::cListSelection m_Sel;
    int m_Edited = -1;
    struct cCommandAction {
        ctl::eListCommand command;
        QAction* action;
        bool bInMenu;
    };
    std::vector<cCommandAction> m_Actions;
    bool m_bFilling = false;
    int m_RoomLines = 0;
    bool m_bScrollOnShow = false;  // the caret's line is brought into sight when the list is shown
};

}  // namespace ui
