// Driving the real lumenfold binary end to end: its own Xvfb, real key events
// through xdotool, screenshots of the virtual screen, SIGTERM and the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

struct TempGameFolder;

// One pixel of a screenshot, 0..255 per channel.
struct ScreenColour {
    int r = 0, g = 0, b = 0;
};
// True when every channel differs by at most tol.
bool near(const ScreenColour& a, const ScreenColour& b, int tol = 8);

struct Screenshot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // rows from the top, 3 bytes per pixel
    bool ok() const { return width > 0 && height > 0; }
    // x, y from the top-left corner of the screen.
    ScreenColour at(int x, int y) const;
};

// Runs argv (searched in PATH) with DISPLAY=display (when not empty); returns the
// exit status, or -1 when it could not run. Standard output goes to *out when given.
int runCommand(const std::vector<std::string>& argv, const std::string& display,
               std::string* out = nullptr);

// An Xvfb server of its own, on a display number the server picks as free, so
// that tests running in parallel never share a screen.
struct XServer {
    pid_t pid = -1;
    int display = -1;

    bool start(int width = 1024, int height = 768);
    void stop();
    std::string name() const { return ":" + std::to_string(display); }
    ~XServer() { stop(); }
};

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The game running in a TempGameFolder (as LUMENFOLD_DATA) on its own display,
// with SDL_AUDIODRIVER=dummy. Standard output and error are kept in files.
class GameProcess {
public:
    // Exit statuses that are not the game's own.
    static constexpr int kTimedOut = -1000;  // still running after the timeout (then killed)
    static constexpr int kNotStarted = -1001;
    // A death by signal s is reported as -s.

    explicit GameProcess(const TempGameFolder& folder,
                         std::string binary = LUMENFOLD_BUILD_DIR "/lumenfold");
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts the X server and the game. extraEnv holds "NAME=value" entries.
    bool start(const std::vector<std::string>& extraEnv = {});
    // Waits until a window captioned "Lumenfold" exists; false on timeout or if
    // the game ended first. Fills window and geometry.
    bool waitForWindow(double timeoutSeconds = 60);
    std::string windowCaption() const;

    // Key events through XTEST with the pointer over the window. keysyms are X
    // names: "Escape", "space", "Return", "Up", "a".
    void key(const std::string& keysym);
    void keyDown(const std::string& keysym);
    void keyUp(const std::string& keysym);
    void type(const std::string& text);

    Screenshot screenshot() const;
    // A pixel of the window, x, y from its top-left corner.
    ScreenColour windowPixel(int x, int y) const;
    // Polls cond every pollSeconds until it holds; false on timeout.
    static bool waitFor(const std::function<bool()>& cond, double timeoutSeconds = 60,
                        double pollSeconds = 0.1);

    bool running();
    void terminate();  // SIGTERM: the game sees it as a quit request
    // Waits for the game to end; its exit status, or kTimedOut / -signal.
    int waitExit(double timeoutSeconds = 60);

    std::string out() const;  // standard output so far
    std::string err() const;  // standard error so far

    XServer x;
    std::string window;  // X window id, after waitForWindow
    WindowGeometry geometry;

private:
    void pointerOverWindow();
    std::string dataDir;
    std::string binary;
    std::string logDir;
    pid_t pid = -1;
    bool reaped = false;
    int status = kNotStarted;
};
