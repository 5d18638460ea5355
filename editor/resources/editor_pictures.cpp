// The icon "GLYPHED": the star "☆16" of the built-in set in outer figure
// 1's red with its darker edge, as the editor's windows draw it.
#include "editor/resources/resources.h"

#include "platform/user/picture_resources.h"

namespace {

// clang-format off
const char* const iconRows[32] = {
    "                                ",
    "               dd               ",
    "               dd               ",
    "               dd               ",
    "              dddd              ",
    "     dd       dddd       dd     ",
    "     dddd     drrd     dddd     ",
    "      drddd  ddrrdd  dddrd      ",
    "      ddrrdddddrrdddddrrdd      ",
    "       drrrrddrrrrddrrrrd       ",
    "       ddrrrrrrrrrrrrrrdd       ",
    "        drrrrrrrrrrrrrrd        ",
    "        ddrrrrrrrrrrrrdd        ",
    "       dddrrrrrrrrrrrrddd       ",
    "    dddddrrrrrrrrrrrrrrddddd    ",
    " dddddrrrrrrrrrrrrrrrrrrrrddddd ",
    " dddddrrrrrrrrrrrrrrrrrrrrddddd ",
    "    dddddrrrrrrrrrrrrrrddddd    ",
    "       dddrrrrrrrrrrrrddd       ",
    "        ddrrrrrrrrrrrrdd        ",
    "        drrrrrrrrrrrrrrd        ",
    "       ddrrrrrrrrrrrrrrdd       ",
    "       drrrrddrrrrddrrrrd       ",
    "      ddrrdddddrrdddddrrdd      ",
    "      drddd  ddrrdd  dddrd      ",
    "     dddd     drrd     dddd     ",
    "     dd       dddd       dd     ",
    "              dddd              ",
    "               dd               ",
    "               dd               ",
    "               dd               ",
    "                                ",
};
// clang-format on

const PictureColour iconPalette[] = {
    {'r', 0xFFFF0000u},
    {'d', 0xFF800000u},
};

// The two 32s match the 32 rows of 32 characters in iconRows, and the final 2 matches the entries
// of iconPalette, r and d; the space around the star has no palette entry. A row or colour added
// above needs its number changed here too, because the arrays are passed as plain pointers that
// carry no length.
const PictureResource icons[] = {
    {"GLYPHED", 0, 32, 32, 0, 0, iconRows, iconPalette, 2},
};

} // namespace

void registerEditorResources() {
    // The 1 is the number of entries in icons and must grow with it. The table and the arrays it
    // points to have static storage, so they stay valid for the whole run.
    setIconResources(icons, 1);
}
