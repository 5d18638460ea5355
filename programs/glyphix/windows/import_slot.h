// The import slot of a system call: code compiled against the system's
// headers calls `function` through a pointer of that name, which the linker
// takes from the system library's import library unless an object of the
// program defines it first. A program that defines the slot itself gives
// every caller, the viewer's modules included, its own version of the call
// without a change to their code:
//
//     extern "C" DWORD(WINAPI* tickCountSlot)() __asm__(IMPORT_SLOT(GetTickCount, 0));
//     DWORD(WINAPI* tickCountSlot)() = myTickCount;
//
// 64-bit names carry no prefix; 32-bit ones an underscore and the size of
// the call's arguments in bytes, as the stdcall convention names them.
#pragma once

#ifdef _WIN64
#define IMPORT_SLOT(function, argumentBytes) "__imp_" #function
#else
#define IMPORT_SLOT(function, argumentBytes) "__imp__" #function "@" #argumentBytes
#endif
