#include "viewer/shapes/shape_source.h"

#include "viewer/settings/settings.h"
#include "viewer/shapes/builtin_shapes.h"

#include <cstring>

namespace {

// "ZAHYO" and up to ten digits.
constexpr int shapeKeyCapacity = 16;

void formShapeKey(UINT recordNumber, char* key) {
    wsprintfA(key, "ZAHYO%u", recordNumber);
}

DWORD copyCut(const char* text, char* buffer, DWORD size) {
    if (size == 0) {
        return 0;
    }
    size_t length = std::strlen(text);
    if (length > size - 1) {
        length = size - 1;
    }
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

} // namespace

ShapeSource currentShapeSource() {
    // No value holds a line end, so the default "\n" comes back only when the
    // key is missing; an empty value reads as the empty text.
    char key[shapeKeyCapacity];
    formShapeKey(1, key);
    char probe[2];
    GetPrivateProfileStringA(shapeSectionName, key, "\n", probe, sizeof probe, iniFileName);
    return std::strcmp(probe, "\n") == 0 ? ShapeSource::BuiltinSet : ShapeSource::File;
}

DWORD readShapeValue(ShapeSource source, UINT recordNumber, char* buffer, DWORD size) {
    if (source == ShapeSource::File) {
        char key[shapeKeyCapacity];
        formShapeKey(recordNumber, key);
        return GetPrivateProfileStringA(shapeSectionName, key, shapeListEnd, buffer, size,
                                        iniFileName);
    }
    bool builtin = recordNumber >= 1 && recordNumber <= builtinShapeCount &&
                   builtinShapeRecords[recordNumber - 1] != nullptr;
    return copyCut(builtin ? builtinShapeRecords[recordNumber - 1] : shapeListEnd, buffer, size);
}
