#include "editor/name_field.h"

#include "editor/controls.h"
#include "editor/model/record_name.h"
#include "editor/program_text.h"
#include "viewer/shapes/shape_record.h"

void limitToNameBytes(HWND field) {
    SendMessageA(field, EM_LIMITTEXT, shapeNameBytes, 0);
}

// A character code page 932 cannot hold counts as two, as the name rules
// count it.
void keepNameWithinBytes(HWND field, std::string& kept) {
    std::string text = controlText(field);
    if (recordNameLength(utf8OfProgramText(text)) <= shapeNameBytes) {
        kept = text;
        return;
    }
    SetWindowTextA(field, kept.c_str());
    SendMessageA(field, EM_SETSEL, kept.size(), static_cast<LPARAM>(kept.size()));
}
