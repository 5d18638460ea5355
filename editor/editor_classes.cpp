/*
 * Registers the editor's window classes in one pass and offers the helper that fills in what such
 * a class needs. A class must be registered before a window of it can be created, so this pass
 * comes first.
 */
#include "editor/editor_classes.h"

#include "editor/glyphed.h"
#include "editor/glypheda.h"
#include "editor/glyphedd.h"
#include "editor/glyphedf.h"
#include "editor/glyphedh.h"
#include "editor/glyphedi.h"
#include "editor/glyphedz.h"
#include "editor/grid_window.h"
#include "editor/shape_preview.h"

void registerWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure) {
    // The fields not set stay zero. That includes the background brush, so windows of these
    // classes have to paint their own background.
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, "GLYPHED");
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

void registerEditorClasses(HINSTANCE instance) {
    // Later calls return at once, even with another instance.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    registerGlyphedClass(instance);
    registerGridClass(instance);
    registerPreviewClass(instance);
    registerGlyphedaClass(instance);
    registerGlypheddClass(instance);
    registerGlyphedhClass(instance);
    registerGlyphedzClasses(instance);
    registerGlyphediClass(instance);
    registerGlyphedfClass(instance);
}
