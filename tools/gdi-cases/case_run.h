// Runs a reference case through the GDI calls and compares the pixels.
#pragma once

#include "tools/gdi-cases/case_file.h"

#include <string>
#include <vector>

// The bitmap after the case's operations, one legend character a pixel; a
// pixel whose colour has no legend character shows as '?'.
std::vector<std::string> runCase(const GdiCase& c);

// Expected and actual rows side by side, a '<' marking rows that differ.
std::string sideBySide(const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual);
