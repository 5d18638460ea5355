// Driving the editor's windows in tests: the modal windows they open (the
// registration window, message boxes) are answered from a timer, as a user
// would answer them, within a bounded wait.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

inline const QString answererName = "modal-answerer";

// Calls `answer` with the next modal window as soon as it is open (within
// about five seconds).
inline void answerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(answererName);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr || ++*tries >= 500) {
            timer->stop();
            timer->deleteLater();
            if (modal != nullptr) {
                answer(modal);
            }
        }
    });
    timer->start(10);
}

// Closes the next message box, keeping its text in `text`; `accept` picks
// its "OK" or "はい" button, otherwise "いいえ". Another modal window that
// comes instead is closed after the wait, so that no test hangs on it.
inline void answerNextMessage(QString* text, bool accept = true) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(answererName);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, text, accept] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr && ++*tries < 500) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        if (box == nullptr) {
            if (modal != nullptr) {
                modal->close();
            }
            return;
        }
        *text = box->text();
        QAbstractButton* button = box->button(QMessageBox::Ok);
        if (button == nullptr) {
            button = box->button(accept ? QMessageBox::Yes : QMessageBox::No);
        }
        button->click();
    });
    timer->start(10);
}

// Drops the answers that found no window to answer, so that none is left
// for the next test's windows.
inline void dropPendingAnswers() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(answererName)) {
        delete timer;
    }
}
