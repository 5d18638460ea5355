/*
 * Reads one profile string through a 4096-byte buffer and keeps the returned length, so zeros
 * inside the result survive.
 */
#include "profile_fixture.h"

#include "platform/win32.h"

std::string readString(const char* section, const char* key, const char* fallback,
                       const char* file) {
    char buffer[4096];
    DWORD length = GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file);
    return std::string(buffer, length);
}
