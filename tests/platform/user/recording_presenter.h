// A presenter for tests: records what the layer asks of it and runs a script
// step each time the layer waits, as the window system's events would.
#pragma once

#include "platform/user/presenter.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct PresentedArea {
    HWND window;
    RECT area;
};

class RecordingPresenter {
  public:
    RecordingPresenter() {
        current = this;
        UserPresenter hooks{};
        hooks.wait = [](int timeoutMs) { current->onWait(timeoutMs); };
        hooks.windowCreated = [](HWND) {};
        hooks.windowDestroyed = [](HWND) {};
        hooks.windowShown = [](HWND, int) {};
        hooks.windowPlaced = [](HWND) {};
        hooks.menuBarChanged = [](HWND) {};
        hooks.present = [](HWND window, const RECT& area) {
            current->presented.push_back({window, area});
        };
        hooks.openPopup = [](HWND owner, HMENU menu, int x, int y, bool systemMenu) {
            current->popups.push_back({owner, menu, x, y, systemMenu});
            if (current->onPopup) {
                current->onPopup(owner, menu);
            }
        };
        hooks.backBufferMemory = [](int width, int height, GdiPixelMemory* memory) {
            return current->onBackBufferMemory &&
                   current->onBackBufferMemory(width, height, memory);
        };
        hooks.activateMenuBar = [](HWND) {};
        hooks.beginMoveSize = [](HWND, bool) {};
        hooks.readScreen = []() {
            ++current->screenReads;
            return current->screenReadable;
        };
        hooks.childCreated = [](HWND child) { current->children.push_back({'+', child}); };
        hooks.childChanged = [](HWND child) { current->children.push_back({'~', child}); };
        hooks.childDestroyed = [](HWND child) { current->children.push_back({'-', child}); };
        userSetPresenter(&hooks);
    }
    ~RecordingPresenter() {
        userSetPresenter(nullptr);
        current = nullptr;
    }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    struct Popup {
        HWND owner;
        HMENU menu;
        int x, y;
        bool systemMenu;
    };

    // Each wait runs the next step; with none left, waits end the loop's
    // chances by doing nothing (a test that waits too often fails its own
    // checks instead of hanging, since `waits` is bounded by the caller).
    std::vector<std::function<void()>> steps;
    size_t nextStep = 0;
    int waits = 0;
    std::vector<int> timeouts;
    std::vector<PresentedArea> presented;
    std::vector<Popup> popups;
    std::function<void(HWND, HMENU)> onPopup;
    std::function<bool(int, int, GdiPixelMemory*)> onBackBufferMemory;
    int screenReads = 0;
    bool screenReadable = false; // what readScreen answers
    // What the layer told of child windows: '+' made, '~' changed, '-' gone.
    std::vector<std::pair<char, HWND>> children;

  private:
    void onWait(int timeoutMs) {
        ++waits;
        timeouts.push_back(timeoutMs);
        if (nextStep < steps.size()) {
            steps[nextStep++]();
        }
    }
    static inline RecordingPresenter* current = nullptr;
};
