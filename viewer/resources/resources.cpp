#include "viewer/resources/resources.h"

#include "viewer/resources/string_table.h"

void registerViewerResources() {
    registerViewerStrings();
}
