// A stand-in for "Ctl3D32.Dll" with its three calls, which note each call and
// the instance it was given, so a test can see what the viewer called.
#include "platform/win32.h"

#include <cstdio>
#include <string>

namespace {

std::string calls;

void note(const char* name, HINSTANCE instance) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %p;", name, static_cast<void*>(instance));
    calls += line;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) BOOL Ctl3dRegister(HINSTANCE instance) {
    note("register", instance);
    return TRUE;
}

__attribute__((visibility("default"))) BOOL Ctl3dAutoSubclass(HINSTANCE instance) {
    note("subclass", instance);
    return TRUE;
}

__attribute__((visibility("default"))) BOOL Ctl3dUnregister(HINSTANCE instance) {
    note("unregister", instance);
    return TRUE;
}

__attribute__((visibility("default"))) const char* ctl3dCalls() {
    return calls.c_str();
}
}
