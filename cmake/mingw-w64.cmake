# Cross compilation for Windows with Debian's MinGW-w64 compilers. The
# including toolchain file sets GLYPHIX_MINGW_TRIPLET (i686-w64-mingw32 or
# x86_64-w64-mingw32). The programs link the C and C++ run-time libraries
# statically, so an .exe runs on a bare Windows (or Wine) with no MinGW DLL
# beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${GLYPHIX_MINGW_PROCESSOR})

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
