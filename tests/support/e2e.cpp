/*
 * Drives the game binary from the test process. An Xvfb child picks a free display and reports its
 * number through a pipe; the game is then forked onto that display, with its output sent to files
 * in a private temporary folder. Input and screenshots are short xdotool or import commands run on
 * the same display through runCommand. GameProcess owns its XServer and must be started before
 * waitForWindow fills window and geometry, which the key, pointer and windowPixel calls rely on.
 * running() reaps the child at most once and records its status, which waitExit then returns; the
 * destructor kills and reaps anything left and removes the log folder.
 */
#include "support/e2e.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/gamefolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so the timeouts built on it are unaffected by changes to the wall
// clock.
double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void sleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// The pointers point into v's strings, so v must outlive the array and stay unchanged until exec;
// the trailing null ends the list as exec requires.
std::vector<char*> cArgs(const std::vector<std::string>& v) {
    std::vector<char*> a;
    for (const std::string& s : v) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    return a;
}

// In a forked child: die with the test process, so no server or game outlives it.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// When the open fails, fd is left as it was; the 0644 mode only matters when flags include
// O_CREAT.
void redirect(int fd, const char* path, int flags) {
    int f = open(path, flags, 0644);
    if (f >= 0) {
        dup2(f, fd);
        close(f);
    }
}

// A missing file yields an empty string.
std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// Parses a binary PPM (P6), 8 or 16 bits per channel.
Screenshot parsePpm(const std::string& data) {
    // Any malformed or short input returns this default shot, whose ok() is false.
    Screenshot shot;
    size_t pos = 0;
    // Skips whitespace and '#' comments up to the end of their line, then returns the next run of
    // non-space bytes; pos is shared, so each call continues where the last one stopped.
    auto token = [&]() {
        while (pos < data.size()) {
            if (data[pos] == '#') {
                while (pos < data.size() && data[pos] != '\n') ++pos;
            } else if (isspace((unsigned char)data[pos])) {
                ++pos;
            } else {
                break;
            }
        }
        size_t start = pos;
        while (pos < data.size() && !isspace((unsigned char)data[pos])) ++pos;
        return data.substr(start, pos - start);
    };
    if (token() != "P6") return shot;
    int w = std::atoi(token().c_str());
    int h = std::atoi(token().c_str());
    int maxval = std::atoi(token().c_str());
    // Exactly one byte is skipped, because the first pixel byte may itself have a whitespace
    // value.
    ++pos;  // the single whitespace after maxval
    // Samples take two bytes, high byte first, when maxval exceeds 255.
    int bytes = maxval > 255 ? 2 : 1;
    size_t need = (size_t)w * h * 3 * bytes;
    if (w <= 0 || h <= 0 || maxval <= 0 || data.size() < pos + need) return shot;
    shot.width = w;
    shot.height = h;
    shot.rgb.resize((size_t)w * h * 3);
    for (size_t i = 0; i < shot.rgb.size(); ++i) {
        int v = bytes == 1 ? (unsigned char)data[pos + i]
                           : ((unsigned char)data[pos + 2 * i] << 8) | (unsigned char)data[pos + 2 * i + 1];
        // Rescales to 0..255: with maxval 65535, a sample of 32768 gives 32768*255/65535 = 127.
        shot.rgb[i] = (unsigned char)(v * 255 / maxval);
    }
    return shot;
}

}  // namespace

bool near(const ScreenColour& a, const ScreenColour& b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

ScreenColour Screenshot::at(int x, int y) const {
    ScreenColour c;
    // Coordinates outside the image give black (all zero) instead of reading past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return c;
    // Rows are packed without padding: in a 4-pixel-wide image, pixel (2,1) starts at byte
    // (1*4+2)*3 = 18.
    const unsigned char* p = &rgb[((size_t)y * width + x) * 3];
    c.r = p[0];
    c.g = p[1];
    c.b = p[2];
    return c;
}

int runCommand(const std::vector<std::string>& argv, const std::string& display, std::string* out) {
    int fds[2];
    // Both pipe ends close on exec; in the child, dup2 gives standard output a copy without that
    // flag, so only that copy survives into the command.
    if (out && pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        dieWithParent();
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        if (out) dup2(fds[1], 1);
        else redirect(1, "/dev/null", O_WRONLY);
        redirect(2, "/dev/null", O_WRONLY);
        std::vector<char*> a = cArgs(argv);
        execvp(a[0], a.data());
        // The parent maps 127 to -1, so a command that itself exits with 127 is also reported as
        // -1.
        _exit(127);
    }
    if (out) {
        // The parent's write end must be closed, or the read loop would never see end of file.
        close(fds[1]);
        out->clear();
        char buf[65536];
        ssize_t n;
        // All output is read before waitpid; a child blocked on a full pipe would otherwise never
        // exit. Reads interrupted by a signal are retried.
        while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) out->append(buf, (size_t)n);
        close(fds[0]);
    }
    int st = 0;
    while (waitpid(child, &st, 0) < 0 && errno == EINTR) {
    }
    // A death by signal also gives -1.
    if (WIFEXITED(st)) return WEXITSTATUS(st) == 127 ? -1 : WEXITSTATUS(st);
    return -1;
}

