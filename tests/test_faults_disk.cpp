// Faults on disk while the game runs: a full disk and a kill in the middle of
// a save, files the user protected (read-only, owned by someone else, reached
// through links), a settings folder that is missing or read-only, a level file
// removed from the middle of a chapter, and a chapter folder renamed away under
// the title screen.
#include <algorithm>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "faultfs.h"
#include "level/readwrite.h"
#include "level/safefile.h"
#include "progress/filesys.h"
#include "progress/savegame.h"
#include "progress/title.h"
#include "render/screenshot.h"
#include "app/game.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "support/gamefolder.h"
#include "support/scripted.h"

namespace fs = boost::filesystem;

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A level big enough that writing it takes a while: `rooms` rooms of one shape.
LevelState bigLevel(int rooms, int shape, const std::string& text) {
    LevelState l = makeLevel(std::vector<int>(rooms, shape));
    l.text = text;
    return l;
}

// What one kind of save writes, in the working directory.
struct SaveKind {
    const char* name;
    std::string path;
    // Writes version v (0 or 1) of the file the game's own way.
    void (*write)(int v);
};

const std::string LEVEL_PATH = "custom/big/0.dat";

void writeLevelVersion(int v) {
    static const LevelState versions[2] = {bigLevel(3000, 0, "old"), bigLevel(3000, 4, "new")};
    (void)saveLevelFile(LEVEL_PATH, versions[v]);  // the test judges the file left on disk
}

void writeProgressVersion(int v) {
    savedata = SaveData();
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 17; ++l) savedata.completed[c][l] = v == 1 || (c + l) % 3 == 0;
    savesavedata();
}

const std::string PICTURE_PATH = "shots/out.png";

// A picture as lumenfold-level render writes it, big enough to take a while:
// version 0 black, version 1 a pattern.
Image picture(int v) {
    Image img;
    img.width = 512;
    img.height = 384;
    img.rgb.resize((size_t)img.width * img.height * 3);
    for (size_t i = 0; i < img.rgb.size(); ++i) img.rgb[i] = (uint8_t)(v * i * 7);
    return img;
}

void writePictureVersion(int v) {
    static const Image versions[2] = {picture(0), picture(1)};
    std::string error;
    if (!writePng(PICTURE_PATH, versions[v], &error)) fprintf(stderr, "%s\n", error.c_str());
}

const SaveKind KINDS[] = {
    {"level_file", LEVEL_PATH, writeLevelVersion},
    {"progress", "settings/savedata.bin", writeProgressVersion},
    {"picture", PICTURE_PATH, writePictureVersion},
};

void PrintTo(const SaveKind& k, std::ostream* os) { *os << k.name; }

// A game folder, the working directory, where one kind of file is saved.
class KindFolder {
protected:
    TempGameFolder folder;
    ScopedChdir inside{folder.root};
    KindFolder() {
        fs::create_directories("custom/big");
        fs::create_directories("shots");
    }
    virtual ~KindFolder() = default;
    virtual const SaveKind& kind() const = 0;
    // The bytes of both versions, each written once in a scratch copy. The
    // file is then removed: a save of progress keeps every flag already on
    // disk, so version 0 could not follow version 1.
    std::vector<std::string> versions() {
        std::vector<std::string> out;
        for (int v = 0; v < 2; ++v) {
            kind().write(v);
            out.push_back(readAll(kind().path));
        }
        fs::remove(kind().path);
        return out;
    }
    // Temporary files left beside the saved file.
    std::vector<std::string> strays() {
        std::vector<std::string> out;
        fs::path p(kind().path);
        for (fs::directory_iterator it(p.parent_path()), end; it != end; ++it)
            if (it->path().filename().string().find("tmp") != std::string::npos)
                out.push_back(it->path().filename().string());
        return out;
    }
};

class SaveFaults : public KindFolder, public ::testing::TestWithParam<SaveKind> {
protected:
    const SaveKind& kind() const override { return GetParam(); }
};

// The disk fills up in the middle of a save: the file size limit of a child
// process stands in for it (writes past it fail with EFBIG). The save reports
// the failure and the old file stays whole.
TEST_P(SaveFaults, FullDiskLeavesTheOldFileWhole) {
    const std::vector<std::string> v = versions();
    GetParam().write(0);
    ASSERT_EQ(readAll(GetParam().path), v[0]);
    fflush(stderr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{64, 64};  // far less than either file
        setrlimit(RLIMIT_FSIZE, &lim);
        GetParam().write(1);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readAll(GetParam().path), v[0]);
    EXPECT_EQ(strays(), std::vector<std::string>{});
}

