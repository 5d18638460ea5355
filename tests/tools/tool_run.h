// Running a tool of the build as its user does, in a scratch folder: its
// exit status and what it printed.
#pragma once

#include "tests/tools/scratch_dir.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Starts a tool through the shell and gathers its exit status and both output streams. runTool
// quotes every word, sends the streams to two files in the scratch folder, reads them back and
// deletes them, so they do not count among the folder's entries. The status is -1 if the shell did
// not exit normally.
struct ToolOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so the text is closed, an escaped
        // quote added and the quoting reopened: a'b becomes 'a'\''b'.
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs `tool` with `args` in the scratch folder.
inline ToolOutcome runTool(const std::string& tool, const ScratchDir& dir,
                           const std::vector<std::string>& args) {
    std::string command = "cd " + shellQuoted(dir.path.string()) + " && " + shellQuoted(tool);
    for (const std::string& arg : args) {
        command += " " + shellQuoted(arg);
    }
    std::string outPath = (dir.path / "..stdout").string();
    std::string errPath = (dir.path / "..stderr").string();
    command += " >" + shellQuoted(outPath) + " 2>" + shellQuoted(errPath);
    ToolOutcome outcome;
    int raw = std::system(command.c_str());
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = contents(outPath);
    outcome.err = contents(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return outcome;
}
