// The cursor "GLYPHIX": an arrow carrying a small blue prism, the hot spot at
// the arrow's tip. The icon 100: a blue prism with its darker side wall.
#include "viewer/resources/pictures.h"

#include "platform/user/picture_resources.h"

namespace {

// clang-format off
const char* const cursorRows[32] = {
    "#                               ",
    "##                              ",
    "#.#                             ",
    "#..#                            ",
    "#...#                           ",
    "#....#                          ",
    "#.....#                         ",
    "#......#                        ",
    "#.......#                       ",
    "#........#                      ",
    "#.........#                     ",
    "#..........#                    ",
    "#......#####                    ",
    "#...#..#                        ",
    "#..# #..#                       ",
    "#.#  #..#     ##########        ",
    "##    #..#   #bbbbbbbb##        ",
    "#     #..#  #bbbbbbbb#d#        ",
    "       #..##bbbbbbbb#dd#        ",
    "       ############bdddd#       ",
    "           #bbbbbbbb#dd#        ",
    "           #bbbbbbbb#dd#        ",
    "           #bbbbbbbb#dd#        ",
    "           #bbbbbbbb#dd#        ",
    "           #bbbbbbbb#dd#        ",
    "           #bbbbbbbb#d#         ",
    "           #bbbbbbbb##          ",
    "           ##########           ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

// One string per pixel row, one character per pixel. The compiler does not check the length of a
// row, so each must keep the 32 characters that the icon's entry declares. A character other than
// a space needs an entry in the palette.
const char* const iconRows[32] = {
    "                                ",
    "                                ",
    "          ###############       ",
    "         #bbbbbbbbbbbbb##       ",
    "        #bbbbbbbbbbbbb#d#       ",
    "       #bbbbbbbbbbbbb#dd#       ",
    "      #bbbbbbbbbbbbb#ddd#       ",
    "     ###############dddd#       ",
    "     #bbbbbbbbbbbbb#dddd#       ",
    "     #bbbb#####bbbb#dddd#       ",
    "     #bbb#     #bbb#dddd#       ",
    "     #bb#       #bb#dddd#       ",
    "     #bb#       ####dddd#       ",
    "     #bb#           #ddd#       ",
    "     #bb#           #ddd#       ",
    "     #bb#    #######dddd#       ",
    "     #bb#    #bbbbb#dddd#       ",
    "     #bb#    ###bbb#dddd#       ",
    "     #bb#      #bbb#dddd#       ",
    "     #bbb#     #bbb#dddd#       ",
    "     #bbbb#####bbbb#ddd#        ",
    "     #bbbbbbbbbbbbb#dd#         ",
    "     #bbbbbbbbbbbbb#d#          ",
    "     ###############            ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};
// clang-format on

const PictureColour palette[] = {
    {'#', 0xff000000u}, // outline
    {'.', 0xffffffffu}, // the arrow's face
    {'b', 0xff2040ffu}, // the prism's front
    {'d', 0xff102080u}, // its side wall
};

// Both pictures share the palette and this count, now 4; a colour added to the palette reaches
// both.
constexpr int paletteSize = sizeof palette / sizeof palette[0];

// Found by name, so the number stays 0. The name has to equal programName, which also names the
// cursor. The second pair of zeros is the hot spot: column 0 of row 0, the '#' at the arrow's tip.
// If the drawing is moved within its rows, the pair must move with it.
const PictureResource cursors[] = {
    {"GLYPHIX", 0, 32, 32, 0, 0, cursorRows, palette, paletteSize},
};

// Found by number, so the name is null. The settings dialog shows this icon through
// MAKEINTRESOURCEA(100); a new number has to be entered there as well.
const PictureResource icons[] = {
    {nullptr, 100, 32, 32, 0, 0, iconRows, palette, paletteSize},
};

} // namespace

// Cursors and icons go into separate tables, so a name or number only has to be unique within its
// own kind.
void registerViewerPictures() {
    // The counts here are written out, not derived from the arrays: a second cursor or icon also
    // needs its number raised.
    setCursorResources(cursors, 1);
    setIconResources(icons, 1);
}
