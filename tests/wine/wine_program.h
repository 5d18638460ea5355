// The Windows programs of the tests under Wine, on the screen and in the
// prefix that wine_session.sh started (its folder is GLYPHIX_WINE_SESSION):
// the session's places, and runs of the programs of the Windows build.
#pragma once

#include <string>
#include <vector>

struct WineSession {
    std::string folder;
    std::string display;        // ":N"
    std::string appData;        // the prefix's application-data folder, a path here
    std::string appDataWindows; // the same as the Windows programs name it
};

// The session that "wine_session.sh start" left in `folder`; false, with
// the reason in `error`, when there is none.
bool openWineSession(const std::string& folder, WineSession* session, std::string* error);

struct WineRun {
    bool finished = false; // false: it did not end in time and was killed
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs the Windows program `program` (a path here) with `arguments` under
// wine in the session, for at most `seconds`.
WineRun runUnderWine(const WineSession& session, const std::string& program,
                     const std::vector<std::string>& arguments, int seconds);

// An absolute path here as the Windows programs name it (drive Z:).
std::string windowsPathOf(const std::string& path);
