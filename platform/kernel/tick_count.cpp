// GetTickCount: milliseconds of the monotonic system clock, wrapping at 2^32
// like the Windows counter, unless a test or tool has set the value itself.
#include "platform/kernel/clock.h"

#include <atomic>
#include <chrono>

namespace {

std::atomic<bool> tickCountIsSet{false};
std::atomic<DWORD> setTicks{0};

DWORD systemTickCount() {
    auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    // The counter wraps around like a 32-bit millisecond count does.
    return static_cast<DWORD>(static_cast<uint64_t>(ms));
}

} // namespace

void setTickCount(DWORD ticks) {
    setTicks.store(ticks);
    tickCountIsSet.store(true);
}

void useSystemTickCount() {
    tickCountIsSet.store(false);
}

DWORD GetTickCount() {
    if (tickCountIsSet.load()) {
        return setTicks.load();
    }
    return systemTickCount();
}
