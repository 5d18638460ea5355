/*
 * Holds the hook table by value, so the caller's own table may go once installing returns.
 */
#include "platform/user/presenter.h"

namespace {

UserPresenter installed{};
bool isInstalled = false;
uint64_t uses = 0;

} // namespace

void userSetPresenter(const UserPresenter* presenter) {
    ++uses;
    isInstalled = presenter != nullptr;
    installed = isInstalled ? *presenter : UserPresenter{};
}

// Counts even when none is installed.
const UserPresenter* userPresenter() {
    ++uses;
    return isInstalled ? &installed : nullptr;
}

uint64_t userPresenterUses() {
    return uses;
}
