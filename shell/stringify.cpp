/*
 * Gives an int's decimal text through a string stream: -42 becomes "-42".
 */
#include "shell/stringify.h"

#include <sstream>

std::string stringify(int x) {
    std::ostringstream o;
    o << x;
    return o.str();
}
