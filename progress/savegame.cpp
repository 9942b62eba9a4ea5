#include "progress/savegame.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include "level/readfile.h"
#include "level/safefile.h"
#include "shell/notice.h"

SaveData savedata;
const int episodes_in_chapter[SAVE_CHAPTERS] = {9, 9, 17, 9, 7, 6, 9};

static const char* const SAVE_PATH = "settings/savedata.bin";
static const char* const SAVE_ASIDE = "settings/savedata.bin.damaged";

// A save file is a few hundred bytes; reading stops past this, and what lies
// beyond the flags makes the file damaged anyway.
static const size_t SAVE_READ_LIMIT = 4096;

// Set when the save file met at start-up could be neither used nor moved
// aside: writing progress would replace it, so this run's progress is only
// kept in memory.
static bool keepOldSave = false;

// Set by the start-up when there is no folder progress may be written to.
static std::string noSavingReason;

struct BadVersion {
    unsigned version;
};

// A flag byte that is neither 0 nor 1: the file is not ours or is broken.
struct BadFlag {
    int index;
    int value;
};

namespace boost {
namespace serialization {

// Only the completed flags are stored, one byte each, chapter by chapter;
// canplay is always recomputed from them.
template <class Archive>
void save(Archive& ar, const SaveData& s, const unsigned int) {
    for (int c = 0; c < SAVE_CHAPTERS; ++c)
        for (int l = 0; l < SAVE_LEVELS; ++l) ar& s.completed[c][l];
}

template <class Archive>
void load(Archive& ar, SaveData& s, const unsigned int version) {
    // The archive hands over whatever class version the file names.
    if (version != 0) throw BadVersion{version};
    for (int c = 0; c < SAVE_CHAPTERS; ++c)
        for (int l = 0; l < SAVE_LEVELS; ++l) {
            // Read as a byte: a bool holding anything but 0 or 1 is undefined.
            unsigned char b = 0;
            ar& b;
            if (b > 1) throw BadFlag{c * SAVE_LEVELS + l, b};
            s.completed[c][l] = b != 0;
        }
}

}  // namespace serialization
}  // namespace boost

BOOST_SERIALIZATION_SPLIT_FREE(SaveData)
BOOST_CLASS_VERSION(SaveData, 0)
BOOST_CLASS_TRACKING(SaveData, boost::serialization::track_never)

// Moves from to to, failing with EEXIST instead of replacing what is there.
static bool moveNoReplace(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: a new link fails when the name is taken.
    if (link(from, to) != 0) return false;
    unlink(from);
    return true;
}

// Moves a save file that cannot be used out of the way, under the first free
// name of savedata.bin.damaged, .damaged.1, .damaged.2, ...: the player may
// still want it back, and the next save must not write over it, nor over an
// earlier damaged copy. problem says what is wrong with it.
static void setAside(const std::string& problem) {
    int err = EEXIST;
    for (int n = 0; n < 1000 && err == EEXIST; ++n) {
        std::string aside = n == 0 ? SAVE_ASIDE : SAVE_ASIDE + ("." + std::to_string(n));
        if (moveNoReplace(SAVE_PATH, aside.c_str())) {
            postNotice(std::string(SAVE_PATH) + " " + problem + "; kept as " + aside +
                       ", starting with no progress");
            return;
        }
        err = errno;
    }
    keepOldSave = true;
    postNotice(std::string(SAVE_PATH) + " " + problem + " and cannot be moved aside (" + std::strerror(err) +
               "); starting with no progress, which this run will not save so that the file stays as it is");
}

// The folder of the save file, locked (flock, advisory) from reading the file
// on disk to writing the merged one, so that two copies of the game saving at
// once take turns. A lock that stays taken (a stuck process) is waited for a
// few seconds only: the game never hangs on it.
static const char* const SAVE_LOCK_FOLDER = "settings";

