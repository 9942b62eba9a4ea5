/*
 * Writes level files in a tokenised text archive format for tests. Tokens appends space-separated
 * integers, floats, booleans and length-prefixed strings, and levelFileText writes a LevelState
 * section by section, with class headers and optional fields chosen by the section numbers in
 * FileVersions. storedLevel gives a minimal level to start from, gluePortal links two rooms both
 * ways, and sameStoredFields compares two levels field by field, naming the first part that
 * differs. runLevelTool runs the lumenfold-level binary and returns its exit status, output and
 * error.
 */
#include "support/levelfixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fixtures {

std::string shortFloat(float f) {
    char buf[32];
    // %.8g prints short forms such as 0.2f as "0.2".
    snprintf(buf, sizeof buf, "%.8g", (double)f);
    return buf;
}

Tokens& Tokens::raw(const std::string& token) {
    // A space is added only between tokens, never before the first one.
    if (!text.empty()) text += ' ';
    text += token;
    return *this;
}

Tokens& Tokens::i(long long v) { return raw(std::to_string(v)); }
Tokens& Tokens::f(float v) { return raw(shortFloat(v)); }
Tokens& Tokens::b(bool v) { return raw(v ? "1" : "0"); }
// The length in bytes comes first: "ab" is written as "2 ab".
Tokens& Tokens::str(const std::string& s) { return raw(std::to_string(s.size()) + " " + s); }

namespace {

// Two integers, 0 and then version.
void header(Tokens& t, int version) { t.i(0).i(version); }

void room(Tokens& t, const Room& r, int version) {
    t.i(r.shape);
    // Versions below 2 write only 8 edges per room; later ones write MAX_EDGES.
    int edges = version >= 2 ? MAX_EDGES : 8;
    for (int j = 0; j < edges; ++j)
        t.b(r.edgePortal[j]).b(r.edgeEven[j]).i(r.edgeRoom[j]).i(r.edgeEdge[j]).b(r.edgeOpaque[j]);
}

void entity(Tokens& t, const Entity& e) {
    t.i(e.type).f(e.speed).f(e.x).f(e.y).f(e.x2).f(e.y2).f(e.angle).f(e.spare);
}

}  // namespace

std::string levelFileText(const LevelState& l, const FileVersions& v) {
    Tokens t;
    // Every file starts with the archive string and v.library.
    t.str("serialization::archive").i(v.library);
    header(t, v.levelState);
    t.str(l.text);

    const PlayerPos& p = l.player;
    header(t, 0);
    t.f(p.x).f(p.y).f(p.angle).i(p.room).b(p.parity).f(p.scale);

    const LevelParams& q = l.params;
    header(t, v.levelParams);
    t.b(q.explore).i(q.exploreCount).b(q.exploreOrient).b(q.exploreScale).b(q.visit);
    t.i(q.goalRoom).i(q.goalScale).i(q.goalOrient).b(q.mirror).b(q.timer).i(q.objectiveArg);
    // Version 1 alone has an extra boolean from v.droppedBool before music; version 0 has no music
    // field at all.
    if (v.levelParams == 1) t.b(v.droppedBool);
    if (v.levelParams >= 1) t.i(q.music);

    const ColourScheme& c = l.colours;
    header(t, 0);
    for (int i = 0; i < 4; ++i)
        t.f(c.outline[i]).f(c.unreachedOdd[i]).f(c.unreachedEven[i]).f(c.visitedOdd[i])
            .f(c.visitedEven[i]).f(c.background[i]);
    t.b(c.edgeTransparency).b(c.roomTransparency).b(c.entityTransparency).b(c.hideReflections);

    std::vector<Room> rooms = l.rooms;
    // With levelState version 0 there is no count: exactly 80 rooms are written, the copy being
    // padded with default rooms or cut down to 80. Later versions write a header, the count and
    // the room version.
    if (v.levelState == 0) {
        rooms.resize(80);
    } else {
        header(t, 0);  // the vector's own class header
        t.i((long long)rooms.size()).i(v.room);
    }
    for (size_t r = 0; r < rooms.size(); ++r) {
        // The room header precedes the first room only; with no rooms it is not written.
        if (r == 0) header(t, v.room);
        room(t, rooms[r], v.room);
    }

    std::vector<Entity> entities = l.entityData.entities;
    header(t, v.entityData);
    // As with rooms, version 0 means exactly 80 entities and no count.
    if (v.entityData == 0) {
        entities.resize(80);
    } else {
        header(t, 0);
        // The count, followed by an item version of 0.
        t.i((long long)entities.size()).i(0);
    }
    for (size_t i = 0; i < entities.size(); ++i) {
        if (i == 0) header(t, 0);
        entity(t, entities[i]);
    }
    return t.file();
}

LevelState storedLevel(int rooms) {
    LevelState l;
    l.text = "custom level";
    l.player.parity = true;
    l.player.scale = 0.2f;
    // Both start at -1 while the other fields keep their defaults.
    l.params.goalRoom = -1;
    l.params.goalOrient = -1;
    const float colours[6][4] = {{1, 1, 1, 1},       {0.5f, 0.5f, 0.6f, 1}, {0.5f, 0.6f, 0.5f, 1},
                                 {0.6f, 0.5f, 0.6f, 1}, {0.6f, 0.6f, 0.5f, 1}, {0, 0, 0, 1}};
    float* dest[6] = {l.colours.outline,    l.colours.unreachedOdd, l.colours.unreachedEven,
                      l.colours.visitedOdd, l.colours.visitedEven,  l.colours.background};
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 4; ++i) dest[k][i] = colours[k][i];
    // hideReflections is left at its default.
    l.colours.edgeTransparency = l.colours.roomTransparency = l.colours.entityTransparency = true;
    l.rooms.resize(rooms);
    // One entity per room.
    l.entityData.entities.resize(rooms);
    return l;
}

