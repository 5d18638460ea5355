// The drawing recorder: writes the drawing operations made on window device
// contexts and on the bitmaps later shown in a window, one text line each, in
// the drawing-trace format of glyphix-render. Switched off (no sink) it costs
// one test per drawing call.
//
// Lines for a window device context are written at once. Lines for a memory
// bitmap are held with the bitmap and written, after a line
// "frame W H X Y", when the whole bitmap is copied to a window device context
// at client (X, Y); a bitmap never shown that way writes nothing. A memory
// context that still holds the shared 1 x 1 bitmap (its frame bitmap could
// not be made) holds its lines itself, and a copy of W x H pixels from its
// (0, 0) to a window writes "frame W H X Y" and them: the frame as it was
// asked for, whose drawing landed in the one pixel. A copy from a window
// device context writes "copy window X Y"; a copy from a device context named
// with gdiTraceNameSource writes "copy NAME SX SY" (a name wins over the
// "frame" rule); any other copy from a memory context writes
// "copy memory SX SY". Every call on a live device context is listed, also
// when it changes no pixel; calls refused for bad arguments (a stale handle,
// fewer than two polygon points, a negative block size) are not.
// Switching the sink (on or off) forgets the lines held so far.
#pragma once

#include "platform/win32.h"

typedef void (*GdiTraceSink)(const char* line, void* context);

// Switches the recorder on (a sink) or off (nullptr).
void gdiSetTraceSink(GdiTraceSink sink, void* context);

// Writes a line of the caller's own ("paint", "tick 3") when the recorder is on.
void gdiTraceMark(const char* line);

// Names a source device context for the copy lines, or clears its name (nullptr).
void gdiTraceNameSource(HDC dc, const char* name);
