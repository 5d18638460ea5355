/*
 * Keeps a name field within shapeNameBytes: beyond it the validator answers Invalid, not
 * Intermediate, so QLineEdit drops the edit. The field, as parent, deletes the validator.
 */
#include "editor/name_field.h"

#include "editor/model/record_name.h"
#include "viewer/shapes/shape_record.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class NameLengthValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return recordNameLength(input.toStdString()) <= shapeNameBytes ? Acceptable : Invalid;
    }
};

} // namespace

void limitToNameBytes(QLineEdit* field) {
    field->setValidator(new NameLengthValidator(field));
}
