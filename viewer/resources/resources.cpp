/*
 * Passes the strings, menus, dialogs and pictures to the platform layer, each kind through its own
 * register function.
 */
#include "viewer/resources/resources.h"

#include "viewer/resources/dialog_resource.h"
#include "viewer/resources/menu_resource.h"
#include "viewer/resources/pictures.h"
#include "viewer/resources/string_table.h"

void registerViewerResources() {
    registerViewerStrings();
    registerViewerMenus();
    registerViewerDialogs();
    registerViewerPictures();
}
