// Replacing a file whole: every file the game and its tools write (level
// files, the save file, pictures) goes through here.
#pragma once

#include <string>

// Makes path hold bytes, so that at any moment (a crash, a full disk) the file
// is either its old self or the whole new content, never a cut.
//
// A symbolic link is followed, through a chain of links, to the file it
// names, and that file is replaced: the link stays a link. A file the process
// may not write is refused, as a plain write would be. The new content is
// written to a uniquely named temporary file in the folder of the file it
// replaces, flushed to disk, given the old file's permission bits (and owner,
// when allowed), renamed over it, and the folder is flushed too.
//
// Returns false with a one-line reason in why (without the path, which the
// caller names) when anything fails; the old file is then as it was and no
// temporary file is left behind.
[[nodiscard]] bool replaceFile(const std::string& path, const std::string& bytes, std::string& why);

// True when name is that of a temporary file replaceFile makes: the name of
// the file it replaces, ".tmp-" and six letters or digits.
bool isReplaceTemporaryName(const std::string& name);

// A process killed in the middle of replaceFile leaves its temporary file
// behind. Removes those in folder (not below it): regular files with such a
// name that no writer holds (replaceFile keeps its temporary file locked) and
// that were not changed in the last few seconds. Nothing else is touched.
// Returns how many were removed.
int removeStaleTemporaries(const std::string& folder);
