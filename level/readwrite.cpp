#include "level/readwrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <ext/stdio_filebuf.h>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>

#include "level/levelfile.h"
#include "level/readfile.h"
#include "level/safefile.h"
#include "level/serialize.h"

LevelLoadInput* currentLevelInput = nullptr;

long long levelio::bytesLeft() {
    if (!currentLevelInput || !currentLevelInput->is) return std::numeric_limits<long long>::max();
    std::streamoff at = currentLevelInput->is->tellg();
    if (at < 0) return 0;
    return currentLevelInput->size - (long long)at;
}

void levelio::checkCount(const char* what, unsigned long long count, unsigned long long minTokens) {
    long long left = bytesLeft();
    if (left == std::numeric_limits<long long>::max()) return;
    // Every token takes at least one character and one separator, bar the last.
    unsigned long long fits = ((unsigned long long)left + 1) / (2 * minTokens);
    if (count > fits)
        throw LevelFormatFault(std::string(what) + " " + std::to_string(count) +
                               " is more than the file can hold");
}

void blankLevelFields(LevelState& l) {
    l.text = "custom level";

    PlayerPos& p = l.player;
    p.x = p.y = p.angle = 0;
    p.room = 0;
    p.parity = true;
    p.scale = 0.2f;

    LevelParams& q = l.params;
    q.explore = false;
    q.exploreCount = 0;
    q.exploreOrient = q.exploreScale = q.exploreBoth = false;
    q.visit = false;
    q.goalRoom = -1;
    q.goalOrient = -1;
    q.goalScale = 0;
    q.mirror = q.timer = false;
    q.objectiveArg = 0;
    q.music = 0;

    ColourScheme& c = l.colours;
    const float outline[4] = {1, 1, 1, 1}, unreachedOdd[4] = {0.5f, 0.5f, 0.6f, 1},
                unreachedEven[4] = {0.5f, 0.6f, 0.5f, 1}, visitedOdd[4] = {0.6f, 0.5f, 0.6f, 1},
                visitedEven[4] = {0.6f, 0.6f, 0.5f, 1}, background[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        c.outline[i] = outline[i];
        c.unreachedOdd[i] = unreachedOdd[i];
        c.unreachedEven[i] = unreachedEven[i];
        c.visitedOdd[i] = visitedOdd[i];
        c.visitedEven[i] = visitedEven[i];
        c.background[i] = background[i];
    }
    c.edgeTransparency = c.roomTransparency = c.entityTransparency = true;
    c.hideReflections = false;

    // Slots 1 to 79 keep what the previous level left in them; none of them can
    // be reached once room 0 has no portal, so the editor sees them as free.
    l.entityData.entities.resize(BLANK_ROOMS);
    l.entityData.entities[0].type = 0;
    l.rooms.resize(BLANK_ROOMS);
    l.rooms[0].shape = 0;
    for (bool& portal : l.rooms[0].edgePortal) portal = false;
    // a leftover door into a slot past 80, or into an edge room 0 no longer has
    dropDanglingDoors(l);
}

