/*
 * Shows a record vector as list lines and keeps m_Sel, the core's form of the selection, in step
 * with Qt's. Bind comes first; before it commands are refused and refills do nothing. A command
 * goes to the records object with m_Sel, and if it changes records, Changed fills the list again,
 * restores the selection and tells the owner. While m_bFilling is set, ReadSelection ignores Qt's
 * signals, so half-built states reach neither m_Sel nor the owner.
 */
#include "ui/controls/RecordList.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <algorithm>

#include "platform/Shell.h"
#include "ui/controls/CountDialog.h"
#include "ui/controls/RangeMoveDialog.h"
#include "ui/platform/SjisText.h"

namespace ui {

cRecordList::cRecordList(QWidget* parent) : QListWidget(parent) {
    setSortingEnabled(false);
    // Both signals are needed: the caret can move without the selection changing, and the reverse.
    connect(this, &QListWidget::itemSelectionChanged, this, &cRecordList::ReadSelection);
    connect(this, &QListWidget::currentRowChanged, this, &cRecordList::ReadSelection);
}

cRecordList::~cRecordList() = default;

void cRecordList::Bind(std::unique_ptr<cListRecords> records, const ctl::cListShape& shape, ctl::eListMode mode) {
    m_Records = std::move(records);
    m_Shape = shape;
    setSelectionMode(shape.bMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // A deleted action also leaves the widget, so binding again does not leave two actions with
    // the same shortcut.
    for (const cCommandAction& c : m_Actions) delete c.action;
    m_Actions.clear();
    for (const ctl::cListCommandItem& item : ctl::ListCommands(mode)) {
        auto* action = new QAction(FromSjis(ctl::ListCommandText(item.command)), this);
        action->setShortcut(QKeySequence(QString::fromLatin1(item.key)));
        action->setShortcutContext(Qt::WidgetShortcut);  // the keys act while the list has the focus
        connect(action, &QAction::triggered, this, [this, command = item.command] { Run(command); });
        addAction(action);
        m_Actions.push_back({item.command, action, item.bInMenu});
    }
    // Set before Refill, which ends by selecting m_Sel.
    m_Sel = ctl::OpeningSelection(m_Shape, m_Records->Size());
    Refill();
}

void cRecordList::Refill() {
    if (!m_Records) return;
    // Without the flag, clear() would make ReadSelection overwrite m_Sel with an empty selection
    // before it is restored below.
    m_bFilling = true;
    clear();
    for (const std::string& line : m_Records->Lines(m_Shape)) addItem(FromSjis(line));
    if (m_Shape.bExtraLine && count() > 0) {
        // The line to paste at the end reaches across the list, never beyond it.
        QListWidgetItem* extra = item(count() - 1);
        extra->setSizeHint(QSize(1, sizeHintForRow(count() - 1)));
    }
    m_bFilling = false;
    // The owner may have shortened the vector: a caret beyond it moves to the last record.
    const int shown = ctl::ShownCount(m_Shape, m_Records->Size());
    // The test is against count(), which includes the extra line, so a caret standing on that line
    // stays there.
    if (m_Sel.caret >= count()) m_Sel = ctl::cListSelection::Line(shown - 1);
    Select(m_Sel);
}

void cRecordList::Retext() {
    if (!m_Records) return;
    const std::vector<std::string> lines = m_Records->Lines(m_Shape);
    if (static_cast<int>(lines.size()) != count()) {
        Refill();
        return;
    }
    for (int i = 0; i < count(); ++i) {
        const QString text = FromSjis(lines[static_cast<std::size_t>(i)]);
        if (item(i)->text() != text) item(i)->setText(text);
    }
}

void cRecordList::Select(const ctl::cListSelection& sel) {
    m_bFilling = true;
    clearSelection();
    if (sel.caret >= 0 && sel.caret < count()) {
        // NoUpdate moves only the caret; the selected lines are set one by one below.
        setCurrentRow(sel.caret, QItemSelectionModel::NoUpdate);
        // Scrolling lays out every line; a hidden list does it once, when shown.
        m_bScrollOnShow = !isVisible();
        if (!m_bScrollOnShow) scrollToItem(item(sel.caret), QAbstractItemView::EnsureVisible);
    }
    const std::vector<int> lines = m_Shape.bMultiSelect ? sel.selected : std::vector<int>{sel.caret};
    for (int line : lines) {
        if (line >= 0 && line < count()) item(line)->setSelected(true);
    }
    m_bFilling = false;
    // The signals were muted above, so m_Sel is read back once here, without lines that lie
    // outside the list.
    ReadSelection();
}

QSize cRecordList::sizeHint() const {
    const QSize usual = QListWidget::sizeHint();
    if (m_RoomLines <= 0) return usual;
    // For example, 10 lines at a font height of 16 with a frame of 1 ask for 10 * 16 + 2 = 162
    // pixels.
    return {usual.width(), m_RoomLines * fontMetrics().height() + 2 * frameWidth()};
}

int cRecordList::EditedRecord() const { return m_Records ? ctl::EditedRecord(m_Shape, m_Records->Size(), m_Sel) : -1; }

void cRecordList::ReadSelection() {
    if (m_bFilling) return;
    ctl::cListSelection sel{currentRow(), {}};
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) sel.selected.push_back(index.row());
    // Qt promises no order for the selected indexes.
    std::sort(sel.selected.begin(), sel.selected.end());
    if (!m_Shape.bMultiSelect) sel.selected = sel.caret >= 0 ? std::vector<int>{sel.caret} : std::vector<int>{};
    m_Sel = sel;
    const int edited = EditedRecord();
    // Only a different index is reported. When another record takes the same index, as after a
    // deletion, the owner learns of it from recordsChanged.
    if (edited != m_Edited) {
        m_Edited = edited;
        emit recordChosen(edited);
    }
}

bool cRecordList::Run(ctl::eListCommand command) {
    if (!m_Records || !m_Records->Run(command, m_Shape, m_Sel)) {
        platform::Shell().Beep();
        return false;
    }
    if (ctl::ChangesRecords(command)) Changed();
    return true;
}

QAction* cRecordList::CommandAction(ctl::eListCommand command) const {
    for (const cCommandAction& c : m_Actions) {
        if (c.command == command) return c.action;
    }
    return nullptr;
}

bool cRecordList::AskCount() {
    if (!m_Records) return false;
    cCountDialog dialog(this, FromSjis(ctl::CountDialogCaption()), ctl::CountRange(m_Shape),
                        ctl::ShownCount(m_Shape, m_Records->Size()));
    // m_Sel is passed along so that the core can adjust it to the new count before Changed selects
    // it again.
    if (dialog.exec() != QDialog::Accepted || !m_Records->ChangeCount(m_Shape, m_Sel, dialog.Count())) return false;
    Changed();
    return true;
}

bool cRecordList::AskRangeMove(std::size_t maxSize) {
    if (!m_Records) return false;
    cRangeMoveDialog dialog(this, m_Records->Size());
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!m_Records->MoveRange(dialog.Move(), maxSize)) {
        platform::Shell().Beep();
        return false;
    }
    const int shown = ctl::ShownCount(m_Shape, m_Records->Size());
    // MoveRange does not get the selection, so it is reduced to one line here: a caret at 9 with 6
    // lines shown goes to 5.
    m_Sel = ctl::cListSelection::Line(std::min(m_Sel.caret, shown - 1));
    Changed();
    return true;
}

void cRecordList::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    if (m_bScrollOnShow && currentItem()) scrollToItem(currentItem(), QAbstractItemView::EnsureVisible);
    m_bScrollOnShow = false;
}

void cRecordList::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_Records) return;
    // The menu only borrows the actions; the list is their parent, so they outlive it.
    QMenu menu(this);
    for (const cCommandAction& c : m_Actions) {
        if (!c.bInMenu) continue;
        if (c.command == ctl::eListCommand::kPaste) c.action->setEnabled(m_Records->ClipboardFilled());
        menu.addAction(c.action);
    }
    menu.exec(event->globalPos());
    // The key stays usable whatever the menu showed.
    if (QAction* paste = CommandAction(ctl::eListCommand::kPaste)) paste->setEnabled(true);
}

// Refilling first lets receivers find the list matching the vector. A recordChosen caused by the
// refill therefore arrives before recordsChanged.
void cRecordList::Changed() {
    Refill();
    emit recordsChanged();
}

}  // namespace ui
