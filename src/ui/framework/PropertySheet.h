#pragma once
// A dialog of tabbed pages with OK, キャンセル and 適用. The pages edit a
// working copy; OK and 適用 apply every page in page order and then announce
// Applied, on which the owner writes the working copy into its record;
// キャンセル applies nothing. 適用 is enabled only once a page has changed.
#include <QDialog>
#include <vector>

#include "ui/framework/CommandGuard.h"

class QPushButton;
class QTabWidget;

namespace ui {

class cSheetPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows the working copy in the page's controls.
    virtual void Load() = 0;
    // Writes the controls into the working copy. False refuses (the page has
    // told the user why); the sheet then stays open on this page.
    virtual bool Apply() = 0;

signals:
    // The user changed something on the page.
    void Changed();
};

class cPropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit cPropertySheet(const QString& title, QWidget* parent = nullptr);

    // The sheet takes the page; pages apply in the order they were added.
    void AddPage(cSheetPage* page, const QString& title);
    int CurrentPage() const;
    void SetCurrentPage(int index);
    // Loads every page again from the working copy; the first showing does it.
    void Reload();
    // Applies every page in order; false when a page refused.
    bool ApplyPages();

    QPushButton* OkButton() const { return m_Ok; }
    QPushButton* CancelButton() const { return m_Cancel; }
    QPushButton* ApplyButton() const { return m_Apply; }

    void setVisible(bool visible) override;

signals:
    void Applied();

protected:
    // After every page applied: the working copy goes into the documents.
    // False keeps the sheet open (the user has been told why).
    virtual bool Commit() { return true; }

private:
    void PageChanged();

    QTabWidget* m_Tabs;
    QPushButton* m_Ok;
    QPushButton* m_Cancel;
    QPushButton* m_Apply;
    std::vector<cSheetPage*> m_Pages;
    bool m_Loaded = false;
    cCommandGuard m_Guard;  // controls filled by Load are no user change
};

}  // namespace ui
