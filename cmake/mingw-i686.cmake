# 32-bit Windows (the viewer's own target): see mingw-w64.cmake.
set(GLYPHIX_MINGW_TRIPLET i686-w64-mingw32)
set(GLYPHIX_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# The renderer's doubles are compared bit for bit with the 64-bit builds'.
# The x87 unit would keep intermediate results in 80 bits and round some of
# them twice; SSE2 rounds every operation to a double once, as 64-bit code
# does, and every processor that runs a current Windows has it.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
