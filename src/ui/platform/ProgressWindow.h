#pragma once
// The small window shown around long stage operations: a caption, one line
// of text and the wait cursor. While it is open every registered window is
// disabled; closing it (deleting it) brings them and the cursor back.
#include <QDialog>

#include "ui/platform/WindowRegistry.h"

namespace ui {

class cProgressWindow : public QDialog {
    Q_OBJECT
public:
    cProgressWindow(const QString& text, const QString& caption, QWidget* owner);
    ~cProgressWindow() override;

protected:
    void reject() override {}  // Escape does not end the operation it reports

private:
    cOthersHeld m_Held;
};

}  // namespace ui
