// Rules for the names of custom chapters, which become directory names under custom/.
#pragma once

#include <string>

// True when name can be used as one directory name: not empty, not "." or "..",
// and free of "/", "\\" and control characters (codes below 32 and 127).
bool validChapterName(const std::string& name);
