#include "platform/kernel/clock.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(TickCount, SetValueHoldsUntilSystemClockIsRestored) {
    setTickCount(4294967295u);
    EXPECT_EQ(GetTickCount(), 4294967295u);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(GetTickCount(), 4294967295u);
    setTickCount(7);
    EXPECT_EQ(GetTickCount(), 7u);

    useSystemTickCount();
    DWORD before = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    DWORD elapsed = GetTickCount() - before; // unsigned difference survives a wrap
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 10000u);
}

TEST(CompareTextIgnoringCase, OrdersAsFoldedBytes) {
    struct Case {
        const char* a;
        const char* b;
        int expectedSign;
    };
    const Case cases[] = {
        {"ZAHYO-END", "zahyo-end", 0},
        {"Zahyo-End", "ZAHYO-END", 0},
        {"ZAHYO-END", "ZAHYO-EN", 1},
        {"ZAHYO-EN", "ZAHYO-END", -1},
        {"", "", 0},
        {"abc", "ABD", -1},
        {"[", "a", -1}, // '[' lies between 'Z' and 'a': folding to lower case puts it first
        {"\x82\x60", "\x82\x60", 0},
        // Two CP932 characters whose second bytes are 'A' and 'a' differ.
        {"\x83\x41", "\x83\x61", -1},
        {"\x83\x61", "\x83\x41", 1},
        // After a complete two-byte character, letters fold again.
        {"\x82\x60Z", "\x82\x60z", 0},
        {"\xff", "a", 1}, // bytes compare unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(lstrcmpiA(c.a, c.b)), c.expectedSign)
            << '"' << c.a << "\" vs \"" << c.b << '"';
    }
}

TEST(CompareTextIgnoringCase, NullComparesAsEmpty) {
    EXPECT_EQ(lstrcmpiA(nullptr, ""), 0);
    EXPECT_EQ(lstrcmpiA("", nullptr), 0);
    EXPECT_LT(lstrcmpiA(nullptr, "a"), 0);
}

TEST(ModuleHandle, ProcessModuleIsStableAndNonNull) {
    HMODULE module = GetModuleHandleA(nullptr);
    EXPECT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), module);
    EXPECT_EQ(GetModuleHandleA("Ctl3D32.Dll"), nullptr);
}

} // namespace
