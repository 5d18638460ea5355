// A dialog presenter for tests: records the message boxes it is asked to
// show and where the focus went; the test closes a box from a step of the
// window presenter's waits, as the user would.
#pragma once

#include "platform/user/dialog_presenter.h"

#include <string>
#include <vector>

class RecordingDialogPresenter {
  public:
    struct Box {
        int serial;
        HWND owner;
        std::string text;
        std::string caption;
        UINT type;
    };

    RecordingDialogPresenter() {
        current = this;
        UserDialogPresenter hooks{};
        hooks.dialogReady = [](HWND dialog) { current->ready.push_back(dialog); };
        hooks.controlChanged = [](HWND control) { current->changed.push_back(control); };
        hooks.focusChanged = [](HWND window) { current->focus.push_back(window); };
        hooks.openMessageBox = [](int serial, HWND owner, const char* text, const char* caption,
                                  UINT type) {
            current->boxes.push_back({serial, owner, text, caption, type});
        };
        userSetDialogPresenter(&hooks);
    }
    ~RecordingDialogPresenter() {
        userSetDialogPresenter(nullptr);
        current = nullptr;
    }
    RecordingDialogPresenter(const RecordingDialogPresenter&) = delete;
    RecordingDialogPresenter& operator=(const RecordingDialogPresenter&) = delete;

    std::vector<HWND> ready;
    std::vector<HWND> changed;
    std::vector<HWND> focus;
    std::vector<Box> boxes;

  private:
    static inline RecordingDialogPresenter* current = nullptr;
};
