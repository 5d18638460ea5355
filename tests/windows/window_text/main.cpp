// window-text CLASS: a shown top-level window of the class CLASS (a message
// box's is "#32770") as the system gives it to any program: a line for the
// window, its client area's size and its caption, then one for each child
// window in order, its class and its text, in UTF-8; exits with 1 when there
// is no such window.
//
//     window WIDTH HEIGHT CAPTION
//     child CLASS TEXT
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8Of(const wchar_t* text, int length) {
    char utf8[4096];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<size_t>(bytes) : 0);
}

// The text as the window gives it: GetWindowTextW reads only the caption of
// another program's window, never what was typed into a field.
int textOf(HWND window, wchar_t* text, int size) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, static_cast<WPARAM>(size),
                             reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length)) {
        return 0;
    }
    return static_cast<int>(length);
}

BOOL CALLBACK printChild(HWND child, LPARAM) {
    wchar_t name[256] = L"";
    wchar_t text[2048] = L"";
    const int nameLength = GetClassNameW(child, name, 256);
    const int textLength = textOf(child, text, 2048);
    std::printf("child %s %s\n", utf8Of(name, nameLength).c_str(),
                utf8Of(text, textLength).c_str());
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-text CLASS\n");
        return 2;
    }
    HWND window = FindWindowA(argv[1], nullptr);
    if (window == nullptr || !IsWindowVisible(window)) {
        return 1;
    }
    RECT client{};
    GetClientRect(window, &client);
    wchar_t caption[1024] = L"";
    const int length = GetWindowTextW(window, caption, 1024);
    std::printf("window %ld %ld %s\n", static_cast<long>(client.right),
                static_cast<long>(client.bottom), utf8Of(caption, length).c_str());
    EnumChildWindows(window, printChild, 0);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
