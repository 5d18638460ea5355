/*
 * Turns program text into UTF-8, converting only bytes that fail the check.
 */
#include "platform/user/ui_text.h"

#include "platform/text/cp932.h"

std::string userInterfaceText(std::string_view bytes) {
    if (isWellFormedUtf8(bytes)) {
        return std::string(bytes);
    }
    return cp932ToUtf8(bytes);
}
