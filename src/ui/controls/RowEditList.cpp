/*
 * Joins a framed row list to a subclass's operations on its vector: requests from the buttons go
 * to the virtual Insert and Edit, the list's paste action goes to Paste, and changes leave through
 * the one signal changed().
 */
#include "ui/controls/RowEditList.h"

#include <QAction>
#include <QVBoxLayout>

#include "ui/controls/RecordList.h"
#include "ui/controls/RowListFrame.h"

namespace ui {

cRowEditList::cRowEditList(QWidget* parent) : QWidget(parent), m_Frame(new cRowListFrame(true, true, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Frame);
    connect(m_Frame, &cRowListFrame::insertRequested, this, [this] { Insert(); });
    connect(m_Frame, &cRowListFrame::editRequested, this, [this](int index) { Edit(index); });
    connect(List(), &cRecordList::recordsChanged, this, &cRowEditList::changed);
}

void cRowEditList::Refill() { List()->Refill(); }

cRecordList* cRowEditList::List() const { return m_Frame->List(); }

void cRowEditList::TakeCommands() {
    m_Frame->TakeInsert();
    if (QAction* paste = List()->CommandAction(ctl::eListCommand::kPaste)) {
        // Drops the list's own handler first; with both connected, one trigger would run that
        // handler and Paste().
        paste->disconnect(List());
        connect(paste, &QAction::triggered, this, [this] { Paste(); });
    }
}

void cRowEditList::ShowResult(const cEditResult& result) {
    if (ShowEditResult(*List(), result)) emit changed();
}

}  // namespace ui
