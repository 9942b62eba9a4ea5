// A temporary working directory for tests of code that uses relative paths.
#pragma once

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include <boost/filesystem.hpp>

// The constructor records the current directory, creates a uniquely named directory under the
// system temp directory and changes into it, so relative paths in a test resolve inside it. The
// destructor changes back to the recorded directory before deleting, so the process never sits in
// a removed directory. It passes an error_code to remove_all so that a failed removal cannot throw
// out of the destructor.
struct TempWorkDir {
    boost::filesystem::path dir;
    boost::filesystem::path old;

    TempWorkDir() {
        old = boost::filesystem::current_path();
        dir = boost::filesystem::temp_directory_path() /
              boost::filesystem::unique_path("lumenfold-test-%%%%-%%%%-%%%%");
        boost::filesystem::create_directories(dir);
        boost::filesystem::current_path(dir);
    }
    ~TempWorkDir() {
        boost::filesystem::current_path(old);
        boost::system::error_code ec;
        boost::filesystem::remove_all(dir, ec);
    }
};

inline void makeDir(const std::string& p) { boost::filesystem::create_directories(p); }

inline void writeFile(const std::string& p, const std::string& bytes) {
    // The temporary stream truncates any existing file, and binary mode writes the bytes
    // untranslated. A file that cannot be opened is skipped without any error.
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    // A missing or unreadable file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& p) { return boost::filesystem::exists(p); }
