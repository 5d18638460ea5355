// SetTimer and KillTimer: a fixed table of timers.
#include "platform/user/timers.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_store.h"

#include <algorithm>

namespace {

constexpr int maxTimers = 64;

struct Timer {
    bool used;
    HWND window;
    UINT_PTR id;
    UINT interval;
    DWORD due;
    TIMERPROC procedure;
};

Timer timers[maxTimers];

// Milliseconds from `now` until `due` on the wrapping 32-bit clock: negative
// once it has passed. Intervals are below 2^31, so the difference tells.
int32_t untilDue(DWORD due, DWORD now) {
    return static_cast<int32_t>(due - now);
}

Timer* findTimer(HWND window, UINT_PTR id) {
    for (Timer& timer : timers) {
        if (timer.used && timer.window == window && timer.id == id) {
            return &timer;
        }
    }
    return nullptr;
}

// Thread timers (no window) get ids of their own, as in Windows.
UINT_PTR freeThreadTimerId() {
    for (UINT_PTR id = 1;; ++id) {
        if (findTimer(nullptr, id) == nullptr) {
            return id;
        }
    }
}

} // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR idEvent, UINT elapse, TIMERPROC timerFunc) {
    if (window != nullptr && findWindow(window) == nullptr) {
        return 0;
    }
    // As in Windows: intervals are kept between 10 ms and 2^31 - 1 ms.
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (window == nullptr) {
        idEvent = freeThreadTimerId();
    }
    // Setting a timer that exists starts it again with the new interval.
    Timer* timer = findTimer(window, idEvent);
    if (timer == nullptr) {
        for (Timer& free : timers) {
            if (!free.used) {
                timer = &free;
                break;
            }
        }
    }
    if (timer == nullptr) {
        return 0;
    }
    *timer = Timer{true, window, idEvent, elapse, GetTickCount() + elapse, timerFunc};
    // A window's timer is known by its id; an id of 0 still reports success.
    return idEvent != 0 ? idEvent : 1;
}

BOOL KillTimer(HWND window, UINT_PTR idEvent) {
    Timer* timer = findTimer(window, idEvent);
    if (timer == nullptr) {
        return FALSE;
    }
    timer->used = false;
    return TRUE;
}

bool takeDueTimer(MSG* msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
    DWORD now = GetTickCount();
    for (Timer& timer : timers) {
        if (!timer.used || untilDue(timer.due, now) > 0 ||
            !passesFilter(timer.window, WM_TIMER, window, filterMin, filterMax)) {
            continue;
        }
        *msg = MSG{timer.window, WM_TIMER,   timer.id, reinterpret_cast<LPARAM>(timer.procedure),
                   now,          POINT{0, 0}};
        if (remove) {
            // The next expiry keeps the rhythm when the message came in time,
            // and counts from now when it came a whole interval late.
            timer.due += timer.interval;
            if (untilDue(timer.due, now) <= 0) {
                timer.due = now + timer.interval;
            }
        }
        return true;
    }
    return false;
}

int millisecondsUntilNextTimer() {
    DWORD now = GetTickCount();
    int next = -1;
    for (const Timer& timer : timers) {
        if (!timer.used) {
            continue;
        }
        int wait = std::max<int32_t>(0, untilDue(timer.due, now));
        next = next < 0 ? wait : std::min(next, wait);
    }
    return next;
}

void killWindowTimers(HWND window) {
    for (Timer& timer : timers) {
        if (timer.used && timer.window == window) {
            timer.used = false;
        }
    }
}
