// Opening a file the game reads (settings, the save file, level files, music
// and sound): only a regular file is read. A FIFO would block the open or the
// first read for ever, a device could stream without end, and a folder is no
// file; each is refused at once like any other file that cannot be used.
#pragma once

#include <cstddef>
#include <string>

// Opens path (links followed) for reading without blocking on what it finds,
// and keeps it open only when it is a regular file. Returns the descriptor
// (blocking again, close-on-exec), or -1 with a short reason in why ("No such
// file or directory", "is a directory"; without the path or the verb, which
// the caller gives). errno is then the open's own
// error (ENOENT for a missing file), or EINVAL for something that is not a
// regular file.
int openRegularFile(const std::string& path, std::string& why);

// The whole content of the regular file at path, read as openRegularFile
// opens it. Reading stops past limit bytes (bytes then holds more than limit,
// for the caller to refuse). False with the reason in why, errno as above.
bool readRegularFile(const std::string& path, std::string& bytes, std::string& why,
                     size_t limit = (size_t)1 << 30);
