#pragma once
// "キャラのグループ情報": which character group numbers the stage uses, as 60
// check boxes the user cannot change.
#include <QWidget>
#include <array>

#include "stage/CharaGroups.h"

class QCheckBox;

namespace ui {

class cGroupInfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit cGroupInfoWindow(QWidget* mainWindow);
    // Stores the window's position and size in the editor configuration.
    ~cGroupInfoWindow() override;

    // The boxes from the current stage's character layer.
    void Refresh();
    QCheckBox* Box(int group) const { return m_Boxes.at(static_cast<std::size_t>(group)); }

private:
    std::array<QCheckBox*, kCharaGroupNumbers> m_Boxes{};
};

}  // namespace ui