namespace {

[[noreturn]] void fail(const char* path, const std::string& fault) {
    throw LevelFileError(std::string(path) + ": " + fault);
}

// Moves the stored fields of from into to; the run-time fields of to stay.
void takeStoredFields(LevelState& to, LevelState& from) {
    to.text.swap(from.text);

    PlayerPos player = from.player;
    player.lastX = to.player.lastX;
    player.lastY = to.player.lastY;
    player.forward = to.player.forward;
    player.backward = to.player.backward;
    player.turnLeft = to.player.turnLeft;
    player.turnRight = to.player.turnRight;
    to.player = player;

    LevelParams params = from.params;
    params.exploreBoth = to.params.exploreBoth;
    to.params = params;

    to.colours = from.colours;
    to.rooms.swap(from.rooms);
    to.entityData.entities.swap(from.entityData.entities);
}

// The archive reads the signature's length and then allocates for it; make sure
// the file starts with the right length before handing it over.
void checkSignatureLength(const char* path, std::istream& is) {
    char head[32] = {};
    is.read(head, sizeof head - 1);
    std::streamsize got = is.gcount();
    is.clear();
    is.seekg(0);
    std::streamsize i = 0;
    while (i < got && isspace((unsigned char)head[i])) ++i;
    if (i == got) fail(path, "file ends early");
    std::streamsize start = i;
    while (i < got && isdigit((unsigned char)head[i])) ++i;
    if (std::string(head + start, head + i) != "22" || i == got || head[i] != ' ')
        fail(path, "not a level file (wrong signature)");
}

std::string archiveFault(const boost::archive::archive_exception& e, const std::istream& is) {
    using boost::archive::archive_exception;
    switch (e.code) {
    case archive_exception::input_stream_error:
        return is.eof() ? "file ends early" : "a value does not parse";
    case archive_exception::invalid_signature:
        return "not a level file (wrong signature)";
    case archive_exception::unsupported_version:
        return "archive library version is newer than this game reads";
    case archive_exception::unsupported_class_version:
        return "a record version is newer than this game reads";
    default:
        return std::string("archive error: ") + e.what();
    }
}

// Clears the load input however the load ends.
struct LoadInputScope {
    explicit LoadInputScope(LevelLoadInput* in) { currentLevelInput = in; }
    ~LoadInputScope() { currentLevelInput = nullptr; }
};

}  // namespace

void readlevel(const char* path, LevelState& l, LevelFileVersions& versions) {
    // Only a regular file is read: a FIFO left where a level should be would
    // otherwise hold the level start for ever.
    std::string why;
    int fd = openRegularFile(path, why);
    if (fd < 0) fail(path, "cannot open: " + why);
    __gnu_cxx::stdio_filebuf<char> file(fd, std::ios::in);  // closes fd
    std::istream is(&file);
    is.seekg(0, std::ios::end);
    long long size = (long long)is.tellg();
    is.seekg(0);
    if (size < 0 || !is) fail(path, "cannot read");
    checkSignatureLength(path, is);

    LevelLoadInput input;
    input.is = &is;
    input.size = size;
    LevelState loaded;
    try {
        LoadInputScope scope(&input);
        boost::archive::text_iarchive ar(is, 0);
        input.versions.library = (int)ar.get_library_version();
        ar >> loaded;
    } catch (const LevelFormatFault& e) {
        fail(path, e.what());
    } catch (const boost::archive::archive_exception& e) {
        fail(path, archiveFault(e, is));
    } catch (const std::bad_alloc&) {
        fail(path, "not enough memory to load");
    } catch (const std::exception& e) {
        fail(path, e.what());
    }

    dropDanglingDoors(loaded, true);
    std::string fault = levelFault(loaded);
    if (!fault.empty()) fail(path, fault);

    takeStoredFields(l, loaded);
    versions = input.versions;
}

void readlevel(const char* path, LevelState& l) {
    LevelFileVersions versions;
    readlevel(path, l, versions);
}

std::string levelText(const LevelState& l) {
    std::ostringstream out;
    {
        // the archive ends its text (a newline) as it closes
        boost::archive::text_oarchive ar(out, 0);
        ar << l;
    }
    return out.str();
}

void writelevel(const char* path, const LevelState& l) {
    // Never put a level on disk that the loader would refuse: the old file
    // stays, and the author hears why.
    std::string fault = levelFault(l);
    if (!fault.empty()) fail(path, "cannot save: " + fault);
    std::string bytes;
    try {
        bytes = levelText(l);
    } catch (const std::exception& e) {
        fail(path, std::string("cannot write: ") + e.what());
    }
    std::string why;
    if (!replaceFile(path, bytes, why)) fail(path, "cannot write: " + why);
}

bool loadLevelFile(const std::string& path, LevelState& l) {
    try {
        readlevel(path.c_str(), l);
        return true;
    } catch (const LevelFileError& e) {
        fprintf(stderr, "%s\n", e.what());
        return false;
    }
}

bool saveLevelFile(const std::string& path, const LevelState& l) {
    try {
        writelevel(path.c_str(), l);
        return true;
    } catch (const LevelFileError& e) {
        fprintf(stderr, "%s\n", e.what());
        return false;
    }
}
