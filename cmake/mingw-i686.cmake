# 32-bit Windows (the viewer's own target): see mingw-w64.cmake.
set(GLYPHIX_MINGW_TRIPLET i686-w64-mingw32)
set(GLYPHIX_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
