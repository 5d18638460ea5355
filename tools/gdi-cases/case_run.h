// Runs a reference case through the GDI calls and compares the pixels.
#pragma once

#include "tools/gdi-cases/case_file.h"

#include <string>
#include <vector>

// How the case's bitmap is drawn and read. At once: its pixels are taken
// before the operations, so each is drawn at once. Recorded: nothing takes
// them until the operations are done, so the surface records them, and the
// pixels are read from the bitmap itself or from a copy of it to a bitmap
// whose pixels are taken (the record drawn straight into the copy); the
// fill and the source's pattern are then drawn through the calls as well.
enum class CaseDrawing { AtOnce, RecordedRead, RecordedCopied };

// The bitmap after the case's operations, one legend character a pixel; a
// pixel whose colour has no legend character shows as '?'.
std::vector<std::string> runCase(const GdiCase& c, CaseDrawing drawing = CaseDrawing::AtOnce);

// Expected and actual rows side by side, a '<' marking rows that differ.
std::string sideBySide(const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual);
