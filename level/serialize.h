// How the level records go into and come out of a Boost text archive.
//
// One free serialize function per record serves both directions; older class
// versions are read by branching on the version found in the file. Writing
// always takes the newest branch.
//
// While readlevel loads a file it installs a LevelLoadInput: the loaders then
// read the prelude text and the two vectors themselves (the same tokens Boost
// would read) so that a length or count claimed by the file is checked against
// the bytes left in it before anything is allocated for it.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <boost/serialization/version.hpp>

#include "level/levelfile.h"
#include "level/levelstructs.h"

// A fault found while loading the contents of a level file (one line, no path).
struct LevelFormatFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LevelLoadInput {
    std::istream* is = nullptr;
    long long size = 0;  // bytes in the whole file
    LevelFileVersions versions;
};

// Set by readlevel for the duration of one load; null otherwise.
extern LevelLoadInput* currentLevelInput;

namespace levelio {

// Fewest tokens one element can take in a file (a room stored with 8 edges,
// an entity).
constexpr unsigned long long MIN_ROOM_TOKENS = 1 + 8 * 5;
constexpr unsigned long long MIN_ENTITY_TOKENS = 8;

// Bytes not yet read from the file being loaded.
long long bytesLeft();
// Throws LevelFormatFault when count elements of minTokens tokens each (every
// token at least one character and one separator) cannot fit in what is left.
void checkCount(const char* what, unsigned long long count, unsigned long long minTokens);

// Loads a std::vector through the same tokens as Boost's own vector support:
// class header (read by the archive), count, element version, elements.
template <class T>
struct VectorIn {
    std::vector<T>* v;
};

template <class Archive>
void loadText(Archive& ar, std::string& s) {
    std::size_t size = 0;
    ar >> size;
    std::istream& is = *currentLevelInput->is;
    is.get();  // the separating space
    if ((unsigned long long)size > (unsigned long long)bytesLeft())
        throw LevelFormatFault("prelude text length " + std::to_string(size) +
                               " is more than the file holds");
    std::string text(size, '\0');
    if (size > 0) {
        is.read(&text[0], (std::streamsize)size);
        if ((std::size_t)is.gcount() != size) throw LevelFormatFault("file ends early");
    }
    s.swap(text);
}

inline void noteVersion(int LevelFileVersions::*field, unsigned int version) {
    if (currentLevelInput) currentLevelInput->versions.*field = (int)version;
}

// The archive library does not refuse a class version newer than the one this
// build declares; reading such a record with an older layout would misread it.
template <class Archive, class T>
void checkVersion(const char* record, unsigned int version) {
    if (Archive::is_loading::value && version > boost::serialization::version<T>::value)
        throw LevelFormatFault(std::string(record) + " version " + std::to_string(version) +
                               " is newer than this game reads");
}

}  // namespace levelio

BOOST_CLASS_VERSION(LevelState, 1)
BOOST_CLASS_VERSION(PlayerPos, 0)
BOOST_CLASS_VERSION(LevelParams, 2)
BOOST_CLASS_VERSION(ColourScheme, 0)
BOOST_CLASS_VERSION(Room, 2)
BOOST_CLASS_VERSION(EntityData, 1)
BOOST_CLASS_VERSION(Entity, 0)

