#pragma once
// The bitmap conversion tool: a list of input files, the settings as rows
// and the button that converts the list.
#include <QDialog>
#include <string>
#include <vector>

#include "media/BitmapConvert.h"
#include "ui/framework/CommandGuard.h"
#include "ui/controls/RowsPage.h"

class QListWidget;
class QPushButton;

namespace ui {

class cBitmapConvertDialog : public QDialog {
    Q_OBJECT
public:
    explicit cBitmapConvertDialog(QWidget* parent = nullptr);

    const std::vector<std::string>& Inputs() const { return m_Inputs; }
    QPushButton* AddButton() const { return m_Add; }
    QPushButton* ClearButton() const { return m_Clear; }
    QPushButton* ConvertButton() const { return m_Convert; }
    cRowsPage<cBitmapConvertSettings>& Page() const { return *m_Page; }

private:
    void AddInputs();
    void ClearInputs();
    void Convert();

    cBitmapConvertSettings m_Settings;
    std::vector<std::string> m_Inputs;
    QListWidget* m_List;
    QPushButton* m_Add;
    QPushButton* m_Clear;
    cRowsPage<cBitmapConvertSettings>* m_Page;
    QPushButton* m_Convert;
    cCommandGuard m_Guard;
};

// Opens the tool modally over `owner`. Modal because its paths are relative
// to the project open now, which must not change under it.
void ShowBitmapConvertTool(QWidget* owner);

}  // namespace ui
