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

// Either box: the core's text field behind the Qt box W (QLineEdit or
// QPlainTextEdit). Self declares the signals edited() (the user changed the
// text) and refused(why) (a character was refused, with a beep and a tip).
template <class Self, class W>
class cTextBox : public W, public cTextControl {
public:
    void SetLimits(const ctl::cTextLimits& limits) override { m_Sync.SetLimits(limits); }
    void Open(std::string_view stored) override;
    const ctl::cTextState& State() const override { return m_Sync.State(); }

protected:
    explicit cTextBox(QWidget* parent) : W(parent) {}
    void keyPressEvent(QKeyEvent* event) override;
    // After every change of the box's text.
    void TakeEdit();

private:
    cTextFieldSync m_Sync;
    bool m_bBackspace = false;
    bool m_bRewriting = false;  // the text is being set, not edited
};

class cTextLine : public cTextBox<cTextLine, QLineEdit> {
    Q_OBJECT
public:
    explicit cTextLine(QWidget* parent = nullptr);

signals:
    void edited();
    void refused(const QString& why);
};

class cTextArea : public cTextBox<cTextArea, QPlainTextEdit> {
    Q_OBJECT
public:
    explicit cTextArea(QWidget* parent = nullptr);

signals:
    void edited();
    void refused(const QString& why);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern template class cTextBox<cTextLine, QLineEdit>;
extern template class cTextBox<cTextArea, QPlainTextEdit>;

}  // namespace ui
