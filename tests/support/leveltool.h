// Running the built level tool (lumenfold-level) from tests.
#pragma once

#include <string>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string output;  // standard output and error together
};

// Runs lumenfold-level with the arguments; stdout and stderr are collected.
ToolRun runTool(const std::vector<std::string>& args);
// The same with standard error left out of the output.
ToolRun runToolStdout(const std::vector<std::string>& args);
// The same with only standard error in the output.
ToolRun runToolStderr(const std::vector<std::string>& args);
