/*
 * Declares stringify, which turns an int into its decimal text.
 */
#pragma once

#include <string>

std::string stringify(int x);
