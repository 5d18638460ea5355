/*
 * Tries out the window systems Qt would start on, before Qt does. windowSystemProblem takes the
 * platform and display from the arguments, has platformsTried make an ordered list of names from
 * them or from the environment, and probes the names in turn until one shows no problem. An empty
 * string stands for success throughout, so a probe's text can go straight up to
 * windowSystemReachable, which prints it. A probe closes the connection it opens before it
 * returns.
 */
#include "platform/qt/window_system.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Qt's own options on the command line, which Qt also takes with two dashes.
struct QtOptions {
    // Both point into argv and live as long as it does; nullptr when the option was not given.
    const char* platform = nullptr;
    const char* display = nullptr;
};

QtOptions readQtOptions(int argc, const char* const* argv) {
    QtOptions options;
    // The bound leaves room for a value, so an option that stands last is passed over. Taking the
    // value moves `i` on, which keeps the value from being read as an option itself. Of a repeated
    // option the last one counts.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* name = argv[i];
        if (std::strncmp(name, "--", 2) == 0) {
            ++name;
        }
        if (std::strcmp(name, "-platform") == 0) {
            options.platform = argv[++i];
        } else if (std::strcmp(name, "-display") == 0) {
            options.display = argv[++i];
        }
    }
    return options;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set, so callers need to test for nullptr only.
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The platform names Qt tries in turn, lower case, without their options
// (the text after ':').
std::vector<std::string> platformsTried(const QtOptions& options) {
    const char* list =
        options.platform != nullptr ? options.platform : environment("QT_QPA_PLATFORM");
    if (list == nullptr) {
        const char* session = environment("XDG_SESSION_TYPE");
        if (session != nullptr && std::strcmp(session, "wayland") == 0) {
            return {"wayland", "xcb"};
        }
        return {"xcb"};
    }
    std::vector<std::string> names;
    std::string name;
    bool inOptions = false;
    // The end of the text has to close the last name as ';' does, so the loop tests for it inside.
    // "Wayland-egl:a=b;;xcb" gives "wayland-egl" and "xcb": the text after ':' is skipped up to
    // the next ';', and the empty name is dropped.
    for (const char* c = list;; ++c) {
        if (*c == ';' || *c == '\0') {
            if (!name.empty()) {
                names.push_back(name);
            }
            name.clear();
            inOptions = false;
            if (*c == '\0') {
                break;
            }
        } else if (*c == ':') {
            inOptions = true;
        } else if (!inOptions) {
            // tolower takes the values of unsigned char; without the cast, a byte above 127 could
            // reach it as a negative number.
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
    return names;
}

std::string x11Problem(const char* display) {
    if (display == nullptr) {
        display = environment("DISPLAY");
    }
    if (display == nullptr) {
        return "cannot open the display: DISPLAY is not set";
    }
    // xcb_connect returns a connection object even when it fails. The error is read from that
    // object, so this must come before the disconnect, which is due in either case.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    const std::string named = std::string("cannot open the display \"") + display + "\"";
    switch (error) {
    case 0:
        return "";
    case XCB_CONN_CLOSED_PARSE_ERR:
        return named + ": not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return named + ": its X server has no such screen";
    default:
        return named + ": no X server answers there, or it refuses the connection";
    }
}

// As Wayland's clients find their compositor: the socket handed over in
// WAYLAND_SOCKET, else WAYLAND_DISPLAY (wayland-0 by default), a path of its
// own or a name in XDG_RUNTIME_DIR.
std::string waylandProblem() {
    // The variable alone is enough here; the descriptor it names is not tried.
    if (environment("WAYLAND_SOCKET") != nullptr) {
        return "";
    }
    const char* display = environment("WAYLAND_DISPLAY");
    const std::string name = display != nullptr ? display : "wayland-0";
    std::string path = name;
    // With XDG_RUNTIME_DIR at /run/user/1000, "wayland-0" becomes "/run/user/1000/wayland-0"; a
    // name that starts with '/' is used as it is.
    if (name[0] != '/') {
        const char* runtime = environment("XDG_RUNTIME_DIR");
        if (runtime == nullptr) {
            return "cannot reach the Wayland compositor: XDG_RUNTIME_DIR is not set";
        }
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy below takes the closing zero along, so a path of exactly the array's size is
    // already too long: of 108 bytes, 107 are left for the path.
    if (path.size() >= sizeof address.sun_path) {
        return "cannot reach the Wayland compositor \"" + name + "\": its path is too long";
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return std::string("cannot reach the Wayland compositor: ") + std::strerror(errno);
    }
    const bool connected =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // close may set errno too, so connect's reason is saved before it.
    const int reason = errno;
    close(socketFd);
    if (connected) {
        return "";
    }
    return "cannot reach the Wayland compositor \"" + name + "\": " + std::strerror(reason);
}

} // namespace

std::string windowSystemProblem(int argc, const char* const* argv) {
    const QtOptions options = readQtOptions(argc, argv);
    std::string problems;
    for (const std::string& platform : platformsTried(options)) {
        // Stays empty for a name that is neither "xcb" nor starts with "wayland", so such a
        // platform counts as able to start and ends the search.
        std::string problem;
        if (platform == "xcb") {
            problem = x11Problem(options.display);
        } else if (platform.rfind("wayland", 0) == 0) {
            problem = waylandProblem();
        }
        if (problem.empty()) {
            return "";
        }
        // Failures are gathered in the order tried, parted by "; ", and are seen only if no later
        // name succeeds.
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    return problems;
}

bool windowSystemReachable(const char* program, int argc, const char* const* argv) {
    const std::string problem = windowSystemProblem(argc, argv);
    if (problem.empty()) {
        return true;
    }
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    return false;
}
