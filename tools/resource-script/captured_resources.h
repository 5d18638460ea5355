// The viewer's resources as the resource script writer receives them: the
// user layer's registration calls, defined here, record the tables that
// viewer/resources hands over instead of registering them.
#pragma once

#include "platform/user/dialog_resources.h"
#include "platform/user/menu_resources.h"
#include "platform/user/picture_resources.h"
#include "platform/user/string_resources.h"

template <typename Entry> struct CapturedTable {
    const Entry* entries = nullptr;
    int count = 0;
    const Entry* begin() const { return entries; }
    const Entry* end() const { return entries + count; }
};

struct CapturedResources {
    CapturedTable<StringResource> strings;
    CapturedTable<MenuResource> menus;
    CapturedTable<PictureResource> cursors;
    CapturedTable<PictureResource> icons;
    CapturedTable<DialogResource> dialogs;
};

extern CapturedResources captured;
