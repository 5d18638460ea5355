// The program's resources found by name, as the resource calls find them.
#pragma once

#include "platform/win32.h"

// The entry of `table` named `name`; nullptr for a number (MAKEINTRESOURCE),
// which names no entry here, and for a name the table does not hold. As in
// Windows, resource names compare without regard to case.
template <typename Resource>
const Resource* findNamedResource(const Resource* table, int count, LPCSTR name) {
    if (name == nullptr || IS_INTRESOURCE(name)) {
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        if (table[i].name != nullptr && lstrcmpiA(table[i].name, name) == 0) {
            return &table[i];
        }
    }
    return nullptr;
}
