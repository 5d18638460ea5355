// Seeded, reproducible profile files of every shape that users' hand edits
// and other programs give them: the four encodings Windows tells by their
// byte-order marks, every kind of line end, blanks, tabs and Ctrl-Z around
// names and values, quotes, comments, duplicates, keys before any section,
// lines without "=", unclosed and doubled brackets, NUL bytes, numbers in
// every form GetPrivateProfileIntA may meet, and Japanese names and values.
// With each file come the questions to ask of it and, for some, a sequence
// of writes (a changed value, a new key, a deleted key, a deleted section, a
// new section). Some files are not there at first: the writes create them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GeneratedFile {
    std::string name;    // "file-0042.ini"
    std::string bytes;   // the file as it lies on disk
    bool absent = false; // no file until the writes create it
    // Job commands (profile_job.h) without the "file" command: the reads
    // to compare, and the writes (empty for a file that is only read).
    std::vector<std::string> reads;
    std::vector<std::string> writes;
};

std::vector<GeneratedFile> generateProfileFiles(uint32_t seed, int count);
