/*
 * Holds the one installed dialog presenter and routes a child window's change to it or to the
 * window presenter, depending on what the parent is.
 */
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_store.h"
#include "platform/user/presenter.h"
#include "platform/user/window_store.h"

namespace {

UserDialogPresenter installed{};
bool isInstalled = false;

} // namespace

void userSetDialogPresenter(const UserDialogPresenter* presenter) {
    isInstalled = presenter != nullptr;
    installed = isInstalled ? *presenter : UserDialogPresenter{};
}

const UserDialogPresenter* userDialogPresenter() {
    return isInstalled ? &installed : nullptr;
}

void presentControlChange(HWND handle) {
    const UserWindow* window = findWindow(handle);
    if (window == nullptr || !isChildWindow(*window)) {
        return;
    }
    const UserDialog* dialog = findDialog(window->parent);
    if (dialog != nullptr) {
        if (isInstalled && dialog->presented) {
            installed.controlChanged(handle);
        }
        // A dialog's control stops here even before the dialog is presented: dialogReady builds
        // from the records, which already hold the change.
        return;
    }
    if (presentsChild(*window)) {
        // No null check is needed, as presentsChild has just tested the presenter and this hook.
        userPresenter()->childChanged(handle);
    }
}

bool presentsChild(const UserWindow& child) {
    const UserPresenter* presenter = userPresenter();
    const UserWindow* parent = findWindow(child.parent);
    return presenter != nullptr && presenter->childChanged != nullptr && parent != nullptr &&
           !isChildWindow(*parent) && findDialog(child.parent) == nullptr;
}
