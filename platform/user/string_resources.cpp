// The process module's string table and LoadStringA on it.
#include "platform/user/string_resources.h"

#include <cstring>

namespace {

const StringResource* stringTable = nullptr;
int stringTableSize = 0;

const char* findString(UINT id) {
    for (int i = 0; i < stringTableSize; ++i) {
        if (stringTable[i].id == id) {
            return stringTable[i].text != nullptr ? stringTable[i].text : "";
        }
    }
    return nullptr;
}

} // namespace

void setStringResources(const StringResource* table, int count) {
    stringTable = table;
    stringTableSize = (table != nullptr && count > 0) ? count : 0;
}

// The process has one module, so every instance handle names the same table.
// The text is cut to capacity - 1 bytes and always ends with a zero; a missing
// id leaves an empty text and returns 0. Without a buffer or room in it
// nothing is written.
int LoadStringA(HINSTANCE /*instance*/, UINT id, LPSTR buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    const char* text = findString(id);
    if (text == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    size_t length = std::strlen(text);
    size_t room = static_cast<size_t>(capacity) - 1;
    size_t copied = length < room ? length : room;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}
