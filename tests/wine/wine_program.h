// The Windows programs of the tests under Wine: runs through
// scripts/wine-run.sh, in its prefix (GLYPHIX_WINE_PREFIX), on the screen
// that wine_session.sh started, whose facts it left in GLYPHIX_WINE_SESSION.
#pragma once

#include <string>
#include <vector>

struct WineSession {
    std::string folder;
    std::string display;        // ":N"
    std::string appData;        // the prefix's application-data folder, a path here
    std::string appDataWindows; // the same as the Windows programs name it
};

// The session that wine_session.sh ("prefix", "screen-start") left in
// `folder`; false, with the reason in `error`, when there is none.
bool openWineSession(const std::string& folder, WineSession* session, std::string* error);

struct WineRun {
    bool finished = false; // false: it did not end in time and was killed
    int exitCode = -1;
    std::string output; // standard output
    std::string errors; // standard error
};

// Runs the Windows program `program` (a path here) with `arguments` under
// Wine, its windows on the session's screen, for at most `seconds`.
WineRun runUnderWine(const WineSession& session, const std::string& program,
                     const std::vector<std::string>& arguments, int seconds);

// An absolute path here as the Windows programs name it (drive Z:).
std::string windowsPathOf(const std::string& path);
