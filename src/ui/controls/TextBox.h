#pragma once
// Text boxes over the core's text field: one line (names, file names) and
// several lines (messages). Lengths, line limits, the carrying over of long
// lines and the refusal of characters the data files cannot hold come from
// the core; the input method works as in any other box.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>
#include <string_view>

#include "ui/controls/TextFieldSync.h"

namespace ui {

// What the rows ask of either box.
class cTextControl {
public:
    virtual ~cTextControl() = default;
    virtual void SetLimits(const ctl::cTextLimits& limits) = 0;
    // Shows a stored text (Shift-JIS), cut to the limits.
    virtual void Open(std::string_view stored) = 0;
    virtual const ctl::cTextState& State() const = 0;
    std::string Stored() const { return State().text; }
};

class cTextLine : public QLineEdit, public cTextControl {
    Q_OBJECT
public:
    explicit cTextLine(QWidget* parent = nullptr);
    void SetLimits(const ctl::cTextLimits& limits) override { m_Sync.SetLimits(limits); }
    void Open(std::string_view stored) override;
    const ctl::cTextState& State() const override { return m_Sync.State(); }

signals:
    void edited();
    void refused(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeEdit();

    cTextFieldSync m_Sync;
    bool m_bBackspace = false;
};

class cTextArea : public QPlainTextEdit, public cTextControl {
    Q_OBJECT
public:
    explicit cTextArea(QWidget* parent = nullptr);
    void SetLimits(const ctl::cTextLimits& limits) override { m_Sync.SetLimits(limits); }
    void Open(std::string_view stored) override;
    const ctl::cTextState& State() const override { return m_Sync.State(); }

signals:
    void edited();
    void refused(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TakeEdit();

    cTextFieldSync m_Sync;
    bool m_bBackspace = false;
    bool m_bRewriting = false;
};

}  // namespace ui
