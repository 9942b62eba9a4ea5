/*
 * Runs the built lumenfold-level through the shell with popen, each argument in single quotes. It
 * reads whatever the redirection suffix leaves on the pipe into output.
 */
#include "support/leveltool.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

const std::string Tool = LUMENFOLD_BUILD_DIR "/lumenfold-level";

ToolRun run(const std::vector<std::string>& args, const char* stderrTo) {
    std::string cmd = "'" + Tool + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += stderrTo;
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args) { return run(args, " 2>&1"); }
ToolRun runToolStdout(const std::vector<std::string>& args) { return run(args, " 2>/dev/null"); }
// Order matters here: 2>&1 first points stderr at the pipe, then >/dev/null sends only stdout
// away.
ToolRun runToolStderr(const std::vector<std::string>& args) { return run(args, " 2>&1 >/dev/null"); }
