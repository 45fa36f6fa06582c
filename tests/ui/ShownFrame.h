#pragma once
// The editor's main frame as the UI tests use it: a fixed size, shown and
// active, so that keys and the window-modal dialogs reach it.
#include <QApplication>
#include <memory>

#include "ui/app/MainFrame.h"

namespace uitest {

inline std::unique_ptr<ui::cMainFrame> ShowMainFrame() {
    auto frame = std::make_unique<ui::cMainFrame>();
    frame->resize(900, 640);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    return frame;
}

}  // namespace uitest
