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

struct LevelState;
struct LevelParams;

// One line naming a level's objective, e.g. "explore 5 rooms, orientation matters".
std::string objectiveSummary(const LevelParams& p);
// "12 rooms (9 reachable), 14 portal edges, 3 entities, objective: ..."
std::string levelSummary(const LevelState& l);
