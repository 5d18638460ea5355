// glyph-shapes as a program: the records it makes follow those the file
// holds, and nothing the file held is lost; a file they cannot be added to
// is refused and left as it is.
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds the value of one record, with the name as its first field, twelve zero pairs and then the
// three corners. The key and the line end are left to the caller.
std::string triangle(const std::string& name) {
    std::string text = name + ",3,1,1,0,0,0,1,1,3";
    for (int i = 0; i < 12; ++i) {
        text += ",0,0";
    }
    return text + ",-30,-30,30,-30,0,30";
}

// The ini name is given relative to the scratch folder, where the tests then look for the file.
ToolOutcome run(const ScratchDir& dir, const std::string& chars, const std::string& ini) {
    return runTool(GLYPH_SHAPES_TOOL, dir,
                   {"--family", "DejaVu Sans", "--chars", chars, "--ini", ini});
}

// The file's text without the lines of the keys given.
std::string without(std::string text, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        // The line end in front and the "=" behind keep ZAHYO1 from matching ZAHYO10 or text
        // within a line. A key on the very first line would not be found, but the files here begin
        // with a comment or a section.
        size_t at = text.find("\r\n" + key + "=");
        if (at != std::string::npos) {
            // Removes the line with its own line end and keeps the one before it. In
            // "a\r\nK=1\r\nb" the match is at 1 and the next line end at 6, so 6 - 1 = 5
            // characters go, from position 3 on.
            text.erase(at + 2, text.find("\r\n", at + 2) - at);
        }
    }
    return text;
}

// The value of `key` in the file's text, as written.
std::string valueOf(const std::string& text, const std::string& key) {
    size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos) {
        // No record starts like this, so a missing key fails the comparison with "A," or "B,".
        return "(none)";
    }
    // The 2 covers the line feed before the key and the "=" after it.
    at += key.size() + 2;
    return text.substr(at, text.find('\r', at) - at);
}

TEST(GlyphShapes, NewRecordsFollowThoseOfTheFileAndNothingElseChanges) {
    const std::string viewer = "; mine\r\n[GLYPHIX]\r\nSIZE=12\r\n\r\n";
    const std::string records =
        "ZAHYO1=" + triangle("T1") + "\r\nZAHYO2=" + triangle("T2") + "\r\n";
    struct AddCase {
        const char* what;
        std::string before;
        std::vector<std::string> newKeys;
        std::string kept; // the file without the new records' lines
    };
    // Each run adds two characters, hence two new keys per case. A missing section is added at the
    // end of the file. A terminator gives its number to the first new record: ZAHYO2 becomes "A",
    // and no terminator remains among the kept lines.
    const AddCase cases[] = {
        {"after two records",
         viewer + "[MOJI ZAHYO]\r\n; a note\r\n" + records + "NOTE=kept\r\n\r\n[OTHER]\r\nX=1\r\n",
         {"ZAHYO3", "ZAHYO4"},
         viewer + "[MOJI ZAHYO]\r\n; a note\r\n" + records + "NOTE=kept\r\n\r\n[OTHER]\r\nX=1\r\n"},
        {"from ZAHYO1 in a file without records",
         viewer,
         {"ZAHYO1", "ZAHYO2"},
         viewer + "[MOJI ZAHYO]\r\n"},
        {"over the terminator that ends the list",
         viewer + "[MOJI ZAHYO]\r\nZAHYO1=" + triangle("T1") + "\r\nZAHYO2=ZAHYO-END\r\n",
         {"ZAHYO2", "ZAHYO3"},
         viewer + "[MOJI ZAHYO]\r\nZAHYO1=" + triangle("T1") + "\r\n"},
    };
    for (const AddCase& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("glyphix.ini"), c.before);
        ToolOutcome outcome = run(dir, "AB", "glyphix.ini");
        ASSERT_EQ(outcome.status, 0) << c.what << ": " << outcome.err;
        std::string after = contents(dir.file("glyphix.ini"));
        EXPECT_EQ(valueOf(after, c.newKeys[0]).substr(0, 2), "A,") << c.what;
        EXPECT_EQ(valueOf(after, c.newKeys[1]).substr(0, 2), "B,") << c.what;
        EXPECT_EQ(without(after, c.newKeys), c.kept) << c.what;
    }

    ScratchDir dir;
    // A file that does not exist yet is made, with its records starting at ZAHYO1.
    ASSERT_EQ(run(dir, "A", "new.ini").status, 0);
    EXPECT_EQ(valueOf(contents(dir.file("new.ini")), "ZAHYO1").substr(0, 2), "A,");
}

TEST(GlyphShapes, AFileTheRecordsCannotBeAddedToIsLeftAsItIs) {
    std::string ninetyEight = "[MOJI ZAHYO]\r\n";
    // 98 records and the two asked for make 100. One of them would still fit, but the tool adds
    // both or none.
    for (int k = 1; k <= 98; ++k) {
        ninetyEight += "ZAHYO" + std::to_string(k) + "=" + triangle("T") + "\r\n";
    }
    struct RefusedCase {
        const char* what;
        std::string before;
        const char* message;
    };
    // Records are read up to the first missing number, so one behind a gap counts as unread. The
    // tool refuses such a file instead of filling the gap, which would bring the unread record
    // back into the list.
    const RefusedCase cases[] = {
        {"more than 99", ninetyEight, "holds 98 records, and 2 more would be more than the 99"},
        {"a gap",
         "[MOJI ZAHYO]\r\nZAHYO1=" + triangle("T1") + "\r\nZAHYO3=" + triangle("T3") + "\r\n",
         "stop at ZAHYO2, and the viewer does not read the 1 after it"},
        {"no ZAHYO1", "[MOJI ZAHYO]\r\nZAHYO2=" + triangle("T2") + "\r\n",
         "stop at ZAHYO1, and the viewer does not read the 1 after it"},
    };
    for (const RefusedCase& c : cases) {
        ScratchDir dir;
        writeFile(dir.file("glyphix.ini"), c.before);
        ToolOutcome outcome = run(dir, "AB", "glyphix.ini");
        EXPECT_EQ(outcome.status, 2) << c.what;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << c.what << ": " << outcome.err;
        EXPECT_EQ(contents(dir.file("glyphix.ini")), c.before) << c.what;
        // The ini file must be the sole entry, so a refused run may not leave a temporary file
        // behind.
        EXPECT_EQ(dir.entries(), 1) << c.what;
    }

    ScratchDir dir;
    // A folder in the file's place must be refused as well, with nothing written into it.
    std::filesystem::create_directory(dir.path / "folder");
    ToolOutcome outcome = run(dir, "A", "folder");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("folder is a folder"), std::string::npos) << outcome.err;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path / "folder"));
}

} // namespace
