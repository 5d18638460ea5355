# 32-bit Windows, the viewer's own target, cross-compiled with Debian's
# MinGW-w64 compilers. The programs link the C and C++ run-time libraries
# statically, so an .exe runs on a bare Windows (or Wine) with no MinGW DLL
# beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(GLYPHIX_MINGW_TRIPLET i686-w64-mingw32)

# The POSIX thread model: the full C++ standard library (std::thread,
# std::mutex), its threads library linked statically like the rest.
set(CMAKE_C_COMPILER ${GLYPHIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLYPHIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GLYPHIX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GLYPHIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The renderer's doubles are compared bit for bit with the Linux builds'.
# The x87 unit would keep intermediate results in 80 bits and round some of
# them twice; SSE2 rounds every operation to a double once, as 64-bit code
# does, and every processor that runs a current Windows has it.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
