// The viewer calls GetTickCount through the import pointer that its
// declaration names (__imp_GetTickCount); this program defines that pointer
// itself, aimed at the run's clock. The linker takes a symbol that an object
// of the program defines before it searches kernel32's import library, so
// the viewer's modules, the same as glyphix.exe's, read this clock without a
// change, and the program imports no GetTickCount from kernel32 at all.
#include "tests/windows/frames/run_clock.h"

#include "programs/glyphix/windows/import_slot.h"

namespace {

DWORD runTicks = 0;

extern "C" DWORD WINAPI runClockTickCount() {
    return runTicks;
}

} // namespace

extern "C" DWORD(WINAPI* importedTickCount)() __asm__(IMPORT_SLOT(GetTickCount, 0));
DWORD(WINAPI* importedTickCount)() = runClockTickCount;

void setRunClock(DWORD ticks) {
    runTicks = ticks;
}
