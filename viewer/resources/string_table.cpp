// The viewer's string table (language Japanese): the INI file's name, the
// shape section's name and terminator text, the program's name and the names
// of the 38 keys of the settings section.
#include "viewer/resources/string_table.h"

#include "platform/user/string_resources.h"

namespace {

// clang-format off
const StringResource viewerStrings[] = {
    {1001, "glyphix.ini"},
    {1007, "GLYPHIX"},
    {1010, "OPTIONA1"},
    {1011, "OPTIONA2"},
    {1012, "OPTIONA3"},
    {1013, "OPTIONA4"},
    {1014, "OPTIONA5"},
    {1015, "OPTIONA6"},
    {1016, "OPTIONA7"},
    {1017, "OPTIONN"},
    {1018, "OPTIONP"},
    {1019, "STEPRAG"},
    {1020, "HABA"},
    {1021, "HABAJIDO"},
    {1022, "SIZE"},
    {1023, "SIZEIDO"},
    {1024, "COLOR"},
    {1025, "TIMER"},
    {1026, "VIEW"},
    {1028, "MOJI ZAHYO"},
    {1029, "ZAHYO-END"},
    {1030, "OPTIONA8"},
    {1031, "OPTIONA9"},
    {1032, "SIZES"},
    {1033, "SIZEY"},
    {1034, "COLORS"},
    {1035, "OPTIONC1"},
    {1036, "OPTIONC2"},
    {1037, "OPTIONC3"},
    {1038, "OPTIONC4"},
    {1039, "OPTIONC5"},
    {1040, "OPTIONC6"},
    {1041, "OPTIONC7"},
    {1042, "OPTIONC8"},
    {1043, "OPTIONC9"},
    {1044, "BKMODE"},
    {1045, "ZANZOU"},
    {1046, "SCREEN_T"},
    {1047, "SCREEN_L"},
    {1048, "SCREEN_H"},
    {1049, "SCREEN_W"},
    {1050, "KAITEN"},
};
// clang-format on

} // namespace

void registerViewerStrings() {
    setStringResources(viewerStrings, sizeof viewerStrings / sizeof viewerStrings[0]);
}
