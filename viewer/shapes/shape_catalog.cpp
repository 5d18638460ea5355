// readShapeCatalog: the names of the records in record order. The list ends
// at the first record that is missing or named by the terminator text; more
// than 99 names are not kept, and each name is cut to 9 bytes without
// splitting a two-byte character.
#include "viewer/settings/settings.h"
#include "viewer/shapes/shape_source.h"
#include "viewer/shapes/shape_text.h"
#include "viewer/shapes/shapes.h"

#include <cstring>

ShapeCatalog shapeCatalog;

void readShapeCatalog() {
    std::memset(&shapeCatalog, 0, sizeof shapeCatalog);
    ShapeSource source = currentShapeSource();
    while (shapeCatalog.catalogCount < catalogCapacity) {
        int entry = shapeCatalog.catalogCount + 1;
        char value[catalogValueMaxLength + 1];
        readShapeValue(source, static_cast<UINT>(entry), value, sizeof value);
        // An empty value has no field: its name is the empty text.
        FieldCursor fields{value, value + sizeof value};
        const char* name = value;
        int nameLength = 0;
        fields.nextField(name, nameLength);
        if (fieldIsTerminator(name, nameLength, shapeListEnd)) {
            break;
        }
        copyShapeName(name, nameLength, shapeCatalog.catalogNames[entry]);
        shapeCatalog.catalogCount = entry;
    }
}
