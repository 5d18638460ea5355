// The name of a new record, as typed (UTF-8), and the code page 932 bytes
// that the record holds. A name that could not form a record, or would not
// read back as typed, is refused with the editor's message.
#pragma once

#include <string>
#include <string_view>

// The code page 932 bytes of `typed`, or empty with `message` set (UTF-8)
// when the name is refused: blank (empty, or only blanks, the full-width one
// included); a comma, which would split the record; a line break or another
// control character; blanks before or after it, which the file's reader
// would cut off; a character code page 932 has no form for; more than 9
// bytes; or beginning with the list's terminator "ZAHYO-END" in any case,
// where the readers would end the list.
std::string recordNameBytes(std::string_view typed, std::string& message);

// The length of `typed` in code page 932 bytes, a character the code page
// cannot hold counted as two: what the name field counts against 9.
int recordNameLength(std::string_view typed);

// Why the name field takes no more of what the user typed, as the field
// would then read (UTF-8): more than 9 bytes of code page 932. Empty when it
// takes it; everything else the name rules judge when the name is
// registered.
std::string nameFieldRefusal(std::string_view proposed);

// The first field of a record's value: the whole name as the file holds it
// (code page 932 bytes), which the viewer's catalogue cuts to 9 bytes.
std::string_view nameFieldOf(std::string_view value);
