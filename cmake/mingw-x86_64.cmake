# 64-bit Windows, which Debian's wine64 runs for the checks: see mingw-w64.cmake.
set(GLYPHIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(GLYPHIX_MINGW_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
