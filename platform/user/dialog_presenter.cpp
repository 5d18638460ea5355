/*
 * Keeps its own copy of the installed presenter and passes a control's changes on to it.
 */
#include "platform/user/dialog_presenter.h"
#include "platform/user/dialog_store.h"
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
    if (!isInstalled || window == nullptr || !isChildWindow(*window)) {
        return;
    }
    const UserDialog* dialog = findDialog(window->parent);
    // createDialog sets `presented` after making the controls and just before dialogReady, so
    // changes during their creation are not reported.
    if (dialog != nullptr && dialog->presented) {
        installed.controlChanged(handle);
    }
}
