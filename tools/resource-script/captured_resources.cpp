#include "tools/resource-script/captured_resources.h"

CapturedResources captured;

void setStringResources(const StringResource* table, int count) {
    captured.strings = table;
    captured.stringCount = count;
}
