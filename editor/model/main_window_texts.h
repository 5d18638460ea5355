// The run-time texts of the main window "文字座標の設定", made from the
// records and the grid's mode: the record counter at the top, the red mark
// beside it, the hint under the grid, what the grid says over a record it
// cannot edit, and the entries of the shape list. All UTF-8.
#pragma once

#include "editor/model/record_book.h"

#include <string>

enum class HintMode { Move, Add, Delete };

struct MainWindowTexts {
    std::string recordNumber; // the chosen record's number, "－" while none is chosen
    std::string recordTotal;  // "/ " and the number of records
    std::string mark;         // red: what is wrong with the chosen record, or unsaved work
    std::string hint;         // the mode's gestures, or that the records were just saved
    std::string gridNotice;   // what is wrong with the chosen record, empty when nothing is
};

MainWindowTexts mainWindowTexts(const RecordBook& book, HintMode mode);

// A record's entry in the shape list: its whole name and, for a record the
// viewer cannot draw, what is wrong with it ("LONGNAME123［名前 11 バイト］").
std::string shapeListEntry(const StoredRecord& record);