// Edge j of room r and edge k of room s are made to name each other, with the same even and opaque
// flags; no index is checked.
void gluePortal(LevelState& l, int r, int j, int s, int k, bool even, bool opaque) {
    Room& a = l.rooms[r];
    a.edgePortal[j] = true;
    a.edgeEven[j] = even;
    a.edgeRoom[j] = s;
    a.edgeEdge[j] = k;
    a.edgeOpaque[j] = opaque;
    Room& b = l.rooms[s];
    b.edgePortal[k] = true;
    b.edgeEven[k] = even;
    b.edgeRoom[k] = r;
    b.edgeEdge[k] = j;
    b.edgeOpaque[k] = opaque;
}

bool sameStoredFields(const LevelState& a, const LevelState& b, std::string* why) {
    std::string diff;
    auto check = [&](bool same, const std::string& what) {
        // Only the first difference is kept, so why names the earliest differing part.
        if (!same && diff.empty()) diff = what;
    };
    check(a.text == b.text, "text");
    const PlayerPos &p = a.player, &q = b.player;
    check(p.x == q.x && p.y == q.y && p.angle == q.angle && p.room == q.room &&
              p.parity == q.parity && p.scale == q.scale,
          "player");
    const LevelParams &m = a.params, &n = b.params;
    check(m.explore == n.explore && m.exploreCount == n.exploreCount &&
              m.exploreOrient == n.exploreOrient && m.exploreScale == n.exploreScale &&
              m.visit == n.visit && m.goalRoom == n.goalRoom && m.goalOrient == n.goalOrient &&
              m.goalScale == n.goalScale && m.mirror == n.mirror && m.timer == n.timer &&
              m.objectiveArg == n.objectiveArg && m.music == n.music,
          "params");
    const ColourScheme &c = a.colours, &d = b.colours;
    for (int i = 0; i < 4; ++i)
        check(c.outline[i] == d.outline[i] && c.unreachedOdd[i] == d.unreachedOdd[i] &&
                  c.unreachedEven[i] == d.unreachedEven[i] && c.visitedOdd[i] == d.visitedOdd[i] &&
                  c.visitedEven[i] == d.visitedEven[i] && c.background[i] == d.background[i],
              "colour component " + std::to_string(i));
    check(c.edgeTransparency == d.edgeTransparency && c.roomTransparency == d.roomTransparency &&
              c.entityTransparency == d.entityTransparency && c.hideReflections == d.hideReflections,
          "colour switches");
    check(a.rooms.size() == b.rooms.size(), "room count");
    // Rooms present in both are still compared when the counts differ.
    for (size_t r = 0; r < a.rooms.size() && r < b.rooms.size(); ++r) {
        const Room &x = a.rooms[r], &y = b.rooms[r];
        bool same = x.shape == y.shape;
        // All MAX_EDGES edges are compared, including those a file below room version 2 does not
        // hold.
        for (int j = 0; j < MAX_EDGES; ++j)
            same = same && x.edgePortal[j] == y.edgePortal[j] && x.edgeEven[j] == y.edgeEven[j] &&
                   x.edgeRoom[j] == y.edgeRoom[j] && x.edgeEdge[j] == y.edgeEdge[j] &&
                   x.edgeOpaque[j] == y.edgeOpaque[j];
        check(same, "room " + std::to_string(r));
    }
    const std::vector<Entity>&e = a.entityData.entities, &f = b.entityData.entities;
    check(e.size() == f.size(), "entity count");
    for (size_t i = 0; i < e.size() && i < f.size(); ++i)
        check(e[i].type == f[i].type && e[i].speed == f[i].speed && e[i].x == f[i].x &&
                  e[i].y == f[i].y && e[i].x2 == f[i].x2 && e[i].y2 == f[i].y2 &&
                  e[i].angle == f[i].angle && e[i].spare == f[i].spare,
              "entity " + std::to_string(i));
    // why is set to an empty string when the levels match.
    if (why) *why = diff;
    return diff.empty();
}

std::vector<std::string> splitTokens(const std::string& fileText) {
    std::string body = fileText;
    // One trailing newline is dropped; repeated spaces give empty tokens, and empty text gives a
    // single empty token.
    if (!body.empty() && body.back() == '\n') body.pop_back();
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t sp = body.find(' ', start);
        out.push_back(body.substr(start, sp == std::string::npos ? std::string::npos : sp - start));
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    return out;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush result reveals a failed open or write, and it is reported by throwing.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

ToolRun runLevelTool(const std::vector<std::string>& args) {
    ToolRun run;
    char outName[] = "/tmp/lumenfold-tool-out-XXXXXX";
    char errName[] = "/tmp/lumenfold-tool-err-XXXXXX";
    // mkstemp creates each file open; the child writes to them through the inherited descriptors.
    int outFd = mkstemp(outName), errFd = mkstemp(errName);
    // On failure the default ToolRun is returned without running the tool.
    if (outFd < 0 || errFd < 0) return run;
    std::string tool = std::string(LUMENFOLD_BUILD_DIR) + "/lumenfold-level";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(tool.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Flushed before fork, so anything the test printed is written before the tool starts.
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outFd, 1);
        dup2(errFd, 2);
        execv(tool.c_str(), argv.data());
        // 127 marks an exec failure.
        _exit(127);
    }
    close(outFd);
    close(errFd);
    int status = 0;
    // run.status keeps its default unless the tool exited normally.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    // Read after the tool has exited; both temporary files are then deleted.
    run.out = readWholeFile(outName);
    run.err = readWholeFile(errName);
    unlink(outName);
    unlink(errName);
    return run;
}

}  // namespace fixtures
