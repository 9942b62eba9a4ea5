/*
 * Dispatches the level tool's subcommands: main matches the first argument against each registered
 * command name and hands the arguments after it to that command's run, whose result becomes the
 * exit status.
 */
#include <cstdio>
#include <cstring>

#include "tools/level/tool.h"

// Built on first call, so registerToolCommand finds the list constructed whatever the order of
// static initialisation.
static std::vector<ToolCommandInfo>& commands() {
    static std::vector<ToolCommandInfo> list;
    return list;
}

void registerToolCommand(const ToolCommandInfo& info) { commands().push_back(info); }

// Exit status 2 both when no command is given and when the name matches none.
static int usage() {
    fprintf(stderr, "usage: lumenfold-level COMMAND ...\n");
    for (const ToolCommandInfo& c : commands()) fprintf(stderr, "  lumenfold-level %s\n", c.usage);
    return 2;
}

int main(int argc, char* argv[]) {
    if (argc < 2) return usage();
    for (const ToolCommandInfo& c : commands()) {
        if (strcmp(argv[1], c.name) == 0) {
            std::vector<std::string> args(argv + 2, argv + argc);
            return c.run(args);
        }
    }
    fprintf(stderr, "lumenfold-level: unknown command \"%s\"\n", argv[1]);
    return usage();
}
