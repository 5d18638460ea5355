// The viewer's resources as the resource script writer receives them: the
// user layer's registration calls, defined here, record the tables that
// viewer/resources hands over instead of registering them.
#pragma once

#include "platform/user/string_resources.h"

struct CapturedResources {
    const StringResource* strings = nullptr;
    int stringCount = 0;
};

extern CapturedResources captured;
