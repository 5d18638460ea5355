// A top-level window with child windows, headless: a parent and a child
// class of the test's own whose procedures record what reaches them (with
// the window it reached), and the system's controls made with
// CreateWindowExA beside them. The queue is pumped as a program's loop
// pumps it.
#pragma once

#include "platform/win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct ChildEvent {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<ChildEvent> childEvents;
// What the parent answers beyond recording (handled: its result is taken).
inline std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool*)> parentReaction;

inline LRESULT CALLBACK recordingChildProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    childEvents.push_back({window, message, wParam, lParam});
    if (parentReaction && GetParent(window) == nullptr) {
        bool handled = false;
        LRESULT result = parentReaction(window, message, wParam, lParam, &handled);
        if (handled) {
            return result;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

inline constexpr char parentClass[] = "ChildTestParent";
inline constexpr char paneClass[] = "ChildTestPane";

class ChildWindows : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* name : {parentClass, paneClass}) {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = recordingChildProc;
            windowClass.lpszClassName = name;
            RegisterClassA(&windowClass);
        }
    }
    void SetUp() override {
        parent = CreateWindowExA(0, parentClass, "parent", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200,
                                 nullptr, nullptr, nullptr, nullptr);
        childEvents.clear();
    }
    void TearDown() override {
        parentReaction = nullptr;
        DestroyWindow(parent);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        childEvents.clear();
    }
    HWND child(const char* className, const char* text, DWORD style, int x, int y, int width,
               int height, int id) {
        return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width,
                               height, parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                               nullptr, nullptr);
    }
    // Takes and dispatches what the queue holds.
    void pump() {
        MSG msg;
        for (int limit = 0; limit < 200 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++limit) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    // The recorded messages of one kind, taken out of the record.
    std::vector<ChildEvent> take(UINT message) {
        std::vector<ChildEvent> taken;
        std::vector<ChildEvent> kept;
        for (const ChildEvent& e : childEvents) {
            (e.message == message ? taken : kept).push_back(e);
        }
        childEvents = kept;
        return taken;
    }
    // The notification codes of WM_COMMAND from control `id`, taken out.
    std::vector<int> notifications(int id) {
        std::vector<int> codes;
        for (const ChildEvent& e : take(WM_COMMAND)) {
            if (LOWORD(e.wParam) == id) {
                codes.push_back(HIWORD(e.wParam));
            }
        }
        return codes;
    }
    HWND parent = nullptr;
};
