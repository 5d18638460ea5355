// glyph-fit-report: how closely the shapes made from installed fonts follow
// their glyphs. For "A" to "Z", "a" to "z", "0" to "9" and a few kana and
// kanji in DejaVu Sans and IPAGothic it prints, per character, the
// intersection over union of shape and glyph, the shape's points and
// contours, what was left out and the time it took; then the worst ones and
// each group's least and mean value.
//
#include "editor/font/font_glyph.h"
#include "editor/outline/glyph_shape.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The characters stand in utf8 with no separator; report splits them by code point, so a
// three-byte kana counts as one character.
struct Group {
    const char* title;
    const char* utf8;
};

const Group groups[] = {
    {"capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"small letters", "abcdefghijklmnopqrstuvwxyz"},
    {"digits", "0123456789"},
    {"kana", "あいうえおかさたなはまやらわをんアイウエオカサタナハマヤラワヲン"},
    {"kanji", "日月火水木金土山川田人口中大小上下国回永字漢愛"},
};

const char* const families[] = {"DejaVu Sans", "IPAGothic"};

// group and family point at the string literals of the tables above, so a row owns neither and may
// be moved freely.
struct Row {
    std::string character; // UTF-8
    const char* group;
    const char* family;
    GlyphShape shape;
    double milliseconds;
};

// Times the font lookup and the shape making together. The family is returned null, and the caller
// must set it before the row is printed among the worst.
Row measure(const std::string& family, char32_t character, const char* group) {
    auto start = std::chrono::steady_clock::now();
    FontGlyph glyph = fontGlyph(family, character);
    GlyphShape shape;
    if (glyph.status == FontGlyph::Found) {
        shape = makeGlyphShape(glyph.outline);
    } else {
        // makeGlyphShape never ran here, so the reason is filled in by hand for printRow to show
        // in place of the figures.
        shape.refusal = glyph.status == FontGlyph::NotInFont ? "not in the font" : "no such font";
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {utf8OfCharacter(character), group, nullptr, std::move(shape), ms};
}

// Joins only the counts above zero: 2 outer pieces and 1 small one give "2 outer, 1 small", and a
// shape that lost nothing gives an empty text.
std::string dropped(const GlyphShape& s) {
    std::string text;
    auto add = [&](int count, const char* what) {
        if (count > 0) {
            text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + what;
        }
    };
    add(s.droppedPieces, "outer");
    add(s.droppedWindows, "windows");
    add(s.droppedIslands, "islands");
    add(s.droppedSmall, "small");
    return text;
}

void printRow(const Row& row) {
    const GlyphShape& s = row.shape;
    if (!s.made) {
        std::printf("  %-3s %-14s %s\n", row.character.c_str(), row.group, s.refusal.c_str());
        return;
    }
    // The width in %-3s counts bytes: "A" is padded with two spaces, a three-byte kana with none.
    std::printf("  %-3s %-14s %.4f  %2d points %2zu contours  %6.2f ms  %s\n",
                row.character.c_str(), row.group, s.intersectionOverUnion, s.shape.pointCount(),
                s.shape.figures.size(), row.milliseconds, dropped(s).c_str());
}

int report() {
    std::vector<Row> all;
    for (const char* family : families) {
        // A missing family ends the run with exit code 1, before the summary, even if an earlier
        // family has been printed.
        if (!outlineFamilyInstalled(family)) {
            std::fprintf(stderr, "glyph-fit-report: the font \"%s\" is not installed\n", family);
            return 1;
        }
        std::printf("%s\n", family);
        for (const Group& group : groups) {
            std::u32string text = charactersOfUtf8(group.utf8);
            // 1 is the highest value an intersection over union can have, so the first shape made
            // can only keep or lower it.
            double least = 1, sum = 0;
            int made = 0;
            for (char32_t c : text) {
                Row row = measure(family, c, group.title);
                row.family = family;
                printRow(row);
                if (row.shape.made) {
                    least = std::min(least, row.shape.intersectionOverUnion);
                    sum += row.shape.intersectionOverUnion;
                    ++made;
                }
                all.push_back(std::move(row));
            }
            // Without a shape made, the mean below would divide by zero.
            if (made == 0) {
                std::printf("  -- %s: none made\n\n", group.title);
            } else {
                std::printf("  -- %s: %d of %zu made, least %.4f, mean %.4f\n\n", group.title, made,
                            text.size(), least, sum / made);
            }
        }
    }
    // Pointers into all are taken only now that it is complete; a later push_back could move the
    // rows and leave them dangling.
    std::vector<const Row*> made;
    double slowest = 0;
    for (const Row& row : all) {
        // Refused characters count towards the slowest time too.
        slowest = std::max(slowest, row.milliseconds);
        if (row.shape.made) {
            made.push_back(&row);
        }
    }
    // Ascending order puts the poorest fits first, so the loop below prints at most the 15 lowest.
    std::sort(made.begin(), made.end(), [](const Row* a, const Row* b) {
        return a->shape.intersectionOverUnion < b->shape.intersectionOverUnion;
    });
    std::printf("worst:\n");
    for (size_t k = 0; k < made.size() && k < 15; ++k) {
        std::printf("  %-12s", made[k]->family);
        printRow(*made[k]);
    }
    std::printf("slowest shape: %.2f ms\n", slowest);
    return 0;
}

} // namespace

int main() {
    return report();
}
