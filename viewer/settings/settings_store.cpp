// The process-wide settings record and the name buffers: zero until the first
// loadKeyNames and loadSettings.
#include "viewer/settings/settings.h"

Settings settings;
bool startupLoadDone = false;

char iniFileName[iniFileNameCapacity];
char shapeSectionName[15];
char shapeListEnd[10];
KeyNames keyNames;
