// lumenfold-level: the level authors' command-line tool. Each subcommand lives in
// its own file and registers itself here.
#pragma once

#include <string>
#include <vector>

typedef int (*ToolCommand)(const std::vector<std::string>& args);

struct ToolCommandInfo {
    const char* name;
    const char* usage;
    ToolCommand run;
};

// Registers a subcommand; use through a static ToolCommandRegistrar.
void registerToolCommand(const ToolCommandInfo& info);

struct ToolCommandRegistrar {
    explicit ToolCommandRegistrar(const ToolCommandInfo& info) { registerToolCommand(info); }
};
