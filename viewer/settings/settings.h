// The viewer's settings store: the section "GLYPHIX" of "glyphix.ini" in one
// process-wide record, the key names loaded from the string table, and the
// operations that load and save them.
#pragma once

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

// Name buffers filled by loadKeyNames from the string table, each as large as
// its resource capacity (the terminating zero included).
extern char iniFileName[13];      // 1001 "glyphix.ini"
extern char shapeSectionName[15]; // 1028 "MOJI ZAHYO"
extern char shapeListEnd[10];     // 1029 "ZAHYO-END"

void loadKeyNames();
void loadSettings();
void saveDialogSettings();
void saveViewOptions();
void saveWindowRect();
