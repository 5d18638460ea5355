// GLYPHEDA, the registration window "登録": asks for the name of the new
// record. Its text field takes at most 9 bytes of code page 932.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;

class GLYPHEDA : public QDialog {
  public:
    // `tryRegister` is called with the typed name when "登録" is pressed; it
    // returns the message of a refusal (UTF-8), which is shown while the
    // window stays open, or the empty text when the record was made.
    GLYPHEDA(std::function<std::string(const std::string&)> tryRegister, QWidget* parent);

  private:
    void registerName();

    std::function<std::string(const std::string&)> tryRegister_;
    QLineEdit* field_;
};
