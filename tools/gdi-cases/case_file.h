// Reference cases of the raster surface: a bitmap size and fill colour, an
// optional source bitmap, drawing operations, and the expected pixels as rows
// of legend characters. The text format is read strictly: any malformed line
// is reported with its line number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class CaseOpKind { Polygon, Region, Line, Blit };

struct CaseOp {
    CaseOpKind kind;
    uint32_t colour = 0;         // 0xRRGGBB, polygon and region
    std::vector<int32_t> counts; // region: points per contour
    std::vector<int32_t> values; // coordinates (polygon, region) or the line / blit numbers
};

struct CaseLegend {
    char symbol;
    uint32_t colour; // 0xRRGGBB
};

struct GdiCase {
    std::string name;
    int width = 0;
    int height = 0;
    uint32_t fill = 0;
    bool hasSource = false;
    int sourceWidth = 0;
    int sourceHeight = 0;
    std::vector<CaseOp> ops;
    std::vector<CaseLegend> legend;
    std::vector<std::string> expect;
};

// Appends the cases of `text` to `cases`; on a malformed line returns false
// with `error` naming the line number and what is wrong.
bool parseCaseText(const std::string& text, std::vector<GdiCase>& cases, std::string& error);

// Reads and parses a file; `error` names the file on failure.
bool readCaseFile(const std::string& path, std::vector<GdiCase>& cases, std::string& error);