// The game is killed at some moment of a save: the file is one whole version,
// never a mixture or a cut. A child saves the two versions in turn without
// end; it is stopped at hundreds of moments (a stopped process has left on
// disk exactly what a kill at that moment would leave) and at last killed.
TEST_P(SaveFaults, KillDuringASaveLeavesOneWholeVersion) {
    const std::vector<std::string> v = versions();
    GetParam().write(0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 1;; ++i) GetParam().write(i % 2);
    }
    auto whole = [&](const char* when, int round) {
        std::string now = readAll(GetParam().path);
        EXPECT_TRUE(now == v[0] || now == v[1]) << when << " " << round << ": " << now.size() << " bytes";
        return now == v[0] || now == v[1];
    };
    int status = 0;
    for (int round = 0; round < 400; ++round) {
        usleep(100 + (round * 337) % 3000);  // moments spread over many saves
        kill(child, SIGSTOP);
        waitpid(child, &status, WUNTRACED);
        bool ok = whole("stop", round);
        kill(child, SIGCONT);
        if (!ok) break;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    whole("kill", 0);
    // What is there loads.
    if (std::string(GetParam().name) == "level_file") {
        LevelState l;
        EXPECT_TRUE(loadLevelFile(GetParam().path, l));
    }
}

// Killed saves leave their temporary files; the next start removes them (the
// game sweeps its folders with removeStaleTemporaries), and nothing else: not
// the saved file, not a temporary file a live writer holds, not one made a
// moment ago, not a name of another pattern.
TEST_P(SaveFaults, StaleTemporariesOfKilledSavesAreRemoved) {
    GetParam().write(0);
    const std::string dir = fs::path(GetParam().path).parent_path().string();
    for (int round = 0; round < 60 && strays().size() < 2; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 1;; ++i) GetParam().write(i % 2);
        }
        usleep(30000 + (round * 7919) % 90000);  // past the first save's set-up
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    ASSERT_FALSE(strays().empty()) << "no kill landed in a save";
    const std::string saved = readAll(GetParam().path);
    // Old enough to be stale.
    const struct timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    for (const std::string& name : strays())
        ASSERT_EQ(utimensat(AT_FDCWD, (dir + "/" + name).c_str(), old, 0), 0) << name;
    const size_t killed = strays().size();

    // What must stay: a temporary file a writer still holds, a fresh one, and
    // names that only look alike.
    const std::string held = dir + "/held.dat.tmp-Held00", fresh = dir + "/fresh.dat.tmp-Fresh0";
    std::vector<std::string> others = {dir + "/notes.tmp-12345", dir + "/notes.tmp-1234567",
                                       dir + "/notes.tmp-12_456", dir + "/dir.tmp-Dir000"};
    for (const std::string& f : {held, fresh, others[0], others[1], others[2]}) std::ofstream(f) << "x";
    fs::create_directories(others[3]);
    for (const std::string& f : {held, others[0], others[1], others[2], others[3]})
        ASSERT_EQ(utimensat(AT_FDCWD, f.c_str(), old, 0), 0) << f;
    int holder = open(held.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    EXPECT_EQ(removeStaleTemporaries(dir), (int)killed);
    close(holder);
    std::vector<std::string> left = strays();
    std::sort(left.begin(), left.end());
    std::vector<std::string> want;
    for (const std::string& f : {held, fresh, others[0], others[1], others[2], others[3]})
        want.push_back(fs::path(f).filename().string());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(left, want);
    EXPECT_EQ(readAll(GetParam().path), saved);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFaults, ::testing::ValuesIn(KINDS),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name under the working directory, links included but not followed.
std::set<std::string> namesHere() {
    std::set<std::string> names;
    for (fs::recursive_directory_iterator it("."), end; it != end; ++it) names.insert(it->path().string());
    return names;
}

bool isLinkTo(const std::string& link, const std::string& target) {
    boost::system::error_code ec;
    return fs::is_symlink(fs::symlink_status(link)) && fs::read_symlink(link, ec).string() == target;
}

std::string absolute(const std::string& rel) { return fs::current_path().string() + "/" + rel; }

// Which of the two versions the file at path holds, in a few words.
std::string versionAt(const std::string& path, const std::vector<std::string>& v) {
    if (!fs::exists(path)) return "no file";
    std::string now = readAll(path);
    for (size_t i = 0; i < v.size(); ++i)
        if (now == v[i]) return "version " + std::to_string(i);
    return "something else, " + std::to_string(now.size()) + " bytes";
}

// A file the user protected, met by a save. The kind's file holds version 0
// when the case arranges what is round it; the save of version 1 then runs as
// an unprivileged user who owns the folders (faultfs.h), unless asRoot.
struct Protection {
    const char* name;
    bool asRoot;
    const char* creates;  // a name the save may add, or null
    void (*arrange)(const std::string& path);
    // Checks the files, given both versions and what the save said.
    void (*check)(const std::string& path, const std::vector<std::string>& v, const std::string& said);
};

const Protection PROTECTIONS[] = {
    {"read_only_file_is_refused", false, nullptr,
     [](const std::string& path) { chmod(path.c_str(), 0444); },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_NE(said.find(path), std::string::npos) << said;
         EXPECT_EQ(versionAt(path, v), "version 0");
         struct stat st;
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         EXPECT_EQ(st.st_mode & 07777, 0444u);
         EXPECT_EQ(st.st_uid, geteuid() == 0 ? faultfs::NOBODY : geteuid());
     }},
    {"owner_and_permissions_are_kept", true, nullptr,
     [](const std::string& path) { chmod(path.c_str(), 0640); },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_EQ(said, "");
         EXPECT_EQ(versionAt(path, v), "version 1");
         struct stat st;
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         EXPECT_EQ(st.st_mode & 07777, 0640u);
         EXPECT_EQ(st.st_uid, faultfs::NOBODY);
         EXPECT_EQ(st.st_gid, faultfs::NOGROUP);
     }},
    // The set-group-id and sticky bits too, not only the permission bits.
    {"special_mode_bits_are_kept", true, nullptr,
     [](const std::string& path) { chmod(path.c_str(), 03750); },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_EQ(said, "");
         EXPECT_EQ(versionAt(path, v), "version 1");
         struct stat st;
         ASSERT_EQ(stat(path.c_str(), &st), 0);
         EXPECT_EQ(st.st_mode & 07777, 03750u);
     }},
    {"chain_of_links_is_followed", false, nullptr,
     [](const std::string& path) {
         fs::rename(path, "elsewhere/real");
         fs::create_symlink("../elsewhere/real", "far/link");
         fs::create_symlink(absolute("far/link"), path);
     },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_EQ(said, "");
         EXPECT_TRUE(isLinkTo(path, absolute("far/link")));
         EXPECT_TRUE(isLinkTo("far/link", "../elsewhere/real"));
         EXPECT_EQ(versionAt("elsewhere/real", v), "version 1");
     }},
    {"link_to_no_file_yet_makes_it", false, "./elsewhere/new",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_symlink(absolute("elsewhere/new"), path);
     },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_EQ(said, "");
         EXPECT_TRUE(isLinkTo(path, absolute("elsewhere/new")));
         EXPECT_EQ(versionAt("elsewhere/new", v), "version 1");
     }},
    // The new file is made beside the one it replaces, not beside the link.
    {"link_out_of_a_read_only_folder", false, nullptr,
     [](const std::string& path) {
         fs::rename(path, "elsewhere/real");
         fs::create_symlink(absolute("elsewhere/real"), path);
         chmod(fs::path(path).parent_path().c_str(), 0555);
     },
     [](const std::string& path, const std::vector<std::string>& v, const std::string& said) {
         EXPECT_EQ(said, "");
         EXPECT_TRUE(isLinkTo(path, absolute("elsewhere/real")));
         EXPECT_EQ(versionAt("elsewhere/real", v), "version 1");
     }},
    {"loop_of_links_is_refused", false, nullptr,
     [](const std::string& path) {
         fs::remove(path);
         fs::create_symlink(absolute("far/back"), path);
         fs::create_symlink(absolute(path), "far/back");
     },
     [](const std::string& path, const std::vector<std::string>&, const std::string& said) {
         EXPECT_NE(said.find(path), std::string::npos) << said;
         EXPECT_TRUE(isLinkTo(path, absolute("far/back")));
         EXPECT_TRUE(isLinkTo("far/back", absolute(path)));
     }},
};

