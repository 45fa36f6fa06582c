#pragma once
// One row of a command dialog: the control of a cmd::cFieldRow (check box,
// selector, number box, variable selector, text, flow button) bound to the
// dialog's working copy. Every change goes through cmd::ChangeField, so the
// value rules have run when `changed` is emitted; Load shows what the working
// copy holds now, with the lists and ranges that follow other values.
#include <QObject>
#include <vector>

#include "flow/CommandParamsLayout.h"
#include "flow/FlowEdit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

class cValueBox;
class cVariableCombo;
class cTextControl;
class cPictureBox;

class cCommandField : public QObject {
    Q_OBJECT
public:
    cCommandField(const cmd::cFieldRow& row, cEdCommand& working, const cCommandListContext& context, QWidget* parent);

    const cmd::cFieldRow& Row() const { return m_Row; }
    // The label in front of the control; null for check boxes and rows that
    // sit beside the one before.
    QLabel* Label() const { return m_Label; }
    // The control with whatever sits beside it (preview, "再生").
    QWidget* Widget() const { return m_Widget; }
    // The control that takes the value, for tests and the tab order.
    QWidget* Control() const { return m_Control; }

    void Load();
    void UpdateEnabled();

signals:
    void changed();

private:
    void Build(QWidget* parent);
    void BuildCombo(QWidget* parent);
    void FillCombo(const std::vector<std::string>& rows, int first);
    void ShowComboValue(int32_t value);
    void LoadBox();
    void ShowPreview();
    void Change(int32_t value);
    void ChooseFromCombo(int position);
    void PlayBgm();

    const cmd::cFieldRow& m_Row;
    cEdCommand& m_Working;
    const cCommandListContext& m_Context;
    QLabel* m_Label = nullptr;
    QWidget* m_Widget = nullptr;
    QWidget* m_Control = nullptr;
    QCheckBox* m_Check = nullptr;
    QComboBox* m_Combo = nullptr;
    std::vector<int32_t> m_ComboValues;  // the value each combo line stores
    std::vector<std::string> m_ComboRows;
    cValueBox* m_Box = nullptr;
    cVariableCombo* m_Variable = nullptr;
    cTextControl* m_Text = nullptr;
    cPictureBox* m_Preview = nullptr;
    QPushButton* m_Button = nullptr;  // the flow editor, or "再生" beside a BGM
    bool m_bLoading = false;
};

}  // namespace ui