bool XServer::start(int width, int height) {
    // A server that is already running is kept, and the requested size is then ignored.
    if (pid > 0) return true;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dieWithParent();
        // Xvfb writes the display number it chose to this descriptor.
        fcntl(fds[1], F_SETFD, 0);
        redirect(1, "/dev/null", O_WRONLY);
        redirect(2, "/dev/null", O_WRONLY);
        std::string fd = std::to_string(fds[1]);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<std::string> argv = {"Xvfb", "-displayfd", fd, "-screen", "0", screen,
                                         "-nolisten", "tcp", "-noreset"};
        std::vector<char*> a = cArgs(argv);
        execvp(a[0], a.data());
        _exit(127);
    }
    // Closing the parent's copy lets read return 0 if Xvfb exits without writing.
    close(fds[1]);
    std::string num;
    Clock::time_point t0 = Clock::now();
    // Polls in 200 ms slices for up to 30 s, one byte at a time until a newline: the bytes "99\n"
    // give display 99.
    while (secondsSince(t0) < 30) {
        pollfd p{fds[0], POLLIN, 0};
        int r = poll(&p, 1, 200);
        if (r < 0 && errno == EINTR) continue;
        if (r > 0) {
            char c;
            ssize_t n = read(fds[0], &c, 1);
            if (n <= 0) break;  // server gone
            if (c == '\n') break;
            num += c;
        }
    }
    close(fds[0]);
    // stop() kills the server and resets pid and display, so a later start() forks again.
    if (num.empty()) {
        stop();
        return false;
    }
    display = std::atoi(num.c_str());
    return true;
}

void XServer::stop() {
    if (pid > 0) {
        // SIGTERM first, then checks every 20 ms; after 10 s SIGKILL and a blocking wait.
        kill(pid, SIGTERM);
        int st;
        Clock::time_point t0 = Clock::now();
        while (waitpid(pid, &st, WNOHANG) == 0) {
            if (secondsSince(t0) > 10) {
                kill(pid, SIGKILL);
                waitpid(pid, &st, 0);
                break;
            }
            sleepSeconds(0.02);
        }
    }
    pid = -1;
    display = -1;
}

GameProcess::GameProcess(const TempGameFolder& folder, std::string binary_)
    : dataDir(folder.root), binary(std::move(binary_)) {
    // On failure logDir stays empty, and start() then returns false.
    char tmpl[] = "/tmp/lumenfold-e2e-XXXXXX";
    if (mkdtemp(tmpl)) logDir = tmpl;
}

GameProcess::~GameProcess() {
    // A child that has been reaped is not killed, since its pid may already belong to another
    // process.
    if (pid > 0 && !reaped) {
        kill(pid, SIGKILL);
        int st;
        waitpid(pid, &st, 0);
    }
    x.stop();
    if (!logDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(logDir, ec);
    }
}

