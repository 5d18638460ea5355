// The program's string table, as a resource compiler would link it into the
// program: LoadStringA looks the identifiers up here.
#pragma once

#include "platform/win32.h"

struct StringResource {
    UINT id;
    const char* text; // UTF-8 text of the resource
};

// Makes `table` (which must outlive its use) the string table of the process module.
void setStringResources(const StringResource* table, int count);
