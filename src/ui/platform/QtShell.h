#pragma once
// The core's shell services as Qt dialogs: message boxes with Japanese
// buttons, file and folder dialogs, the progress window with the wait cursor.
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/Shell.h"

class QWidget;

namespace ui {

class cProgressWindow;

inline platform::WindowRef AsWindowRef(QWidget* window) { return window; }
inline QWidget* FromWindowRef(platform::WindowRef window) { return static_cast<QWidget*>(window); }

// A message box over `owner` with the buttons the core asks for.
platform::eAnswer AskUser(QWidget* owner, const QString& text, const QString& caption, platform::eButtons buttons);

class cQtShell : public platform::cShell {
public:
    cQtShell();
    ~cQtShell() override;

    // The window closed by PostCloseMainFrame and owning windowless boxes.
    void SetMainFrame(QWidget* frame) { m_MainFrame = frame; }

    platform::eAnswer ShowMessage(platform::WindowRef owner, const std::string& text, const std::string& caption,
                                  platform::eButtons buttons) override;
    platform::WindowRef ActiveWindow() override;
    void PostCloseMainFrame() override;
    std::optional<std::string> OpenFileDialog(const platform::cFileDialog& request) override;
    std::optional<std::string> SaveFileDialog(const platform::cFileDialog& request) override;
    std::vector<std::string> OpenFilesDialog(const platform::cFileDialog& request) override;
    std::optional<std::string> FolderDialog(const platform::cFileDialog& request) override;
    void ShowProgress(const std::string& text, const std::string& caption) override;
    void CloseProgress() override;
    void Beep() override;
    std::uint64_t TickMs() override;
    std::uint64_t FreePhysicalMemory() override;

private:
    QPointer<QWidget> m_MainFrame;
    QPointer<cProgressWindow> m_Progress;
};

}  // namespace ui
