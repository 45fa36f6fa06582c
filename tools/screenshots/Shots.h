#pragma once
// What every group of screenshots uses: writing a window, or the whole
// screen, to OUT_DIR/<name>.png.
#include <QDir>

class QWidget;

namespace shots {

bool Save(QWidget& window, const QDir& out, const char* name);
// The whole screen: the main window with its palette windows beside it.
bool SaveScreen(const QDir& out, const char* name);
bool SaveCommandDialogs(QWidget& parent, const QDir& out);  // ShotsCommands.cpp

// The flow editor, a condition dialog and the key-condition dialog.
bool SaveFlowShots(QWidget& owner, const QDir& out);
bool SaveObjectDialogs(QWidget& owner, const QDir& out);  // ShotsObjects.cpp
// The database dialog's tabs and its small dialogs.
bool SaveDatabaseDialog(QWidget& owner, const QDir& out);  // ShotsDatabase.cpp
// "データ数", "データの移動" and "変数名の入力".
bool SavePrompts(QWidget& owner, const QDir& out);

}  // namespace shots
