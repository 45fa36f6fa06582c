#include "ui/framework/PropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ui {

cPropertySheet::cPropertySheet(const QString& title, QWidget* parent) : QDialog(parent), m_Tabs(new QTabWidget) {
    setWindowTitle(title);
    m_Tabs->setTabBarAutoHide(true);  // a single page needs no tab
    m_Tabs->tabBar()->setUsesScrollButtons(false);  // every tab in sight: the sheet is as wide as they need
    auto* buttons = new QDialogButtonBox;
    m_Ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_Cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    m_Apply = buttons->addButton(QStringLiteral("適用"), QDialogButtonBox::ApplyRole);
    m_Ok->setDefault(true);
    m_Apply->setEnabled(false);
    connect(m_Ok, &QPushButton::clicked, this, [this] {
        if (ApplyPages()) accept();
    });
    connect(m_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Apply, &QPushButton::clicked, this, &cPropertySheet::ApplyPages);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabs);
    layout->addWidget(buttons);
}

void cPropertySheet::AddPage(cSheetPage* page, const QString& title) {
    m_Pages.push_back(page);
    m_Tabs->addTab(page, title);
    connect(page, &cSheetPage::Changed, this, &cPropertySheet::PageChanged);
}

int cPropertySheet::CurrentPage() const { return m_Tabs->currentIndex(); }

void cPropertySheet::SetCurrentPage(int index) { m_Tabs->setCurrentIndex(index); }

void cPropertySheet::Reload() {
    m_Guard.Run([this] {
        for (cSheetPage* page : m_Pages) page->Load();
    });
    m_Loaded = true;
    m_Apply->setEnabled(false);
}

bool cPropertySheet::ApplyPages() {
    for (std::size_t i = 0; i < m_Pages.size(); ++i) {
        if (!m_Pages[i]->Apply()) {
            SetCurrentPage(static_cast<int>(i));
            return false;
        }
    }
    if (!Commit()) return false;
    m_Apply->setEnabled(false);
    emit Applied();
    return true;
}

void cPropertySheet::setVisible(bool visible) {
    // Loaded before the first showing sizes the sheet, so that it is sized
    // for the values it shows (names and list lines widen the pages).
    if (visible && !m_Loaded) Reload();
    QDialog::setVisible(visible);
}

void cPropertySheet::PageChanged() {
    m_Guard.Run([this] { m_Apply->setEnabled(true); });
}

}  // namespace ui
