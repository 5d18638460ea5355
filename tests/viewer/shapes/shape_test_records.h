// Shape record texts shared by the shape tests.
#pragma once

#include <string>

// A square of side 80 with a square hole of side 40, named "□" (CP932).
inline const std::string squareWithHole =
    "\x81\xa0,8,1,1,0,0,0,2,1,4,5,8,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
    "40,40,40,-40,-40,-40,-40,40,20,20,20,-20,-20,-20,-20,20";

// A triangle named `name`, its points shifted by `offset`.
inline std::string triangle(const std::string& name, int offset = 0) {
    std::string text = name + ",3,0,1,0,0,0,1,1,3";
    for (int i = 0; i < 12; ++i) {
        text += ",0,0";
    }
    for (int k = 0; k < 3; ++k) {
        text += "," + std::to_string(offset + k * 10) + "," + std::to_string(offset - k * 5);
    }
    return text;
}
