// The profile layer reads and writes every generated file as Windows' own
// profile calls do: the Windows reference program (tests/windows/
// profile_reference, built by the windows preset) answers the same job
// through Wine's kernel32, and the answers must be the same.
//
// What the comparison leaves out, because the two sides differ on purpose:
// - Byte sequences that code page 932 does not hold, in a file without a
//   byte-order mark: Windows' A calls turn them into other characters, the
//   layer keeps every byte. The files use only characters that go through
//   the code page unchanged, so Windows sees the same bytes.
// - Japanese text cut by a small buffer: Windows counts the cut in UTF-16
//   units and then converts, which can end a list of names without its
//   second zero; the layer cuts at a whole character in bytes and always
//   terminates. Small buffers are asked of files with ASCII text only.
// - A quoted value whose text just fits the buffer: Windows drops its last
//   character and returns a result that does not tell the cut, the layer
//   gives the whole text. Small buffers are asked of files without quotes.
// - A key list cut to nothing (a buffer of two bytes): Windows then gives
//   the default text, as if it were a name, the layer an empty list. Key
//   lists are asked with room for a byte of a name.
// - Keys without a name ("=value") in a list of key names: Windows puts an
//   empty name in the list, which ends the list there for any reader (and
//   gives the default when it comes first); the layer leaves such names out.
//   The files have no such lines.
// - Names with a NUL byte, and sections without a name ("[]"), in files that
//   are written: Windows writes the name cut at the NUL, and drops the "[]"
//   line, so that the keys under it move into the section before; the layer
//   keeps both lines as they are.
// - Deleting a section or key that the file holds more than once: Windows
//   deletes the first only, so that the next one takes its place, the layer
//   deletes them all. The files are written with names that occur once.
// - The layout of a written file: Windows rewrites every line (blanks around
//   "=" and blank lines dropped, CR LF line ends), the layer changes only
//   the lines it must. The written files are compared by what both sides
//   read from them, and by their encoding; files that the writes created
//   from nothing, byte for byte.
#include "ini_generator.h"
#include "platform/profile/file_encoding.h"
#include "platform/profile/ini_text.h"
#include "platform/profile/profile_file.h"
#include "profile_job.h"
#include "tests/wine/wine_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kSeed = 14;
constexpr int kFileCount = 2500;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the reference program under Wine through the project's script (own
// prefix, code page 932; tests/wine/wine_program.h); false with the reason
// in `error`.
bool runUnderWine(const fs::path& folder, const fs::path& job, const fs::path& answers,
                  std::string& error) {
    const std::string program = GLYPHIX_PROFILE_REFERENCE_EXE;
    if (!fs::exists(program)) {
        error = "no " + program + ": build the windows preset first";
        return false;
    }
    WineSession session;
    if (!openWineSession(GLYPHIX_WINE_SESSION, &session, &error)) {
        return false;
    }
    const WineRun run = runUnderWine(session, program,
                                     {windowsPathOf(folder.string()), windowsPathOf(job.string()),
                                      windowsPathOf(answers.string())},
                                     600);
    if (!run.finished || run.exitCode != 0) {
        error = "the reference program failed under Wine:\n" + run.output + run.errors;
        return false;
    }
    return true;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A job's commands on one file.
struct Block {
    std::string file;
    std::vector<std::string> commands;
};

std::string jobOf(const std::vector<Block>& blocks) {
    std::string job;
    for (const Block& block : blocks) {
        job += "file\t" + jobField(block.file) + "\n";
        for (const std::string& command : block.commands)
            job += command + "\n";
    }
    return job;
}

// The answers of each block, in the order of the blocks.
std::vector<std::vector<std::string>> answersOf(const std::vector<Block>& blocks,
                                                const std::string& answers) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> all = lines(answers);
    size_t at = 0;
    for (const Block& block : blocks) {
        size_t end = std::min(all.size(), at + 1 + block.commands.size());
        out.emplace_back(all.begin() + static_cast<long>(std::min(at + 1, end)),
                         all.begin() + static_cast<long>(end));
        at = end;
    }
    return out;
}

// The answers of each block by its file name, for blocks from `first` on.
std::map<std::string, std::vector<std::string>>
byFile(const std::vector<Block>& blocks, std::vector<std::vector<std::string>> answers,
       size_t first, size_t count) {
    std::map<std::string, std::vector<std::string>> out;
    for (size_t i = first; i < first + count; ++i)
        out[blocks[i].file] = std::move(answers[i]);
    return out;
}

std::string encodingOf(const std::string& bytes) {
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return "UTF-8";
    if (bytes.rfind("\xFF\xFE", 0) == 0)
        return "UTF-16 LE";
    if (bytes.rfind("\xFE\xFF", 0) == 0)
        return "UTF-16 BE";
    return "no mark";
}

// The file shown one line a line, its bytes escaped; a Unicode file in its
// UTF-8 form.
std::string shown(const std::string& bytes) {
    profile::DecodedFile file;
    profile::decodeFile(std::string(bytes), file);
    std::string out = "  (" + encodingOf(bytes) + ")\n";
    const std::string& text = file.text;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = profile::endOfLine(text, start);
        std::string line = text.substr(start, end - start);
        out +=
            "    " + (file.encoding == profile::FileEncoding::Ansi ? jobField(line) : line) + "\n";
        start = end;
    }
    return out;
}

