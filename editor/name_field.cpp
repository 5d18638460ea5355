/*
 * Holds a name field to its byte limit by putting back the last text that fitted. A refusal is
 * posted to the parent window, which then has sayNameRefusal show it.
 */
#include "editor/name_field.h"

#include "editor/controls.h"
#include "editor/editor_look.h"
#include "editor/model/editor_texts.h"
#include "editor/model/record_name.h"
#include "editor/program_text.h"
#include "viewer/shapes/shape_record.h"

namespace {

void refuse(NameField& name) {
    // The flag lets one message stand for all refusals until it has been shown.
    if (!name.refusalWaiting) {
        name.refusalWaiting = true;
        PostMessageA(GetParent(name.field), nameRefusedMessage, 0, 0);
    }
}

} // namespace

void limitToNameBytes(NameField& name, HWND field) {
    name = NameField{};
    name.field = field;
    SendMessageA(field, EM_LIMITTEXT, shapeNameBytes, 0);
}

void nameFieldNotified(NameField& name, int code) {
    if (code == EN_MAXTEXT) {
        refuse(name);
        return;
    }
    if (code != EN_CHANGE) {
        return;
    }
    std::string text = controlText(name.field);
    if (nameFieldRefusal(utf8OfProgramText(text)).empty()) {
        name.kept = text;
        return;
    }
    // Setting the text can bring EN_CHANGE back in here; the kept text fits, so that inner call
    // refuses nothing.
    SetWindowTextA(name.field, name.kept.c_str());
    SendMessageA(name.field, EM_SETSEL, name.kept.size(), static_cast<LPARAM>(name.kept.size()));
    refuse(name);
}

void sayNameRefusal(NameField& name, HWND window) {
    showEditorMessage(window, editorText::nameTooLong);
    // Cleared only after the message, so refusals during it post no second one.
    name.refusalWaiting = false;
    if (IsWindow(name.field)) {
        SetFocus(name.field);
    }
}