void PrintTo(const Protection& p, std::ostream* os) { *os << p.name; }

class ProtectedFiles : public KindFolder,
                       public ::testing::TestWithParam<std::tuple<SaveKind, Protection>> {
protected:
    const SaveKind& kind() const override { return std::get<0>(GetParam()); }
};

// A save meets the protections a plain write would: a file the user may not
// write is refused with a message naming it, links are followed to the file
// they name, which is replaced whole in its own folder, and the replaced file
// keeps its owner and permissions. Nothing else appears or goes.
TEST_P(ProtectedFiles, SaveKeepsWhatTheUserSet) {
    const Protection& c = std::get<1>(GetParam());
    if (c.asRoot && geteuid() != 0) GTEST_SKIP() << "only the superuser can give files away";
    const std::string path = kind().path;
    const std::string dir = fs::path(path).parent_path().string();
    const std::vector<std::string> v = versions();
    kind().write(0);
    fs::create_directories("elsewhere");
    fs::create_directories("far");
    chmod(".", 0755);  // links name files by their full path
    for (const std::string& p : {path, dir, std::string("elsewhere"), std::string("far")}) faultfs::giveAway(p);
    c.arrange(path);
    std::set<std::string> before = namesHere();
    if (c.creates) before.insert(c.creates);

    fflush(stderr);
    testing::internal::CaptureStderr();
    {
        std::unique_ptr<faultfs::AsUnprivileged> as;
        if (!c.asRoot) as.reset(new faultfs::AsUnprivileged);
        kind().write(1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    chmod(dir.c_str(), 0755);

    c.check(path, v, said);
    EXPECT_EQ(namesHere(), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProtectedFiles,
                         ::testing::Combine(::testing::ValuesIn(KINDS), ::testing::ValuesIn(PROTECTIONS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// A page of text: finished by Space on its interlude.
LevelState textPage(const std::string& text) {
    LevelState l = makeLevel({0});
    l.text = text;
    l.params.goalRoom = 0;
    return l;
}

int lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// Progress cannot be written: finishing a level of a shipped chapter says so
// once and play goes on with the next level; the progress stays in memory.
struct SettingsCase {
    const char* name;
    void (*fault)();  // applied to the game folder (the working directory)
};

const SettingsCase SETTINGS_CASES[] = {
    {"missing", [] { fs::remove_all("settings"); }},
    {"a_file_in_its_place", [] {
         fs::remove_all("settings");
         std::ofstream("settings") << "not a folder";
     }},
    {"read_only", nullptr},  // made read-only around the finish
};

class SettingsFolder : public PlayTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFolder, ProgressNotSavedOneMessagePlayGoesOn) {
    for (int k = 0; k < 3; ++k) folder.writeLevel("1-first", k, textPage("page " + std::to_string(k)), false);
    curtitleselection2 = 0;
    ASSERT_TRUE(play.startChapter("1-first", 3, 0, false));
    if (GetParam().fault) GetParam().fault();
    std::string err;
    {
        std::unique_ptr<faultfs::ReadOnlyTree> readOnly;
        if (!GetParam().fault) readOnly.reset(new faultfs::ReadOnlyTree("settings"));
        testing::internal::CaptureStderr();
        play.continueInterlude();  // the page is finished: progress is saved
        err = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_NE(err.find("settings/savedata.bin"), std::string::npos) << err;
    EXPECT_TRUE(savedata.completed[0][0]);
    EXPECT_TRUE(savedata.canplay[0][1]);
    EXPECT_EQ(curlevel, 1);
    EXPECT_EQ(level.text, "page 1");
    EXPECT_EQ(gamestate, GS_INTERLUDE);
    EXPECT_FALSE(fs::exists("settings/savedata.bin"));
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsFolder, ::testing::ValuesIn(SETTINGS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A level file removed from the middle of a chapter while it is played:
// moving on to it returns to the title with a message naming it.
class ChapterChangesUnderThePlayer : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChapterChangesUnderThePlayer, MovingOnToARemovedLevelReturnsToTheTitle) {
    const bool custom = GetParam();
    for (int k = 0; k < 3; ++k) folder.writeLevel("middle", k, textPage("page " + std::to_string(k)), custom);
    ASSERT_TRUE(play.startChapter("middle", 3, 0, custom));
    const std::string removed = std::string(custom ? "custom" : "chapters") + "/middle/1.dat";
    fs::remove(removed);
    testing::internal::CaptureStderr();
    play.continueInterlude();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_TRUE(wantquit);
    EXPECT_NE(err.find(removed), std::string::npos) << err;
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_EQ(level.text, "page 0");  // the level in memory is untouched
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterChangesUnderThePlayer, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "custom" : "shipped"); });

// A chapter folder renamed away while its level list is on the title screen:
// selecting a level says which file is missing and stays on the list.
class ChapterRenamedUnderTheTitle : public PlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChapterRenamedUnderTheTitle, SelectingALevelStaysOnTheList) {
    const bool custom = GetParam();
    folder.writeLevel("away", 0, textPage("page 0"), custom);
    getEpisodeData();
    calccanplays();  // the first level of the first chapter is open
    const std::string root = custom ? "custom" : "chapters";
    gamestate = GS_TITLE;
    tso = custom ? 4 : 2;  // the level list
    curtitleselection2 = 0;
    curtitleselection3 = 0;
    titleLeave = false;
    fs::rename(root + "/away", root + "/elsewhere");
    testing::internal::CaptureStderr();
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_SPACE;
    event = e;
    titleKeyUp();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gamestate, GS_TITLE);
    EXPECT_EQ(tso, custom ? 4 : 2);
    EXPECT_FALSE(titleLeave);
    EXPECT_NE(err.find(root + "/away/0.dat"), std::string::npos) << err;
    EXPECT_EQ(lines(err), 1) << err;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterRenamedUnderTheTitle, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "custom" : "shipped"); });

}  // namespace
