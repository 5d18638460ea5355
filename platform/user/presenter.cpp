/*
 * Keeps its own copy of the hook table, so the caller's structure need not outlive
 * userSetPresenter.
 */
#include "platform/user/presenter.h"

namespace {

UserPresenter installed{};
bool isInstalled = false;

} // namespace

void userSetPresenter(const UserPresenter* presenter) {
    isInstalled = presenter != nullptr;
    installed = isInstalled ? *presenter : UserPresenter{};
}

const UserPresenter* userPresenter() {
    return isInstalled ? &installed : nullptr;
}
