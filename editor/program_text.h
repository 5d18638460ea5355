// The windows' texts are the program's text: UTF-8 here, code page 932 on
// Windows, where the compiler writes the windows' literals in that code
// page, as for the viewer, and the system's A calls read it. The editor's
// model speaks UTF-8 on both systems. These are the conversions at the
// windows' edges: the model's texts (messages, questions, the list's
// entries), the records' names (code page 932 bytes in the file), and what
// the user types, which the name rules take as UTF-8. The model's constant
// texts (editor/model/editor_texts.h) are the program's text where the
// windows name them, as the compiler writes them in the code page of the
// unit that names them.
#pragma once

#include <string>
#include <string_view>

// A text of the model (UTF-8) as the program's text; on Windows a character
// that code page 932 cannot hold is shown as the system shows it.
std::string programTextOfUtf8(std::string_view utf8);
// A record's name (code page 932 bytes) as the program's text.
std::string programTextOfName(std::string_view cp932);
// The program's text (as typed, or as a window gives it) in UTF-8.
std::string utf8OfProgramText(std::string_view text);
// The characters of the program's text.
std::u32string charactersOf(std::string_view text);
// One character as the program's text.
std::string programTextOf(char32_t character);
