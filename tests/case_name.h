// Names for the rows of a table of cases: GoogleTest and CTest list each
// case of a parameterised test by what it is ("Profile/Buffers.Cut/value_fits"),
// never by its index or the bytes of its parameter. GoogleTest refuses a
// table in which two rows get the same name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// A description as a test name: its letters and digits, each run of other
// characters one underscore ("size 1 gives an empty text" ->
// "size_1_gives_an_empty_text").
inline std::string caseName(std::string_view description) {
    std::string name;
    bool gap = false;
    for (char c : description) {
        const bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            gap = !name.empty();
            continue;
        }
        if (gap) {
            name += '_';
            gap = false;
        }
        name += c;
    }
    return name;
}

// The name generator of a table whose rows describe themselves in a member:
//   INSTANTIATE_TEST_SUITE_P(Profile, Reads, ::testing::ValuesIn(kCases),
//                            NamedBy<&ReadCase::what>{});
template <auto description> struct NamedBy {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.*description);
    }
};
