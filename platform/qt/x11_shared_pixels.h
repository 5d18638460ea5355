// Back buffers in memory the X server shares (MIT-SHM with a memory file
// descriptor): the server reads a frame's box straight from the buffer the
// program drew it in, so putting a box on screen costs the program one small
// request, whatever the box's size. Where the server or the connection does
// not share memory (a remote display, the offscreen platform), nothing is
// given and the buffers are plain memory.
#pragma once

#include "platform/gdi/surface.h"

#include <cstdint>

// Zeroed memory of width x height pixels that the X server has attached,
// for reading only (a back buffer) or also for writing into it (a copy of
// the screen), or false.
bool x11SharedPixels(int width, int height, bool serverWrites, GdiPixelMemory* memory);

// The presenter's backBufferMemory hook: memory the server only reads.
bool x11BackBufferMemory(int width, int height, GdiPixelMemory* memory);

// The server's name of the shared memory that starts at `pixels`, or 0 when
// that memory is not shared.
uint32_t x11SharedSegment(const uint32_t* pixels);
