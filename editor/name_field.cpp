#include "editor/name_field.h"

#include "editor/editor_look.h"
#include "editor/model/record_name.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <memory>

namespace {

class NameLengthValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        refusal_ = nameFieldRefusal(input.toStdString());
        return refusal_.empty() ? Acceptable : Invalid;
    }
    const std::string& refusal() const { return refusal_; }

  private:
    mutable std::string refusal_;
};

} // namespace

void limitToNameBytes(QLineEdit* field) {
    auto* validator = new NameLengthValidator(field);
    field->setValidator(validator);
    auto showing = std::make_shared<bool>(false);
    // Shown once the key has been handled, and once however many keys were
    // refused meanwhile.
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, validator, showing] {
        if (*showing || validator->refusal().empty()) {
            return;
        }
        *showing = true;
        std::string message = validator->refusal();
        QPointer<QLineEdit> alive(field);
        QTimer::singleShot(0, field, [alive, message, showing] {
            if (alive) {
                showEditorMessage(alive->window(), message);
                *showing = false;
            }
        });
    });
}
