// Whether the window system can be reached before Qt starts: the platforms
// Qt would try, from its command-line options, QT_QPA_PLATFORM and the kind
// of session, each judged by what it needs (an X server, a Wayland
// compositor's socket, nothing); what stands in the way said in words.
#include "platform/qt/window_system.h"
#include "tests/case_name.h"
#include "tests/tools/scratch_dir.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reach saves and clears these before a case and puts them back after it, so the session that runs
// the tests has no say in the result. Position i here belongs to saved[i]. A variable that a case
// sets but this list lacks would leak into the cases after it.
const char* const variables[] = {"DISPLAY",         "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "WAYLAND_DISPLAY", "WAYLAND_SOCKET",  "XDG_RUNTIME_DIR"};

struct Variable {
    const char* name;
    const char* value;
};

// The environment values and the problem text go through filledIn, so they may hold marks; the
// arguments are passed on as written.
struct ReachCase {
    const char* what;
    std::vector<Variable> environment; // the others unset
    std::vector<const char*> arguments;
    const char* problem; // "" when a platform can start
};

// {runtime} stands for a runtime folder in which a compositor listens on
// "wayland-test"; {free} for a display number no X server has.
const ReachCase reachCases[] = {
    {"nothing set", {}, {}, "cannot open the display: DISPLAY is not set"},
    {"a display of no X server",
     {{"DISPLAY", ":{free}"}},
     {},
     "cannot open the display \":{free}\": no X server answers there, or it refuses the "
     "connection"},
    {"no display name",
     {{"DISPLAY", "nowhere"}},
     {},
     "cannot open the display \"nowhere\": not a display name"},
    {"the display option before DISPLAY",
     {{"DISPLAY", "nowhere"}},
     {"--display", "elsewhere"},
     "cannot open the display \"elsewhere\": not a display name"},
    {"offscreen needs no display", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, ""},
    {"the platform option before QT_QPA_PLATFORM",
     {{"QT_QPA_PLATFORM", "xcb"}},
     {"-platform", "offscreen"},
     ""},
    {"a list in which a later platform needs no display",
     {{"QT_QPA_PLATFORM", "xcb:nograb;offscreen"}},
     {},
     ""},
    {"a platform's options are no platform",
     {{"QT_QPA_PLATFORM", "XCB:offscreen"}},
     {},
     "cannot open the display: DISPLAY is not set"},
    {"a Wayland session with neither compositor nor display",
     {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
     {},
     "cannot reach the Wayland compositor \"wayland-0\": No such file or directory; cannot open "
     "the display: DISPLAY is not set"},
    {"a Wayland session with its compositor",
     {{"XDG_SESSION_TYPE", "wayland"},
      {"XDG_RUNTIME_DIR", "{runtime}"},
      {"WAYLAND_DISPLAY", "wayland-test"}},
     {},
     ""},
    {"Wayland without a runtime folder",
     {{"QT_QPA_PLATFORM", "wayland"}},
     {},
     "cannot reach the Wayland compositor: XDG_RUNTIME_DIR is not set"},
    {"a platform named in a Wayland session is the one tried",
     {{"QT_QPA_PLATFORM", "xcb"},
      {"XDG_SESSION_TYPE", "wayland"},
      {"XDG_RUNTIME_DIR", "{runtime}"},
      {"WAYLAND_DISPLAY", "wayland-test"}},
     {},
     "cannot open the display: DISPLAY is not set"},
};

// A display number with no X server: neither its lock file nor its socket.
std::string freeDisplay() {
    // Counts up from 64000 and ends only at a number with neither trace: 64000 is taken if both
    // /tmp/.X64000-lock and /tmp/.X11-unix/X64000 are absent, otherwise 64001 is tried.
    for (int number = 64000;; ++number) {
        const std::string n = std::to_string(number);
        if (access(("/tmp/.X" + n + "-lock").c_str(), F_OK) != 0 &&
            access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) != 0) {
            return n;
        }
    }
}

// Works on its own copy of the text: ":{free}" with display "64000" becomes ":64000", and text
// without marks comes back unchanged.
std::string filledIn(std::string text, const std::string& runtime, const std::string& display) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{runtime}", runtime},
                                      std::pair<std::string, std::string>{"{free}", display}}) {
        // Each search starts at the beginning again, so repeated marks are all filled in; a value
        // must not contain its own mark, or the loop would not end.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

class Reach : public ::testing::TestWithParam<ReachCase> {
  protected:
    void SetUp() override {
        for (const char* name : variables) {
            const char* value = std::getenv(name);
            // Copied into a string before unsetenv, since getenv's pointer need not outlive the
            // change. nullopt keeps "was unset" apart from "was set to nothing", which TearDown
            // has to restore differently.
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // The compositor: a socket that accepts connections.
        compositor = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = runtime.file("wayland-test");
        // Copies at most one byte less than the array, so the zero from address{} still ends the
        // path. On Linux sun_path has 108 bytes, which leaves 107 for the folder and the name
        // together.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(bind(compositor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening is enough: the kernel completes a connection to a Unix socket while the
        // backlog has room, so nothing here has to call accept.
        ASSERT_EQ(listen(compositor, 4), 0);
    }
    // GoogleTest runs this even when an assertion in SetUp fails; saved is filled before the first
    // of them, so the environment is restored in full.
    void TearDown() override {
        close(compositor);
        for (size_t i = 0; i < saved.size(); ++i) {
            if (saved[i]) {
                setenv(variables[i], saved[i]->c_str(), 1);
            } else {
                unsetenv(variables[i]);
            }
        }
    }
    ScratchDir runtime;
    int compositor = -1;
    // GoogleTest makes a new fixture object for each case, so this starts empty and its indices
    // line up with variables.
    std::vector<std::optional<std::string>> saved;
};

TEST_P(Reach, ThePlatformsQtWouldTryAreJudgedByWhatTheyNeed) {
    const ReachCase& c = GetParam();
    // Chosen once, so that the DISPLAY value and the expected message name the same number.
    const std::string display = freeDisplay();
    for (const Variable& variable : c.environment) {
        setenv(variable.name, filledIn(variable.value, runtime.path.string(), display).c_str(), 1);
    }
    // The first entry takes the program name's place, so a case's options start at index 1 as in
    // main. No null pointer ends the array; the count alone bounds it.
    std::vector<const char*> argv{"glyphix"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(windowSystemProblem(static_cast<int>(argv.size()), argv.data()),
              filledIn(c.problem, runtime.path.string(), display));
}

INSTANTIATE_TEST_SUITE_P(WindowSystem, Reach, ::testing::ValuesIn(reachCases),
                         NamedBy<&ReachCase::what>{});

} // namespace