namespace boost {
namespace serialization {

template <class Archive, class T>
void serialize(Archive& ar, levelio::VectorIn<T>& in, const unsigned int version) {
    levelio::checkVersion<Archive, levelio::VectorIn<T>>("vector", version);
    collection_size_type count;
    ar >> count;
    item_version_type itemVersion(0);
    if (library_version_type(3) < ar.get_library_version()) ar >> itemVersion;
    levelio::checkCount(std::is_same<T, Room>::value ? "room count" : "entity count", count,
                        std::is_same<T, Room>::value ? levelio::MIN_ROOM_TOKENS
                                                     : levelio::MIN_ENTITY_TOKENS);
    in.v->clear();
    for (std::size_t i = 0; i < count; ++i) {
        T item;
        ar >> item;
        in.v->push_back(item);
    }
}

template <class Archive>
void serialize(Archive& ar, PlayerPos& p, const unsigned int version) {
    levelio::checkVersion<Archive, PlayerPos>("PlayerPos", version);
    ar & p.x & p.y & p.angle & p.room & p.parity & p.scale;
}

template <class Archive>
void serialize(Archive& ar, LevelParams& p, const unsigned int version) {
    levelio::checkVersion<Archive, LevelParams>("LevelParams", version);
    levelio::noteVersion(&LevelFileVersions::levelParams, version);
    // goalScale is stored before goalOrient.
    ar & p.explore & p.exploreCount & p.exploreOrient & p.exploreScale & p.visit & p.goalRoom &
        p.goalScale & p.goalOrient & p.mirror & p.timer & p.objectiveArg;
    if (version == 1) {
        bool dropped = false;  // a flag that no longer means anything
        ar & dropped;
    }
    if (version >= 1)
        ar & p.music;
    else
        p.music = 0;
}

template <class Archive>
void serialize(Archive& ar, ColourScheme& c, const unsigned int version) {
    levelio::checkVersion<Archive, ColourScheme>("ColourScheme", version);
    // The six colours go component by component.
    for (int i = 0; i < 4; ++i)
        ar & c.outline[i] & c.unreachedOdd[i] & c.unreachedEven[i] & c.visitedOdd[i] &
            c.visitedEven[i] & c.background[i];
    ar & c.edgeTransparency & c.roomTransparency & c.entityTransparency & c.hideReflections;
}

template <class Archive>
void serialize(Archive& ar, Room& r, const unsigned int version) {
    levelio::checkVersion<Archive, Room>("Room", version);
    levelio::noteVersion(&LevelFileVersions::room, version);
    // Versions 0 and 1 knew only 8 edges.
    const int stored = version >= 2 ? MAX_EDGES : 8;
    ar & r.shape;
    for (int j = 0; j < stored; ++j)
        ar & r.edgePortal[j] & r.edgeEven[j] & r.edgeRoom[j] & r.edgeEdge[j] & r.edgeOpaque[j];
    for (int j = stored; j < MAX_EDGES; ++j) {
        r.edgePortal[j] = r.edgeEven[j] = r.edgeOpaque[j] = false;
        r.edgeRoom[j] = r.edgeEdge[j] = 0;
    }
}

template <class Archive>
void serialize(Archive& ar, Entity& e, const unsigned int version) {
    levelio::checkVersion<Archive, Entity>("Entity", version);
    ar & e.type & e.speed & e.x & e.y & e.x2 & e.y2 & e.angle & e.spare;
}

template <class Archive>
void serialize(Archive& ar, EntityData& d, const unsigned int version) {
    levelio::checkVersion<Archive, EntityData>("EntityData", version);
    levelio::noteVersion(&LevelFileVersions::entityData, version);
    if (version == 0) {
        // Exactly 80 entities, one after the other.
        d.entities.resize(80);
        for (int i = 0; i < 80; ++i) ar & d.entities[i];
    } else {
        if constexpr (Archive::is_loading::value) {
            if (currentLevelInput) {
                levelio::VectorIn<Entity> in{&d.entities};
                ar & in;
                return;
            }
        }
        ar & d.entities;
    }
}

template <class Archive>
void serialize(Archive& ar, LevelState& l, const unsigned int version) {
    levelio::checkVersion<Archive, LevelState>("LevelState", version);
    levelio::noteVersion(&LevelFileVersions::levelState, version);
    bool checked = false;
    if constexpr (Archive::is_loading::value) checked = currentLevelInput != nullptr;
    if constexpr (Archive::is_loading::value) {
        if (checked)
            levelio::loadText(ar, l.text);
        else
            ar & l.text;
    } else {
        ar & l.text;
    }
    ar & l.player & l.params & l.colours;
    if (version == 0) {
        // Exactly 80 rooms, one after the other.
        l.rooms.resize(80);
        for (int i = 0; i < 80; ++i) ar & l.rooms[i];
    } else {
        if constexpr (Archive::is_loading::value) {
            if (checked) {
                levelio::VectorIn<Room> in{&l.rooms};
                ar & in;
                ar & l.entityData;
                return;
            }
        }
        ar & l.rooms;
    }
    ar & l.entityData;
}

}  // namespace serialization
}  // namespace boost
