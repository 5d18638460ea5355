/*
 * Turns the tables in `captured` into resource script text: a string table, nested menus, and one
 * line for each cursor or icon, whose image goes to a file of its own. The three public writers
 * share nothing but those tables and can run in any order. Each stops at its first failure, and
 * what it has already written stays in the stream and on disk, so the output is usable only after
 * a true result.
 */
#include "tools/resource-script/script_sections.h"

#include "tools/resource-script/captured_resources.h"
#include "tools/resource-script/picture_file.h"
#include "tools/resource-script/rc_text.h"

#include <fstream>

namespace {

// Resource names stand in the script without quotes.
bool isPlainName(const char* name) {
    if (name == nullptr || *name == '\0') {
        return false;
    }
    // A digit passes anywhere but in first place: A1 is plain, 1A is not, so a name cannot be
    // taken for a resource number.
    for (const char* c = name; *c != '\0'; ++c) {
        const bool letter = (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || *c == '_';
        if (!letter && !(c != name && *c >= '0' && *c <= '9')) {
            return false;
        }
    }
    return true;
}

// ", CHECKED, GRAYED" and so on for the state flags of an item.
bool menuOptions(UINT flags, std::string* options) {
    // MF_POPUP, MF_END and MF_SEPARATOR are accepted but add no option, because writeMenuLevel
    // expresses them through the layout. An unknown bit fails the item instead of being lost
    // silently.
    const UINT known = MF_POPUP | MF_END | MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED;
    if ((flags & ~known) != 0) {
        return false;
    }
    *options = "";
    if (flags & MF_CHECKED) {
        *options += ", CHECKED";
    }
    if (flags & MF_GRAYED) {
        *options += ", GRAYED";
    }
    if (flags & MF_DISABLED) {
        *options += ", INACTIVE";
    }
    return true;
}

// One level of a menu template from item `at` on, up to its item with MF_END.
bool writeMenuLevel(std::ostream& script, const MenuResource& menu, int& at, int depth,
                    std::string* error) {
    const std::string indent(static_cast<size_t>(4 * depth), ' ');
    script << indent << "BEGIN\n";
    while (at < menu.count) {
        // `at` is shared with the nested calls. For popup A, B, C with MF_END, D with MF_END, the
        // call for A's level takes items 1 and 2 and returns with `at` at 3, so this level goes on
        // with D. Being already advanced, it also gives the error message a number counted from 1.
        const MenuTemplateItem& item = menu.items[at++];
        std::string text, options;
        if (!menuOptions(item.flags, &options) ||
            !wideStringLiteral(item.text != nullptr ? item.text : "", &text)) {
            *error = std::string("menu ") + menu.name + ": item " + std::to_string(at) +
                     " has flags or text that a resource script cannot hold";
            return false;
        }
        if (item.flags & MF_POPUP) {
            script << indent << "    POPUP " << text << options << "\n";
            if (!writeMenuLevel(script, menu, at, depth + 1, error)) {
                return false;
            }
        } else if (item.flags & MF_SEPARATOR) {
            script << indent << "    MENUITEM SEPARATOR\n";
        } else {
            script << indent << "    MENUITEM " << text << ", " << item.id << options << "\n";
        }
        // Tested after the nested call, so a popup that is the last of its level gets its own
        // block closed before this one.
        if (item.flags & MF_END) {
            script << indent << "END\n";
            return true;
        }
    }
    *error = std::string("menu ") + menu.name + ": a level has no last item (MF_END)";
    // Also reached by a menu without items and by a popup with nothing after it.
    return false;
}

// The script's name of a resource: its name, or its number.
std::string resourceName(const PictureResource& picture) {
    return picture.name != nullptr ? picture.name : std::to_string(picture.id);
}

bool writePictureFile(std::ostream& script, const PictureResource& picture, PictureKind kind,
                      const std::string& folder, std::string* error) {
    const char* type = kind == PictureKind::Cursor ? "CURSOR" : "ICON";
    const std::string name = resourceName(picture);
    // A numbered picture skips the test, since its name is all digits.
    if (picture.name != nullptr && !isPlainName(picture.name)) {
        *error = std::string(type) + " '" + name + "': not a plain name";
        return false;
    }
    const std::string path = folder + "/" + (kind == PictureKind::Cursor ? "cursor-" : "icon-") +
                             name + (kind == PictureKind::Cursor ? ".cur" : ".ico");
    // A file name is a narrow string of the script, taken as it stands.
    for (char c : path) {
        // Where char is signed, bytes above 0x7F are negative and fail the first test; where it is
        // unsigned, they fail the second.
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            *error = "the build folder '" + folder + "' is no plain ASCII path";
            return false;
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << pictureFile(picture, kind);
    file.close();
    // Closing flushes the stream, so this one test covers a failed open, write or flush. The
    // script line follows only then, for example 5 ICON "out/icon-5.ico".
    if (!file) {
        *error = "cannot write '" + path + "'";
        return false;
    }
    script << name << " " << type << " \"" << path << "\"\n";
    return true;
}

} // namespace

bool writeStringTable(std::ostream& script, std::string* error) {
    script << "STRINGTABLE\nBEGIN\n";
    for (const StringResource& entry : captured.strings) {
        std::string literal;
        if (!wideStringLiteral(entry.text, &literal)) {
            *error = "string " + std::to_string(entry.id) + " is not UTF-8";
            return false;
        }
        script << "    " << entry.id << ", " << literal << "\n";
    }
    script << "END\n\n";
    return true;
}

bool writeMenus(std::ostream& script, std::string* error) {
    for (const MenuResource& menu : captured.menus) {
        if (!isPlainName(menu.name)) {
            *error = std::string("menu '") + (menu.name ? menu.name : "") + "': not a plain name";
            return false;
        }
        script << menu.name << " MENU\n";
        // Each menu has its own item list, so the position starts again at 0.
        int at = 0;
        if (!writeMenuLevel(script, menu, at, 0, error)) {
            return false;
        }
        script << "\n";
    }
    return true;
}

bool writePictures(std::ostream& script, const std::string& folder, std::string* error) {
    for (const PictureResource& cursor : captured.cursors) {
        if (!writePictureFile(script, cursor, PictureKind::Cursor, folder, error)) {
            return false;
        }
    }
    for (const PictureResource& icon : captured.icons) {
        if (!writePictureFile(script, icon, PictureKind::Icon, folder, error)) {
            return false;
        }
    }
    return true;
}
