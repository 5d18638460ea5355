// The viewer's string table, registered by registerViewerResources.
#pragma once

#include "platform/user/string_resources.h"

extern const StringResource viewerStrings[];
extern const int viewerStringCount;
