// The viewer calls GetTickCount through the import pointer that its
// declaration names (__imp_GetTickCount); this program defines that pointer
// itself, aimed at the run's clock. The linker takes a symbol that an object
// of the program defines before it searches kernel32's import library, so
// the viewer's modules, the same as glyphix.exe's, read this clock without a
// change, and the program imports no GetTickCount from kernel32 at all.
#include "tests/windows/frames/run_clock.h"

namespace {

DWORD runTicks = 0;

extern "C" DWORD WINAPI runClockTickCount() {
    return runTicks;
}

} // namespace

// The import pointer's name as the compilers write it: 64-bit symbols carry
// no prefix, 32-bit ones an underscore and the stdcall argument size.
#ifdef _WIN64
extern "C" DWORD(WINAPI* importedTickCount)() __asm__("__imp_GetTickCount");
#else
extern "C" DWORD(WINAPI* importedTickCount)() __asm__("__imp__GetTickCount@0");
#endif
DWORD(WINAPI* importedTickCount)() = runClockTickCount;

void setRunClock(DWORD ticks) {
    runTicks = ticks;
}
