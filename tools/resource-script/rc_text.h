// Texts of a resource script: a UTF-8 text as a wide-string literal that the
// resource compiler reads back as the same UTF-16 text on any build machine,
// whatever code page it assumes for the script.
#pragma once

#include <string>

// L"..." with printable ASCII as it is ('"' doubled, '\' escaped) and every
// other character as \x and four hexadecimal digits (two for a character
// beyond U+FFFF, its UTF-16 surrogates). False for text that is not UTF-8.
bool wideStringLiteral(const std::string& utf8, std::string* literal);
