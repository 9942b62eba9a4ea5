// Choosing what makes each track its own piece: key, mode, metre, tempo,
// timbres and progressions, drawn from a seeded generator.
#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/synth/harmony.h"
#include "tools/synth/rng.h"
#include "tools/synth/voices.h"

namespace {

void setLength(TrackPlan& p, float bpm) {
    p.samplesPerBeat = (int)std::lround(MUSIC_RATE * 60.0 / bpm / 4) * 4;
    // An opening, a statement, a development and a return at least; short bars
    // get a restatement so the loop is long enough not to tire.
    p.phrases = 3;
    while ((double)p.length() / MUSIC_RATE < 36.0) ++p.phrases;
}

TrackPlan titlePlan() {
    // The title theme: D lydian, unhurried, bells over strings.
    TrackPlan p;
    p.root = 50;
    p.mode = 2;
    p.beatsPerBar = 4;
    p.lead = 1;
    p.pad = 1;
    p.second = 0;
    p.progression = 16;
    p.bridge = 12;
    p.seed = 77u;
    setLength(p, 66.0f);
    return p;
}

bool sameKey(const TrackPlan& a, const TrackPlan& b) {
    return (a.root - b.root) % 12 == 0 && a.mode == b.mode;
}

// A candidate is turned down when it would sound like an earlier track: the
// same key at all, or the same lead over the same progression, or the same
// pair of timbres as the track just before it.
bool acceptable(const TrackPlan& c, const std::vector<TrackPlan>& earlier) {
    if (!progressionFits(c.mode, Progressions[c.progression]) ||
        !progressionFits(c.mode, Progressions[c.bridge]) || c.bridge == c.progression ||
        secondTimbre(c.second) == c.lead)
        return false;
    for (const TrackPlan& e : earlier) {
        if (sameKey(c, e)) return false;
        if (c.lead == e.lead && c.progression == e.progression) return false;
        if (c.lead == e.lead && c.pad == e.pad && c.beatsPerBar == e.beatsPerBar) return false;
    }
    const TrackPlan& prev = earlier.back();
    return c.lead != prev.lead && c.pad != prev.pad;
}

std::vector<TrackPlan> makePlans() {
    std::vector<TrackPlan> plans{titlePlan()};
    for (int t = 1; t < TRACK_COUNT; ++t) {
        Rng rng(5003u + 7919u * (unsigned)t);
        for (int attempt = 0;; ++attempt) {
            TrackPlan p;
            p.root = 45 + rng.below(12);
            p.mode = rng.below(MODE_COUNT);
            p.beatsPerBar = rng.chance(0.35f) ? 3 : 4;
            p.lead = rng.below(LEAD_COUNT);
            p.pad = rng.below(PAD_COUNT);
            p.second = rng.below(SECOND_COUNT);
            p.progression = rng.below(PROGRESSION_COUNT);
            p.bridge = rng.below(PROGRESSION_COUNT);
            p.seed = 77u + 31u * (unsigned)t + 1000003u * (unsigned)attempt;
            float bpm = p.beatsPerBar == 3 ? 60.0f + (float)rng.below(27) : 58.0f + (float)rng.below(25);
            setLength(p, bpm);
            if (acceptable(p, plans)) {
                plans.push_back(p);
                break;
            }
            if (attempt > 100000) {  // cannot happen with these tables; keep the build honest
                fprintf(stderr, "lumenfold-synth: no plan for track %d\n", t);
                plans.push_back(p);
                break;
            }
        }
    }
    return plans;
}

}  // namespace

TrackPlan trackPlan(int track) {
    static const std::vector<TrackPlan> plans = makePlans();
    return plans[(size_t)track];
}

std::string keyName(const TrackPlan& p) {
    static const char* names[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    return names[p.root % 12];
}

const char* modeName(int mode) {
    static const char* names[MODE_COUNT] = {"major", "dorian", "lydian", "mixolydian", "minor"};
    return names[mode];
}
