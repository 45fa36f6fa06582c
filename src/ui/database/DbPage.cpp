/*
 * Builds what the database pages share: the entry list above its three buttons, with the rows
 * beside them. The rows belong to the derived page, so construction takes two steps: cDbPage
 * creates them first and then calls Build.
 */
#include "ui/database/DbPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/SjisText.h"

namespace ui {
namespace {

QPushButton* Button(const char* utf8) {
    auto* button = new QPushButton(Text(utf8));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

cDbPageBase::cDbPageBase(QWidget* parent)
    : cSheetPage(parent),
      m_Entries(new cRecordList),
      m_New(Button("新規")),
      m_Clear(Button("クリア")),
      m_Count(Button("データ数")) {}

void cDbPageBase::Build() {
    m_Entries->AskRoomFor(20);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_New, m_Clear, m_Count}) buttons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(m_Entries, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // Rows() is virtual and reads m_Selected in cDbPage, so this would fail if called from the
    // base constructor.
    layout->addWidget(Rows(), 1);

    connect(m_New, &QPushButton::clicked, this, [this] { m_Entries->Run(ctl::eListCommand::kAppend); });
    connect(m_Clear, &QPushButton::clicked, this, [this] { m_Entries->Run(ctl::eListCommand::kClear); });
    connect(m_Count, &QPushButton::clicked, this, [this] { m_Entries->AskCount(); });
}

// The extras of a page hear of the edit before the sheet is told that something changed.
void cDbPageBase::Announce(const QString& rowId) {
    emit recordEdited(rowId);
    emit Changed();
}

}  // namespace ui
