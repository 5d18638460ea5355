// Driving the editor's windows in tests, headless, as the window system
// would: the mouse and keys given through the layer's input (so that
// GetKeyState tells what was held), the queue pumped as a program's loop
// pumps it, message boxes answered by the layer's hook, and the modal
// windows the editor opens (registration, deletion, a shape from a font)
// answered from a timer of the thread, which their own loops deliver as the
// user's doings would come.
#pragma once

#include "editor/editor_classes.h"
#include "editor/resources/resources.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_system.h"
#include "platform/user/window_system.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

inline void pumpQueue() {
    MSG msg;
    for (int limit = 0; limit < 500 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++limit) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

inline void registerEditorForTests() {
    registerEditorResources();
    registerEditorClasses(GetModuleHandleA(nullptr));
}

// The text of a window, or of a child of it by its id.
inline std::string textOf(HWND window) {
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

inline std::string textOf(HWND parent, int id) {
    return textOf(GetDlgItem(parent, id));
}

// Message boxes answered in turn: each answer keeps the box's text and
// gives its button; a box that finds no answer left fails the test.
struct BoxAnswer {
    std::string* text;
    int button;
};

inline std::deque<BoxAnswer> boxAnswers;

inline void answerNextBox(std::string* text, int button = IDOK) {
    boxAnswers.push_back({text, button});
    userSetMessageBoxAnswer([](HWND, const char* shown, const char*, UINT) {
        if (boxAnswers.empty()) {
            ADD_FAILURE() << "a message box nobody answers: " << shown;
            return IDOK;
        }
        BoxAnswer answer = boxAnswers.front();
        boxAnswers.pop_front();
        *answer.text = shown;
        return answer.button;
    });
}

inline void forgetBoxAnswers() {
    boxAnswers.clear();
    userSetMessageBoxAnswer(nullptr);
}

// Runs `steps` on the top-level window of `className`, one each tick of a
// thread timer of 10 ms once the window is there (within about five seconds
// of the modal loop's waiting): what a step does as the user is posted, and
// the window's loop takes it before the next step looks.
using WindowStep = std::function<void(HWND)>;
inline std::deque<WindowStep> windowSteps;
inline std::string stepClass;
inline int stepTries = 0;
inline UINT_PTR stepTimer = 0;

// Ends a script that is still waiting for its window.
inline void endWindowScript() {
    if (stepTimer != 0) {
        KillTimer(nullptr, stepTimer);
        stepTimer = 0;
    }
    windowSteps.clear();
}

inline void scriptWindow(const char* className, std::initializer_list<WindowStep> steps) {
    endWindowScript();
    stepClass = className;
    windowSteps.assign(steps.begin(), steps.end());
    stepTries = 0;
    stepTimer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND window = FindWindowA(stepClass.c_str(), nullptr);
        bool shown = window != nullptr && IsWindowVisible(window);
        if (windowSteps.empty() || (!shown && ++stepTries > 500)) {
            endWindowScript();
            return;
        }
        if (shown) {
            WindowStep step = std::move(windowSteps.front());
            windowSteps.pop_front();
            step(window);
        }
    });
}

inline void answerNextWindow(const char* className, WindowStep answer) {
    scriptWindow(className, {std::move(answer)});
}

// What the user does in a window: a click on a button, an edit field's
// text as typed, an entry chosen from a list.
inline void clickButton(HWND window, int id) {
    userButtonClicked(GetDlgItem(window, id));
}

inline void typeInto(HWND window, int id, const std::string& utf8) {
    userEditChanged(GetDlgItem(window, id), utf8.c_str(), static_cast<int>(utf8.size()));
}

inline void chooseEntry(HWND window, int id, const char* entry) {
    HWND list = GetDlgItem(window, id);
    auto index = SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(entry));
    ASSERT_GE(index, 0) << entry;
    userComboDroppedDown(list);
    userComboChose(list, static_cast<int>(index));
    userComboClosedUp(list);
}
