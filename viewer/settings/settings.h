// The viewer's settings store: the section "GLYPHIX" of "glyphix.ini" in one
// process-wide record, the key names loaded from the string table, and the
// operations that load and save them.
#pragma once

#include "platform/win32.h"

#include <cstdint>

// Every field is a signed 32-bit value; the two per-slot arrays are indexed by
// slot number 1 to 9 (index 0 is not used).
struct Settings {
    int32_t slotShape[10];  // "OPTIONA1".."OPTIONA9"
    int32_t slotColour[10]; // "OPTIONC1".."OPTIONC9"
    int32_t slotCount;      // "OPTIONN"
    int32_t motionMode;     // "OPTIONP"
    int32_t angleStep;      // "STEPRAG"
    int32_t thickness;      // "HABA"
    int32_t autoThickness;  // "HABAJIDO"
    int32_t sizeSync;       // "SIZES"
    int32_t verticalSize;   // "SIZE"
    int32_t horizontalSize; // "SIZEY"
    int32_t travelStep;     // "SIZEIDO"
    int32_t commonColour;   // "COLOR"
    int32_t perSlotColours; // "COLORS"
    int32_t timerInterval;  // "TIMER"
    // The eight run-time keys, read only until start-up is done.
    int32_t viewTilt;        // "VIEW"
    int32_t blackBackground; // "BKMODE"
    int32_t afterImage;      // "ZANZOU"
    int32_t ownAxisSpin;     // "KAITEN"
    int32_t windowTop;       // "SCREEN_T"
    int32_t windowLeft;      // "SCREEN_L"
    int32_t windowHeight;    // "SCREEN_H"
    int32_t windowWidth;     // "SCREEN_W"
};

extern Settings settings;
extern bool startupLoadDone;

// The program's own name: the settings section of the INI file, and also the
// main window's class, the cursor resource and the settings dialog's message
// box caption.
inline constexpr char programName[] = "GLYPHIX";

// A key name has at most 9 characters: its buffer holds 10 bytes with the zero.
constexpr int keyNameCapacity = 10;

// The names of the 38 keys of the section "GLYPHIX", one buffer per field of
// `Settings` under the same name (per-slot keys indexed by slot 1 to 9).
struct KeyNames {
    char slotShape[10][keyNameCapacity];
    char slotColour[10][keyNameCapacity];
    char slotCount[keyNameCapacity];
    char motionMode[keyNameCapacity];
    char angleStep[keyNameCapacity];
    char thickness[keyNameCapacity];
    char autoThickness[keyNameCapacity];
    char sizeSync[keyNameCapacity];
    char verticalSize[keyNameCapacity];
    char horizontalSize[keyNameCapacity];
    char travelStep[keyNameCapacity];
    char commonColour[keyNameCapacity];
    char perSlotColours[keyNameCapacity];
    char timerInterval[keyNameCapacity];
    char viewTilt[keyNameCapacity];
    char blackBackground[keyNameCapacity];
    char afterImage[keyNameCapacity];
    char ownAxisSpin[keyNameCapacity];
    char windowTop[keyNameCapacity];
    char windowLeft[keyNameCapacity];
    char windowHeight[keyNameCapacity];
    char windowWidth[keyNameCapacity];
};

// The string table's file name holds 12 characters; placeIniFile may turn it
// into a full path of up to 259, the longest that the profile calls take.
constexpr int iniFileNameResourceCapacity = 13;
constexpr int iniFileNameCapacity = 260;

// Name buffers filled by loadKeyNames from the string table, each as large as
// its resource capacity (the terminating zero included), the file name as
// large as a path.
extern char iniFileName[iniFileNameCapacity]; // 1001 "glyphix.ini", then placed
extern char shapeSectionName[15];             // 1028 "MOJI ZAHYO"
extern char shapeListEnd[10];                 // 1029 "ZAHYO-END"
extern KeyNames keyNames;

void loadKeyNames();
// Where the program keeps its INI file. Elsewhere than Windows the profile
// layer places the bare name "glyphix.ini" in the user's configuration folder,
// and the name stays as it is. Windows looks for a bare name in the Windows
// folder, where a current Windows lets no user's program write, so that
// settings would silently never be saved: there the name becomes the file in
// the user's application-data folder, in a folder "GLYPHIX", made when it is
// missing. A name that does not fit stays bare.
void placeIniFile();
void loadSettings();
// Writes the 30 dialog keys, every one of them whatever the others gave;
// returns 0 when all were written, else the reason that the first write
// that failed gave (its GetLastError code).
DWORD saveDialogSettings();
void saveViewOptions();
void saveWindowRect();
