/*
 * Turns the text of a case file into GdiCase records: a picture size, a fill colour, drawing
 * operations, a legend and the expected picture as rows of characters. parseCaseText finds each
 * "case" line and hands the body to a CaseReader, which moves the shared line index on, so the
 * outer loop resumes after "end". The small parse functions report only success or failure;
 * CaseReader words the problem and parseCaseText adds the line number. Parsing stops at the first
 * error, and cases completed before it stay in the output vector.
 */
#include "tools/gdi-cases/case_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Cases are small pictures; the bound keeps a bad file from asking for a
// huge bitmap.
constexpr int maxCaseSide = 4096;

// Splits at every single space, so "a  b" gives "a", "" and "b". An empty line gives one empty
// field, which is why callers may read field 0 unchecked.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t end = line.find(' ', start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// The whole text must be the number: the end check refuses "12x", and from_chars itself refuses a
// leading space or plus sign and values beyond 32 bits.
bool parseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Takes exactly six lower-case hex digits, red first: "00ff10" gives 0x00ff10, and "00FF10" is
// refused.
bool parseColour(const std::string& text, uint32_t& out) {
    if (text.size() != 6)
        return false;
    out = 0;
    for (char ch : text) {
        int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        out = out * 16 + uint32_t(digit);
    }
    return true;
}

// Appends to `out`; on failure the numbers before the bad field remain there, so callers must drop
// the result.
bool parseInts(const std::vector<std::string>& fields, size_t from, std::vector<int32_t>& out) {
    for (size_t i = from; i < fields.size(); ++i) {
        int32_t value;
        if (!parseInt(fields[i], value))
            return false;
        out.push_back(value);
    }
    return true;
}

bool parseSize(const std::vector<std::string>& f, int& width, int& height) {
    int32_t w, h;
    // The count includes the keyword in field 0, here and in the other parsers.
    if (f.size() != 3 || !parseInt(f[1], w) || !parseInt(f[2], h))
        return false;
    if (w <= 0 || h <= 0 || w > maxCaseSide || h > maxCaseSide)
        return false;
    width = w;
    height = h;
    return true;
}

// The fields are a colour, the number of contours, one point count per contour, then all
// coordinates. "region ff0000 2 3 4" needs 14 more numbers: counts {3, 4} make 7 points of two
// values each.
bool parseRegion(const std::vector<std::string>& f, CaseOp& op) {
    int32_t contours;
    // The size test comes first because f.size() - 3 is unsigned and would wrap. The last test
    // guarantees a count field for each contour, so the loop below stays inside `numbers`.
    if (f.size() < 3 || !parseColour(f[1], op.colour) || !parseInt(f[2], contours) ||
        contours < 0 || size_t(contours) > f.size() - 3)
        return false;
    std::vector<int32_t> numbers;
    if (!parseInts(f, 3, numbers))
        return false;
    // 64 bits, as a few large counts would overflow a 32-bit sum.
    int64_t points = 0;
    for (int32_t c = 0; c < contours; ++c) {
        if (numbers[size_t(c)] < 0)
            return false;
        points += numbers[size_t(c)];
    }
    op.counts.assign(numbers.begin(), numbers.begin() + contours);
    op.values.assign(numbers.begin() + contours, numbers.end());
    return int64_t(op.values.size()) == 2 * points;
}

bool parseOp(const std::vector<std::string>& f, CaseOp& op) {
    if (f[0] == "polygon") {
        op.kind = CaseOpKind::Polygon;
        // Coordinates come in pairs, so an odd count is refused; a polygon without points passes.
        return f.size() >= 2 && parseColour(f[1], op.colour) && parseInts(f, 2, op.values) &&
               op.values.size() % 2 == 0;
    }
    if (f[0] == "region") {
        op.kind = CaseOpKind::Region;
        return parseRegion(f, op);
    }
    if (f[0] == "line") {
        op.kind = CaseOpKind::Line;
        return f.size() == 5 && parseInts(f, 1, op.values);
    }
    if (f[0] == "blit") {
        op.kind = CaseOpKind::Blit;
        return f.size() == 7 && parseInts(f, 1, op.values);
    }
    return false;
}

bool parseLegend(const std::vector<std::string>& f, GdiCase& c) {
    CaseLegend entry;
    if (f.size() != 3 || f[1].size() != 1 || !parseColour(f[2], entry.colour))
        return false;
    entry.symbol = f[1][0];
    // A character may stand for one colour only, though two characters may share a colour.
    for (const CaseLegend& other : c.legend) {
        if (other.symbol == entry.symbol)
            return false;
    }
    c.legend.push_back(entry);
    return true;
}

