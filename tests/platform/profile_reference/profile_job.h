// A job of profile calls, run the same way by the Windows reference program
// (tests/windows/profile_reference, through the system's own calls under
// Wine) and by the Linux test (through platform/profile), so that the two
// answer texts can be compared line by line.
//
// A job is text, one command a line, fields separated by a tab. A field is
// written with every byte outside '!' to '~', and the backslash itself, as
// "\xHH"; the field "\-" stands for a null pointer.
//
//   file NAME                       later commands work on FOLDER/NAME
//   string SECTION KEY DEFAULT SIZE GetPrivateProfileStringA into SIZE bytes
//   int SECTION KEY DEFAULT         GetPrivateProfileIntA
//   write SECTION KEY VALUE         WritePrivateProfileStringA
//
// Each command gives one answer line: "file" echoes its name; "string" gives
// the result and the bytes of the buffer up to its terminating zero (see
// readString), and says when a byte was written past SIZE; "int" the signed
// result; "write" whether it succeeded.
#pragma once

#include <string>
#include <string_view>

// Escapes one field as described above; `null` gives "\-".
std::string jobField(std::string_view bytes);
inline std::string jobNull() {
    return "\\-";
}

// Runs the commands of `job` on the files of `folder`, whose paths are
// joined with `separator`, and returns the answers.
std::string runProfileJob(std::string_view job, const std::string& folder, char separator);
