#include "progress/savegame.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include "level/safefile.h"

SaveData savedata;
const int episodes_in_chapter[7] = {9, 9, 17, 9, 7, 6, 9};

static const char* const SAVE_PATH = "settings/savedata.bin";
static const char* const SAVE_ASIDE = "settings/savedata.bin.damaged";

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
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 17; ++l) ar& s.completed[c][l];
}

template <class Archive>
void load(Archive& ar, SaveData& s, const unsigned int version) {
    // The archive hands over whatever class version the file names.
    if (version != 0) throw BadVersion{version};
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 17; ++l) {
            // Read as a byte: a bool holding anything but 0 or 1 is undefined.
            unsigned char b = 0;
            ar& b;
            if (b > 1) throw BadFlag{c * 17 + l, b};
            s.completed[c][l] = b != 0;
        }
}

}  // namespace serialization
}  // namespace boost

BOOST_SERIALIZATION_SPLIT_FREE(SaveData)
BOOST_CLASS_VERSION(SaveData, 0)
BOOST_CLASS_TRACKING(SaveData, boost::serialization::track_never)

// Moves a save file that cannot be read out of the way, so that the next
// save does not overwrite what the player may still want to recover.
static void setAside(const std::string& why) {
    if (std::rename(SAVE_PATH, SAVE_ASIDE) == 0)
        std::fprintf(stderr, "%s is damaged (%s); kept as %s, starting with no progress\n",
                     SAVE_PATH, why.c_str(), SAVE_ASIDE);
    else
        std::fprintf(stderr, "%s is damaged (%s), starting with no progress\n", SAVE_PATH,
                     why.c_str());
}

void loadsavedata() {
    for (auto& row : savedata.completed)
        for (bool& f : row) f = false;

    std::ifstream in(SAVE_PATH, std::ios::binary);
    if (in) {
        std::string why;
        SaveData read;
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
            if (!in.eof()) why = "unexpected bytes after the progress flags";
        } catch (const BadVersion& v) {
            why = "unknown version " + std::to_string(v.version);
        } catch (const BadFlag& b) {
            why = "progress flag " + std::to_string(b.index) + " holds " + std::to_string(b.value);
        } catch (const std::exception& e) {
            why = e.what();
        }
        in.close();
        if (why.empty())
            std::memcpy(savedata.completed, read.completed, sizeof read.completed);
        else
            setAside(why);
    }
    calccanplays();
}

void savesavedata() {
    std::ostringstream out(std::ios::binary);
    {
        boost::archive::binary_oarchive ar(out);
        const SaveData& s = savedata;
        ar << s;
    }
    std::string why;
    if (!replaceFile(SAVE_PATH, out.str(), why))
        std::fprintf(stderr, "cannot write %s: %s\n", SAVE_PATH, why.c_str());
    calccanplays();
}

void calccanplays() {
    const int* E = episodes_in_chapter;
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 17; ++l) {
            const bool (&done)[7][17] = savedata.completed;
            bool can = done[c][l] || (l > 0 && done[c][l - 1]) ||
                       (l == 0 && c > 0 && done[c - 1][E[c - 1] - 1]) ||
                       (c == 4 && l == 3 && savedata.canplay[4][2]) ||
                       (c == 5 && l == 5 && savedata.canplay[5][4]);
            savedata.canplay[c][l] = can;
        }
    savedata.canplay[0][0] = true;
}
