/*
 * Lays out a record list over its buttons and turns clicks into commands the list runs itself or
 * requests signalled to the owner. TakeInsert redirects the list's insert action in the same way
 * and needs that action to exist, so it follows the binding.
 */
#include "ui/controls/RowListFrame.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Shell.h"
#include "ui/controls/RecordList.h"
#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QPushButton* Button(const char* utf8, QWidget* parent) {
    auto* button = new QPushButton(Text(utf8), parent);
    // In a dialog a push button is auto-default and could take Enter from the dialog's own default
    // button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

cRowListFrame::cRowListFrame(bool bEdit, bool bOwnInsert, QWidget* parent)
    : QWidget(parent),
      m_List(new cRecordList(this)),
      m_Insert(Button("挿入", this)),
      m_Delete(Button("削除", this)),
      m_bOwnInsert(bOwnInsert) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Insert);
    if (bEdit) {
        m_Edit = Button("編集", this);
        buttons->addWidget(m_Edit);
        connect(m_Edit, &QPushButton::clicked, this, &cRowListFrame::RequestEdit);
        connect(m_List, &QListWidget::itemDoubleClicked, this, &cRowListFrame::RequestEdit);
    }
    buttons->addWidget(m_Delete);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_List);
    layout->addLayout(buttons);
    connect(m_Insert, &QPushButton::clicked, this, [this] {
        if (m_bOwnInsert) {
            emit insertRequested();
        } else {
            m_List->Run(ctl::eListCommand::kInsert);
        }
    });
    connect(m_Delete, &QPushButton::clicked, this, [this] { m_List->Run(ctl::eListCommand::kDelete); });
}

void cRowListFrame::RequestEdit() {
    const int index = m_List->EditedRecord();
    if (index < 0) {
        platform::Shell().Beep();  // the extra line holds no row
        return;
    }
    emit editRequested(index);
}

void cRowListFrame::TakeInsert() {
    QAction* insert = m_List->CommandAction(ctl::eListCommand::kInsert);
    // Nothing to hand over when the list inserts by itself or offers no insert command.
    if (!m_bOwnInsert || !insert) return;
    // The list's handler goes before the owner's is connected; with both, one trigger would start
    // two inserts.
    insert->disconnect(m_List);
    insert->setShortcut({});
    connect(insert, &QAction::triggered, this, &cRowListFrame::insertRequested);
}

}  // namespace ui
