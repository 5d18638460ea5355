// The dialog templates in the resource script: every field as the resource
// compiler takes it (styles as whole numbers, an icon by its number, -1 for a
// control without id, texts as wide literals), and templates that a script
// cannot hold refused by name.
#include "tools/resource-script/captured_resources.h"
#include "tools/resource-script/script_sections.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The second text is a number carried in a pointer, not the address of a string, and must come out
// as a bare 100. The bytes e8 b5 a4 are U+8D64 in UTF-8, expected below as \x8d64.
const DialogControlTemplate controls[] = {
    {"COMBOBOX", "", 1002, 0x50210043, 8, 20, 28, 112},
    {"STATIC", MAKEINTRESOURCEA(100), -1, 0x50000003, 84, 140, 18, 20},
    {"BUTTON", "\xe8\xb5\xa4 \"OK\"", IDOK, 0x50030001, 168, 144, 44, 14}, // 赤 "OK"
};

// Lends the caller's dialog to the shared captured record for one call of writeDialogs and takes
// it out again before returning, so that the record does not keep pointing at a local of the test.
// On failure, whatever was written so far is dropped and "refused" returned instead.
std::string dialogSection(const DialogResource& dialog, std::string* error) {
    captured.dialogs = {&dialog, 1};
    std::ostringstream script;
    const bool written = writeDialogs(script, error);
    captured.dialogs = {};
    return written ? script.str() : "refused";
}

TEST(ResourceScriptDialogs, EveryFieldAsTheResourceCompilerTakesIt) {
    const DialogResource dialog = {"SETTINGDIALOG",       0x90c80080, 34,       32,       268, 168,
                                   "GLYPHIX\xe3\x81\xae", 8,          "system", controls, 3};
    std::string error;
    // IDOK appears as its value 1, and quotes inside a literal are doubled.
    EXPECT_EQ(dialogSection(dialog, &error),
              "SETTINGDIALOG DIALOG 34, 32, 268, 168\n"
              "STYLE 0x90c80080\n"
              "CAPTION L\"GLYPHIX\\x306e\"\n"
              "FONT 8, L\"system\"\n"
              "BEGIN\n"
              "    CONTROL L\"\", 1002, \"COMBOBOX\", 0x50210043, 8, 20, 28, 112\n"
              "    CONTROL 100, -1, \"STATIC\", 0x50000003, 84, 140, 18, 20\n"
              "    CONTROL L\"\\x8d64 \"\"OK\"\"\", 1, \"BUTTON\", 0x50030001, 168, 144, 44, 14\n"
              "END\n\n")
        << error;
}

TEST(ResourceScriptDialogs, TemplatesAScriptCannotHoldAreRefusedByName) {
    const DialogControlTemplate badClass[] = {{"MY CLASS", "", 1, 0, 0, 0, 1, 1}};
    // 82 is a continuation byte and cannot begin a character, so this text is not UTF-8.
    const DialogControlTemplate badText[] = {{"BUTTON", "\x82\xa0", 1, 0, 0, 0, 1, 1}};
    struct Case {
        DialogResource dialog;
        const char* named;
    };
    // Each entry spoils one field and leaves the rest acceptable: the dialog's name, its caption,
    // a control's class, a control's text. The refusal can then be traced to that field.
    const Case cases[] = {
        {{"TWO WORDS", 0, 0, 0, 1, 1, "", 8, "system", controls, 1}, "TWO WORDS"},
        {{"D", 0, 0, 0, 1, 1, "\xff", 8, "system", controls, 1}, "dialog D"},
        {{"D", 0, 0, 0, 1, 1, "", 8, "system", badClass, 1}, "control 1"},
        {{"D", 0, 0, 0, 1, 1, "", 8, "system", badText, 1}, "control 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(dialogSection(c.dialog, &error), "refused") << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

} // namespace
