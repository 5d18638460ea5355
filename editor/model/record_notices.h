// The editor's longer texts about the file, made from what it holds: the
// notice after the start, the question before a save that leaves records
// out, and the reasons a file cannot be read. All UTF-8.
#pragma once

#include "editor/model/record_file.h"
#include "platform/win32.h"

#include <string>
#include <vector>

// A record that a save leaves out, as the question names it.
struct LeftOutRecord {
    int index;           // its place in the list, from 0
    std::string name;    // CP932, the whole name the file holds
    std::string problem; // UTF-8, what the viewer cannot hold
};

// Why the file cannot be read, in a few words ("読む権限がありません", ...);
// empty when it can.
std::string accessReason(FileAccess access);

// The message of a save that failed, with the reason the last error gives
// (a file the user may not write, a full disk, ...) where it names one.
std::string saveFailure(DWORD error);

// What the user should know before editing a file as it was read: that it
// could not be read (and is left as it is), that it holds more records
// than the viewer reads, records after a gap, or records the viewer cannot
// hold. Empty when there is nothing to say. `path` names the file.
std::string startNotice(const SectionContent& content, const std::string& path);

// The question before a save that leaves records out: the records named
// (ten at most, then how many more), and the records after the 99th.
std::string leaveOutQuestion(const std::vector<LeftOutRecord>& records, int beyondLimit);
