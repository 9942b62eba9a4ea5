/*
 * Checks whether a custom chapter name can stand as a single directory name.
 */
#include "editor/chaptername.h"

bool validChapterName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        unsigned char c = (unsigned char)ch;
        if (c < 32 || c == 127 || c == '/' || c == '\\') return false;
    }
    return true;
}