// The first question whose answers differ, described; empty when all agree.
std::string firstDifference(const std::string& what, const Block& block,
                            const std::vector<std::string>& expected, const char* expectedSide,
                            const std::vector<std::string>& actual, const char* actualSide) {
    for (size_t i = 0; i < block.commands.size(); ++i) {
        std::string left = i < expected.size() ? expected[i] : "(no answer)";
        std::string right = i < actual.size() ? actual[i] : "(no answer)";
        if (left != right) {
            return what + "\n  question: " + block.commands[i] + "\n  " + expectedSide + ": " +
                   left + "\n  " + actualSide + ": " + right + "\n";
        }
    }
    return {};
}

class ProfileReference : public ::testing::Test {
  protected:
    void SetUp() override {
        // In memory where possible: every write of the layer flushes to disk.
        fs::path temporary = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = (temporary / "profile-reference-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        forgetProfileCache();
        if (!HasFailure())
            fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(ProfileReference, GeneratedFilesReadAndWriteAsUnderWindows) {
    std::vector<GeneratedFile> files = generateProfileFiles(kSeed, kFileCount);
    std::vector<Block> linuxWrites, wineWrites, reads;
    for (const GeneratedFile& file : files) {
        if (!file.absent)
            writeBytes(folder / file.name, file.bytes);
        reads.push_back({file.name, file.reads});
        if (file.writes.empty())
            continue;
        for (const char* side : {".wine", ".linux"}) {
            std::string copy = file.name + side;
            if (!file.absent)
                writeBytes(folder / copy, file.bytes);
            reads.push_back({copy, file.reads});
        }
        linuxWrites.push_back({file.name + ".linux", file.writes});
        wineWrites.push_back({file.name + ".wine", file.writes});
    }
    std::vector<Block> wineJob = wineWrites;
    wineJob.insert(wineJob.end(), reads.begin(), reads.end());

    std::string linuxWriteAnswers = runProfileJob(jobOf(linuxWrites), folder.string(), '/');
    writeBytes(folder / "job.txt", jobOf(wineJob));
    std::string error;
    ASSERT_TRUE(runUnderWine(folder, folder / "job.txt", folder / "windows-answers.txt", error))
        << error;
    std::string windowsAnswers = readBytes(folder / "windows-answers.txt");
    forgetProfileCache();
    std::string linuxAnswers = runProfileJob(jobOf(reads), folder.string(), '/');

    auto windowsBlocks = answersOf(wineJob, windowsAnswers);
    auto windowsWritten = byFile(wineJob, windowsBlocks, 0, wineWrites.size());
    auto windows = byFile(wineJob, windowsBlocks, wineWrites.size(), reads.size());
    auto linux = byFile(reads, answersOf(reads, linuxAnswers), 0, reads.size());
    auto linuxWritten =
        byFile(linuxWrites, answersOf(linuxWrites, linuxWriteAnswers), 0, linuxWrites.size());
    for (const GeneratedFile& file : files) {
        const std::string wine = file.name + ".wine";
        const std::string ours = file.name + ".linux";
        Block readBlock{file.name, file.reads};
        Block writeBlock{file.name, file.writes};
        std::string difference =
            firstDifference("reading " + file.name, readBlock, windows[file.name], "Windows",
                            linux[file.name], "platform/profile");
        if (!file.writes.empty() && difference.empty()) {
            difference =
                firstDifference("writing a copy of " + file.name, writeBlock, windowsWritten[wine],
                                "Windows", linuxWritten[ours], "platform/profile");
        }
        if (!file.writes.empty() && difference.empty()) {
            difference = firstDifference("reading the file that Windows wrote", readBlock,
                                         windows[wine], "Windows", linux[wine], "platform/profile");
        }
        if (!file.writes.empty() && difference.empty()) {
            difference = firstDifference("reading the file that platform/profile wrote", readBlock,
                                         windows[ours], "Windows", linux[ours], "platform/profile");
        }
        if (!file.writes.empty() && difference.empty()) {
            difference = firstDifference("Windows reading the files that both wrote", readBlock,
                                         windows[wine], "Windows' file", windows[ours],
                                         "platform/profile's file");
        }
        if (!file.writes.empty() && difference.empty()) {
            std::string theirs = encodingOf(readBytes(folder / wine));
            std::string mine = encodingOf(readBytes(folder / ours));
            if (theirs != mine)
                difference = "the written copies of " + file.name +
                             " differ in encoding: " + theirs + " and " + mine + "\n";
        }
        if (file.absent && difference.empty() &&
            readBytes(folder / wine) != readBytes(folder / ours))
            difference = "the files that the writes created differ\n";
        ASSERT_TRUE(difference.empty())
            << difference << "the file " << file.name << " (in " << folder << "):\n"
            << shown(file.bytes)
            << (file.writes.empty()
                    ? ""
                    : "written by Windows:\n" + shown(readBytes(folder / wine)) +
                          "written by platform/profile:\n" + shown(readBytes(folder / ours)));
    }
}

} // namespace
