#pragma once
// Every modeless editor window registers here, so that a modal dialog, the
// progress window or a minimised editor can hide or disable them all at once.
#include <QPointer>
#include <QWidget>
#include <vector>

class QDialog;

namespace ui {

// What a modal run or a progress window does to the other registered windows.
enum eRunFlags : int {
    kRunPlain = 0,
    kHideOthers = 2,
    kDisableOthers = 4,
};

class cWindowRegistry {
public:
    // A window stays registered until it is destroyed or removed.
    void Add(QWidget* window);
    void Remove(QWidget* window);
    std::vector<QWidget*> Windows() const;

    void ShowAll(bool show);
    void EnableAll(bool enable);

private:
    std::vector<QPointer<QWidget>> m_Windows;
};

cWindowRegistry& Registry();

// While it lives, the registered windows other than `keep` are hidden or
// disabled as the run flags ask; at its end exactly those it changed come
// back, so nested holds and windows the user had closed stay as they were.
class cOthersHeld {
public:
    cOthersHeld(int runFlags, const QWidget* keep);
    ~cOthersHeld();
    cOthersHeld(const cOthersHeld&) = delete;
    cOthersHeld& operator=(const cOthersHeld&) = delete;

private:
    std::vector<QPointer<QWidget>> m_Hidden;
    std::vector<QPointer<QWidget>> m_Disabled;
};

// Runs `dialog` modally with the run flags applied to the other registered
// windows for as long as it is open, however it closes; the dialog's result.
int RunModal(QDialog& dialog, int runFlags);

}  // namespace ui
