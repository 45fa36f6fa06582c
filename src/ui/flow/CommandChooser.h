#pragma once
// The command chooser "コマンド": one button per kind of the host's kind
// table, in kind order, labelled with the kind name; a click chooses.
#include <QDialog>
#include <optional>

namespace ui {

class cCommandChooser : public QDialog {
    Q_OBJECT
public:
    cCommandChooser(QWidget* parent, int host);
    // The kind number of the host's table the user clicked.
    std::optional<int> Chosen() const { return m_Chosen; }

private:
    std::optional<int> m_Chosen;
};

// Runs the chooser; nothing when cancelled.
std::optional<int> ChooseCommandKind(QWidget* parent, int host);

}  // namespace ui
