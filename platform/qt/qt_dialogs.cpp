// The dialog presenter's hooks on Qt: dialog windows, their controls, the
// focus and message boxes.
#include "platform/qt/qt_dialogs.h"

#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_presenter.h"
#include "platform/qt/x11_frame.h"
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_system.h"
#include "platform/user/presented_controls.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWindow>

#include <iterator>
#include <map>

namespace {

// Keyed by the dialog's own handle, never a control's. An entry lasts from dialogWindowCreated to
// dialogWindowDestroyed.
std::map<HWND, DialogWindow*> dialogs;

DialogWindow* dialogOf(HWND window) {
    auto found = dialogs.find(window);
    return found != dialogs.end() ? found->second : nullptr;
}

// The Qt window that shows the owner, a dialog or a top-level window;
// nullptr for none.
QWidget* ownerWidgetOf(HWND owner) {
    if (owner == nullptr) {
        return nullptr;
    }
    QWidget* widget = dialogOf(owner);
    return widget != nullptr ? widget : topLevelWidgetOf(owner);
}

// A dialog with an owner stays above it, as on Windows; one without is a
// window of its own.
void dialogReady(HWND dialog) {
    DialogWindow* window = dialogOf(dialog);
    if (window == nullptr) {
        return;
    }
    window->build();
    QWidget* ownerWidget = ownerWidgetOf(presentedDialogOwner(dialog));
    if (ownerWidget != nullptr && ownerWidget->windowHandle() != nullptr) {
        window->windowHandle()->setTransientParent(ownerWidget->windowHandle());
    }
}

void controlChanged(HWND control) {
    if (DialogWindow* window = dialogOf(GetParent(control))) {
        window->syncControl(control);
    }
}

void focusChanged(HWND focus) {
    for (const auto& [handle, window] : dialogs) {
        window->showFocus(focus);
    }
    showFocusInTopLevelWindows(focus);
}

QMessageBox::Icon boxIcon(UINT type) {
    // The second hex digit selects the icon: MB_OKCANCEL | MB_ICONQUESTION is 0x21, which masks to
    // 0x20.
    switch (type & 0xF0) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons boxButtons(UINT type) {
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// The button that Return presses at the start: the first of the box's
// buttons, or the second or third one asked for.
QMessageBox::StandardButton defaultButton(UINT type) {
    static const QMessageBox::StandardButton buttons[][3] = {
        {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Cancel},
        {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
        {QMessageBox::Yes, QMessageBox::No, QMessageBox::No},
    };
    UINT kind = type & 0x0F;
    int place = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    return kind < std::size(buttons) ? buttons[kind][place] : QMessageBox::Ok;
}

// The answer of the button pressed; a box without Cancel closed otherwise
// answers as its last button.
int boxAnswer(QMessageBox::StandardButton button, UINT type) {
    switch (button) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return (type & 0x0F) == MB_YESNO ? IDNO : IDOK;
    }
}

// Modal to the owner's window only, so that every other window goes on;
// "はい", "いいえ" and "キャンセル" as on a Japanese Windows.
void openMessageBox(int serial, HWND owner, const char* text, const char* caption, UINT type) {
    QWidget* parent = ownerWidgetOf(owner);
    auto* box = new QMessageBox(boxIcon(type), QString::fromUtf8(caption), QString::fromUtf8(text),
                                boxButtons(type), parent);
    box->setTextFormat(Qt::PlainText);
    // Buttons with their text alone, as a Windows message box has them.
    for (QAbstractButton* button : box->buttons()) {
        button->setIcon(QIcon());
    }
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
        yes->setText(QString::fromUtf8("はい"));
        box->button(QMessageBox::No)->setText(QString::fromUtf8("いいえ"));
    }
    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) {
        cancel->setText(QString::fromUtf8("キャンセル"));
    }
    box->setDefaultButton(defaultButton(type));
    if (parent == nullptr) {
        // Without an owner a window of its own, as the dialogs.
        box->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    box->setFont(dialogFont());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::NonModal);
    QObject::connect(box, &QMessageBox::finished, box, [serial, box, type](int) {
        userMessageBoxClosed(serial, boxAnswer(box->standardButton(box->clickedButton()), type));
    });
    box->show();
    // After Qt's own hints, which it gives at the showing of a dialog.
    askForDialogFrame(box);
}

} // namespace

bool dialogWindowCreated(HWND window) {
    if (!presentedIsDialog(window)) {
        return false;
    }
    // The window stays hidden and without controls until dialogReady and dialogWindowShown are
    // called.
    dialogs[window] = new DialogWindow(window);
    return true;
}

bool dialogWindowDestroyed(HWND window) {
    DialogWindow* dialog = dialogOf(window);
    if (dialog == nullptr) {
        return false;
    }
    // Out of the map first, so a hook called from here on no longer finds the window. deleteLater
    // waits for the event loop, because the destroy may arrive inside one of the window's own
    // event handlers.
    dialogs.erase(window);
    dialog->hide();
    dialog->deleteLater();
    return true;
}

bool dialogWindowShown(HWND window, int command) {
    DialogWindow* dialog = dialogOf(window);
    if (dialog == nullptr) {
        return false;
    }
    if (command == SW_HIDE) {
        dialog->hide();
    } else {
        // Placed before it is shown: reportPlacement ignores a hidden window, so the record's own
        // position is not reported back as a move.
        dialog->applyRecordPlacement();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
    return true;
}

bool dialogWindowPlaced(HWND window) {
    DialogWindow* dialog = dialogOf(window);
    if (dialog == nullptr) {
        return false;
    }
    dialog->applyRecordPlacement();
    return true;
}

void installQtDialogPresenter() {
    // The empty braces leave null every hook that is not set below.
    UserDialogPresenter hooks{};
    hooks.dialogReady = dialogReady;
    hooks.controlChanged = controlChanged;
    hooks.focusChanged = focusChanged;
    hooks.openMessageBox = openMessageBox;
    userSetDialogPresenter(&hooks);
}