// A carriage return is not among the allowed characters, so a "case" line ending in one is
// refused.
bool validName(const std::string& name) {
    if (name.empty())
        return false;
    for (char ch : name) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                  (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok)
            return false;
    }
    return true;
}

// Reads one case body (after its "case" line) up to and including "end".
class CaseReader {
  public:
    // Both references belong to the caller and must outlive the reader; advancing `at` is how the
    // caller learns where the case ended.
    CaseReader(const std::vector<std::string>& lines, size_t& at) : lines_(lines), at_(at) {}

    // Returns an empty text on success, else what is wrong.
    std::string read(GdiCase& c) {
        // `f` points to fields_, which each next() overwrites, so nothing read through it survives
        // the following call.
        const std::vector<std::string>* f = next();
        if (f == nullptr || (*f)[0] != "size" || !parseSize(*f, c.width, c.height))
            return "expected \"size W H\" with W and H from 1 to 4096";
        f = next();
        if (f == nullptr || (*f)[0] != "fill" || f->size() != 2 || !parseColour((*f)[1], c.fill))
            return "expected \"fill rrggbb\"";
        // Leaves `f` on the first "legend" or "expect" line, which the loop below takes over
        // without reading again.
        while ((f = next()) != nullptr && (*f)[0] != "legend" && (*f)[0] != "expect") {
            // A second "source", or one after an operation, falls through to parseOp and is
            // refused there.
            if ((*f)[0] == "source" && !c.hasSource && c.ops.empty()) {
                if (!parseSize(*f, c.sourceWidth, c.sourceHeight))
                    return "expected \"source SW SH\" with SW and SH from 1 to 4096";
                c.hasSource = true;
                continue;
            }
            CaseOp op;
            if (!parseOp(*f, op))
                return "malformed operation";
            if (op.kind == CaseOpKind::Blit && !c.hasSource)
                return "blit without a source bitmap";
            c.ops.push_back(op);
        }
        for (; f != nullptr && (*f)[0] == "legend"; f = next()) {
            if (!parseLegend(*f, c))
                return "expected \"legend C rrggbb\" with a character not used before";
        }
        if (f == nullptr || f->size() != 1 || (*f)[0] != "expect")
            return "expected \"expect\"";
        return readRows(c);
    }

  private:
    const std::vector<std::string>* next() {
        if (at_ >= lines_.size())
            return nullptr;
        fields_ = splitFields(lines_[at_++]);
        return &fields_;
    }

    // Rows are taken as raw lines, not fields, so '#' is an ordinary picture character here.
    std::string readRows(GdiCase& c) {
        for (int row = 0; row < c.height; ++row) {
            if (at_ >= lines_.size())
                return "too few expected rows";
            const std::string& line = lines_[at_++];
            if (int(line.size()) != c.width)
                return "expected row of the wrong width";
            c.expect.push_back(line);
        }
        // The index moves only when a line is left, so it never passes the end of the text.
        if (at_ >= lines_.size() || lines_[at_++] != "end")
            return "expected \"end\"";
        return "";
    }

    const std::vector<std::string>& lines_;
    size_t& at_;
    std::vector<std::string> fields_;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace

bool parseCaseText(const std::string& text, std::vector<GdiCase>& cases, std::string& error) {
    std::vector<std::string> lines = splitLines(text);
    size_t at = 0;
    while (at < lines.size()) {
        const std::string& line = lines[at++];
        // Blank lines and '#' comments are skipped only between cases; within a body they are
        // errors.
        if (line.empty() || line[0] == '#')
            continue;
        // `at` has already moved past the line, so it equals that line's number counted from 1.
        size_t caseLine = at;
        GdiCase c;
        // A line shorter than five characters fails the comparison first, so substr(5) cannot
        // throw.
        if (line.compare(0, 5, "case ") != 0 || !validName(line.substr(5))) {
            error = "line " + std::to_string(caseLine) + ": expected \"case NAME\"";
            return false;
        }
        c.name = line.substr(5);
        std::string problem = CaseReader(lines, at).read(c);
        if (!problem.empty()) {
            // Here `at` is the number of the last line the reader took.
            error = "line " + std::to_string(at) + ": " + problem;
            return false;
        }
        cases.push_back(std::move(c));
    }
    return true;
}

bool readCaseFile(const std::string& path, std::vector<GdiCase>& cases, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets the fail state without end-of-file; an empty file passes and adds no
    // cases.
    if (!in && !in.eof()) {
        error = path + ": cannot be read";
        return false;
    }
    if (!parseCaseText(text, cases, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
