// Record texts for the editor's tests, of any size the file may hold.
#pragma once

#include <string>

inline std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// A record of `points` points in `contours` figures: the first figure holds
// all but contours - 1 points, every other figure one point; x runs from
// `coordinate` + 1 upward, y between 0 and 20.
inline std::string lineRecord(const std::string& name, int points, int contours,
                              int coordinate = 10) {
    std::string text =
        name + "," + std::to_string(points) + ",1,1,0,0,0," + std::to_string(contours);
    int first = 1;
    for (int c = 1; c <= 13; ++c) {
        int last = c == 1 ? points - (contours - 1) : first;
        text += c <= contours ? "," + std::to_string(first) + "," + std::to_string(last) : ",0,0";
        first = last + 1;
    }
    for (int k = 1; k <= points; ++k) {
        text += "," + std::to_string(coordinate + k) + "," + std::to_string(k % 2 ? 0 : 20);
    }
    return text;
}
