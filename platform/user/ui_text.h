// The one rule for every text of a program that the user interface shows
// (window captions, menu items, dialog texts, list entries, message boxes):
// well-formed UTF-8 is shown as it stands, anything else is read as code page
// 932 bytes, as a Japanese Windows would show them.
#pragma once

#include <string>
#include <string_view>

std::string userInterfaceText(std::string_view bytes);