struct SaveLock {
    int fd = -1;
    bool held = false;
    std::string why;
    SaveLock() {
        fd = ::open(SAVE_LOCK_FOLDER, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            why = std::string("cannot open the folder to lock it: ") + std::strerror(errno);
            return;
        }
        for (int tries = 0; tries < 300; ++tries) {
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            usleep(10000);
        }
        why = std::string("cannot lock the folder: ") +
              (errno == EWOULDBLOCK ? "another process holds it" : std::strerror(errno));
    }
    ~SaveLock() {
        if (fd >= 0) ::close(fd);  // closing releases the lock
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
};

// What is at SAVE_PATH: nothing, the bytes of a file (up to just past the
// limit), or a file that cannot be read (the reason in why).
enum class SaveFile { None, Read, Unreadable };

static SaveFile readSaveFile(std::string& bytes, std::string& why) {
    if (readRegularFile(SAVE_PATH, bytes, why, SAVE_READ_LIMIT)) return SaveFile::Read;
    // No file, or no settings folder: a first start.
    if (errno == ENOENT || errno == ENOTDIR) return SaveFile::None;
    return SaveFile::Unreadable;
}

// Why bytes are not a save file, or "" when they are one; what they hold
// goes to completed.
static std::string parseSave(const std::string& bytes, SaveData& read) {
    std::istringstream in(bytes, std::ios::binary);
    try {
        // The archive reads the signature's length and allocates for it
        // before checking anything: refuse a wrong length first.
        unsigned long long length = 0;
        in.read(reinterpret_cast<char*>(&length), sizeof length);
        if (in.gcount() != (std::streamsize)sizeof length || length != 22)
            throw std::runtime_error("not a save file (wrong signature)");
        in.seekg(0);
        boost::archive::binary_iarchive ar(in);
        ar >> read;
        in.peek();
        if (!in.eof()) return "unexpected bytes after the progress flags";
    } catch (const BadVersion& v) {
        return "unknown version " + std::to_string(v.version);
    } catch (const BadFlag& b) {
        return "progress flag " + std::to_string(b.index) + " holds " + std::to_string(b.value);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The flags of the save file on disk into read.completed: false when there is
// no file, or when it cannot be used (it is then moved aside, or kept as it
// is when it cannot be moved). A file that cannot be read at all is only
// moved aside when unreadable is null; otherwise it is left as it is, the
// reason given there.
static bool readSaveFlags(SaveData& read, std::string* unreadable = nullptr) {
    std::string bytes, why;
    switch (readSaveFile(bytes, why)) {
    case SaveFile::None:
        return false;
    case SaveFile::Unreadable:
        if (unreadable) *unreadable = why;
        else setAside("cannot be read (" + why + ")");
        return false;
    case SaveFile::Read:
        why = parseSave(bytes, read);
        if (why.empty()) return true;
        setAside("is damaged (" + why + ")");
        return false;
    }
    return false;
}

void loadsavedata() {
    for (auto& row : savedata.completed)
        for (bool& f : row) f = false;
    keepOldSave = false;
    SaveData read;
    if (readSaveFlags(read)) std::memcpy(savedata.completed, read.completed, sizeof read.completed);
    calccanplays();
}

void keepProgressInMemory(const std::string& why) { noSavingReason = why; }

void savesavedata() {
    if (!noSavingReason.empty()) {
        std::fprintf(stderr, "progress not saved: %s\n", noSavingReason.c_str());
        calccanplays();
        return;
    }
    if (keepOldSave) {
        std::fprintf(stderr, "progress not saved: %s could not be used at start-up and is kept as it is\n",
                     SAVE_PATH);
        calccanplays();
        return;
    }
    // Another copy of the game may share the folder and have saved since this
    // one started: under the lock, its flags are read back and kept, so no
    // copy ever clears what another finished (flags only go from 0 to 1).
    SaveLock lock;
    // (A folder that cannot even be opened cannot be written either: the
    // write below says so.)
    if (!lock.held && lock.fd >= 0)
        std::fprintf(stderr, "%s: %s; saving without it\n", SAVE_LOCK_FOLDER, lock.why.c_str());
    SaveData onDisk;
    std::string unreadable;
    if (readSaveFlags(onDisk, &unreadable))
        for (int c = 0; c < SAVE_CHAPTERS; ++c)
            for (int l = 0; l < SAVE_LEVELS; ++l) savedata.completed[c][l] |= onDisk.completed[c][l];
    if (!unreadable.empty()) {
        // What another copy saved there cannot be kept: the file stays.
        postNotice(std::string("progress not saved: ") + SAVE_PATH + " cannot be read (" + unreadable + ")");
        calccanplays();
        return;
    }
    if (keepOldSave) {
        // What is there could be neither read nor moved aside: it stays.
        calccanplays();
        return;
    }
    std::ostringstream out(std::ios::binary);
    {
        boost::archive::binary_oarchive ar(out);
        const SaveData& s = savedata;
        ar << s;
    }
    std::string why;
    if (!replaceFile(SAVE_PATH, out.str(), why))
        postNotice(std::string("cannot write ") + SAVE_PATH + ": " + why);
    calccanplays();
}

void calccanplays() {
    const int* E = episodes_in_chapter;
    for (int c = 0; c < SAVE_CHAPTERS; ++c)
        for (int l = 0; l < SAVE_LEVELS; ++l) {
            const bool (&done)[SAVE_CHAPTERS][SAVE_LEVELS] = savedata.completed;
            bool can = done[c][l] || (l > 0 && done[c][l - 1]) ||
                       (l == 0 && c > 0 && done[c - 1][E[c - 1] - 1]) ||
                       (c == 4 && l == 3 && savedata.canplay[4][2]) ||
                       (c == 5 && l == 5 && savedata.canplay[5][4]);
            savedata.canplay[c][l] = can;
        }
    savedata.canplay[0][0] = true;
}
