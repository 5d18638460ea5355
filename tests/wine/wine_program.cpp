/*
 * Starts a Windows program through the wrapper script in a child process and collects its exit
 * code and output. A caller first fills a session with openWineSession, which reads small files
 * from the session's folder, then passes it to runUnderWine, which turns it into environment
 * variables for the script. The child's output goes through two files in that same folder, which
 * the parent reads and removes once the child has ended.
 */
#include "tests/wine/wine_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves the declaration of this variable to the program that uses it.
extern char** environ;

namespace {

// A file that is missing or empty gives an empty string, which openWineSession takes as the sign
// that there is no session.
std::string firstLineOf(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// This process's environment, with the prefix, its architecture and the
// display of the session for scripts/wine-run.sh.
std::vector<std::string> sessionEnvironment(const WineSession& session) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        // Inherited values of these three are dropped before the session's are added, because with
        // two entries of one name the reader might get the old one.
        if (name != "GLYPHIX_WINEPREFIX" && name != "GLYPHIX_WINEARCH" &&
            name != "GLYPHIX_WINE_DISPLAY") {
            variables.push_back(entry);
        }
    }
    variables.push_back("GLYPHIX_WINEPREFIX=" GLYPHIX_WINE_PREFIX);
    variables.push_back("GLYPHIX_WINEARCH=" GLYPHIX_WINE_ARCH);
    variables.push_back("GLYPHIX_WINE_DISPLAY=" + session.display);
    return variables;
}

// The pointers lead into the strings themselves, so `texts` must outlive the result and stay
// unchanged until execve has used it. The closing null is how execve finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

bool openWineSession(const std::string& folder, WineSession* session, std::string* error) {
    session->folder = folder;
    session->display = ":" + firstLineOf(folder + "/display");
    session->appData = firstLineOf(folder + "/appdata");
    session->appDataWindows = firstLineOf(folder + "/appdata-windows");
    // The colon is added before the check, so a missing display number shows as ":" alone, while a
    // file holding 5 gives ":5". The session's fields are already overwritten when this returns
    // false.
    if (session->display == ":" || session->appData.empty() || session->appDataWindows.empty()) {
        *error = "no Wine session in " + folder +
                 " (the tests wine_prefix and wine_screen_start make it)";
        return false;
    }
    return true;
}

WineRun runUnderWine(const WineSession& session, const std::string& program,
                     const std::vector<std::string>& arguments, int seconds,
                     const std::string& workingFolder) {
    // The output goes to files, not pipes: a process that Wine starts on the
    // side could keep a pipe open after the program has ended.
    const std::string outputPath = session.folder + "/run-" + std::to_string(getpid());
    // The script is its own argument 0, so it sees the program as its first argument and the
    // caller's arguments after it.
    std::vector<std::string> argv = {GLYPHIX_WINE_RUN, program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = sessionEnvironment(session);
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> environmentPointers = pointersTo(environment);

    WineRun run;
    const pid_t child = fork();
    if (child == 0) {
        // The process id in the names was taken before the fork, so it is the parent's: test
        // processes sharing a folder keep apart, and runs within one process must follow one
        // another.
        const int output = open((outputPath + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errors = open((outputPath + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 ||
            dup2(errors, STDERR_FILENO) < 0 ||
            (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)) {
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be written twice. The parent sees 127 as the exit code.
            _exit(127);
        }
        execve(GLYPHIX_WINE_RUN, argvPointers.data(), environmentPointers.data());
        _exit(127);
    }
    if (child < 0) {
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    run.finished = true;
    // With WNOHANG, waitpid gives 0 while the child still runs, so the loop can watch the deadline
    // between short sleeps.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // This wait blocks until the killed child is reaped, so that it doesn't remain as a
            // zombie.
            waitpid(child, &status, 0);
            run.finished = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child ended by a signal of its own accord keeps `finished` true but has no exit status,
    // hence -1. Output written before a time-out is still read below.
    run.exitCode = run.finished && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = contentOf(outputPath + ".out");
    run.errors = contentOf(outputPath + ".err");
    unlink((outputPath + ".out").c_str());
    unlink((outputPath + ".err").c_str());
    return run;
}

// For example, "/tmp/a.ini" becomes "Z:\tmp\a.ini".
std::string windowsPathOf(const std::string& path) {
    std::string windows = "Z:" + path;
    for (char& c : windows) {
        if (c == '/') {
            c = '\\';
        }
    }
    return windows;
}
