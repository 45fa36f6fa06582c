#pragma once
// Answers the modal dialog or popup menu that an action opens.
#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

namespace uitest {

// Runs `answer` on the modal dialog or popup that `open` opens.
template <class Open, class Answer>
void WhileOpen(Open open, Answer answer) {
    QTimer timer;  // gone with this call, so that it never fires later
    timer.setSingleShot(true);
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown) shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        answered = true;
        answer(shown);
    });
    timer.start(0);
    open();
    QVERIFY(answered);
}

// Answers the modal dialogs that open next, one after the other: each
// answer finds the dialog then in front.
inline void AnswerModals(std::vector<std::function<void(QWidget*)>> answers) {
    if (answers.empty()) return;
    QTimer::singleShot(0, [answers]() mutable {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown);
        auto answer = answers.front();
        answers.erase(answers.begin());
        AnswerModals(answers);
        answer(shown);
    });
}

}  // namespace uitest