bool GameProcess::start(const std::vector<std::string>& extraEnv) {
    // The server gets its default size of 1024 x 768.
    if (logDir.empty() || !x.start()) return false;
    std::string outPath = logDir + "/stdout", errPath = logDir + "/stderr";
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dieWithParent();
        setenv("DISPLAY", x.name().c_str(), 1);
        setenv("LUMENFOLD_DATA", dataDir.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Applied after the three setenv calls, so an entry can override them. putenv keeps
        // pointers into extraEnv's strings; exec follows in this same child.
        for (const std::string& e : extraEnv) putenv(const_cast<char*>(e.c_str()));
        redirect(1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        redirect(2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        // Start somewhere unrelated: the game must find its folder itself.
        if (chdir("/") != 0) _exit(126);
        std::vector<std::string> argv = {binary};
        std::vector<char*> a = cArgs(argv);
        // execv, not execvp: binary is used as a path, not searched for in PATH.
        execv(a[0], a.data());
        _exit(127);
    }
    // Resets the record of any earlier run, so running() and waitExit() follow this child.
    reaped = false;
    status = kNotStarted;
    return true;
}

bool GameProcess::waitForWindow(double timeoutSeconds) {
    bool found = waitFor(
        [&] {
            // A dead game ends the wait with window still empty, which the check below turns into
            // false.
            if (!running()) return true;
            std::string ids;
            // xdotool search exits non-zero while no window matches, so the wait keeps polling.
            if (runCommand({"xdotool", "search", "--name", "^Lumenfold$"}, x.name(), &ids) != 0)
                return false;
            std::istringstream in(ids);
            return (bool)(in >> window);
        },
        timeoutSeconds);
    if (!found || window.empty()) return false;
    std::string shell;
    // The --shell output is KEY=value lines; only X, Y, WIDTH and HEIGHT are taken, and geometry
    // keeps its old values if the command fails.
    runCommand({"xdotool", "getwindowgeometry", "--shell", window}, x.name(), &shell);
    std::istringstream in(shell);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string k = line.substr(0, eq);
        int v = std::atoi(line.c_str() + eq + 1);
        if (k == "X") geometry.x = v;
        else if (k == "Y") geometry.y = v;
        else if (k == "WIDTH") geometry.width = v;
        else if (k == "HEIGHT") geometry.height = v;
    }
    return true;
}

std::string GameProcess::windowCaption() const {
    std::string name;
    if (window.empty()) return name;
    runCommand({"xdotool", "getwindowname", window}, x.name(), &name);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

void GameProcess::pointerOverWindow() {
    // The window's centre: a window at 100,50 sized 640 x 480 gives (420, 290).
    int cx = geometry.x + geometry.width / 2, cy = geometry.y + geometry.height / 2;
    runCommand({"xdotool", "mousemove", std::to_string(cx), std::to_string(cy)}, x.name());
}

void GameProcess::key(const std::string& keysym) {
    // Every key call moves the pointer to the window first, so the events are sent with the
    // pointer over it.
    pointerOverWindow();
    runCommand({"xdotool", "key", "--delay", "60", keysym}, x.name());
}

void GameProcess::keyDown(const std::string& keysym) {
    pointerOverWindow();
    runCommand({"xdotool", "keydown", keysym}, x.name());
}

void GameProcess::keyUp(const std::string& keysym) {
    pointerOverWindow();
    runCommand({"xdotool", "keyup", keysym}, x.name());
}

void GameProcess::type(const std::string& text) {
    pointerOverWindow();
    runCommand({"xdotool", "type", "--delay", "60", text}, x.name());
}

Screenshot GameProcess::screenshot() const {
    std::string data;
    // import captures the whole root window as an 8-bit PPM on standard output; a failed capture
    // gives an empty Screenshot.
    if (runCommand({"import", "-window", "root", "-depth", "8", "ppm:-"}, x.name(), &data) != 0)
        return Screenshot();
    return parsePpm(data);
}

ScreenColour GameProcess::windowPixel(int px, int py) const {
    // Offsets by the geometry from waitForWindow, and takes a full new screenshot on each call.
    return screenshot().at(geometry.x + px, geometry.y + py);
}

bool GameProcess::waitFor(const std::function<bool()>& cond, double timeoutSeconds,
                          double pollSeconds) {
    Clock::time_point t0 = Clock::now();
    for (;;) {
        // cond is checked before the clock, so it runs at least once even with a zero timeout.
        if (cond()) return true;
        if (secondsSince(t0) > timeoutSeconds) return false;
        sleepSeconds(pollSeconds);
    }
}

bool GameProcess::running() {
    if (pid <= 0) return false;
    if (reaped) return false;
    int st = 0;
    pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == 0) return true;
    // Any non-zero result marks the child reaped, so it is never waited for or signalled again;
    // the status is only set when this pid was returned, e.g. exit 3 gives 3 and SIGSEGV gives
    // -11.
    reaped = true;
    if (r == pid) status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? -WTERMSIG(st) : kNotStarted;
    return false;
}

void GameProcess::terminate() {
    // A child that running() has already reaped is not signalled.
    if (running()) kill(pid, SIGTERM);
}

int GameProcess::waitExit(double timeoutSeconds) {
    if (pid <= 0) return kNotStarted;
    // Polls every 20 ms; on timeout the game is killed, reaped and reported as kTimedOut.
    if (waitFor([&] { return !running(); }, timeoutSeconds, 0.02)) return status;
    kill(pid, SIGKILL);
    int st;
    waitpid(pid, &st, 0);
    reaped = true;
    status = kTimedOut;
    return status;
}

// Reads the whole log file again on each call.
std::string GameProcess::out() const { return readAll(logDir + "/stdout"); }
std::string GameProcess::err() const { return readAll(logDir + "/stderr"); }
