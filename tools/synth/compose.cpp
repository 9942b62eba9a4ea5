// The composer: turns a plan into a score of sections, chords, melody, second
// line and bass, then renders each layer and mixes them.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/synth/effects.h"
#include "tools/synth/harmony.h"
#include "tools/synth/loudness.h"
#include "tools/synth/rng.h"
#include "tools/synth/sine.h"
#include "tools/synth/voices.h"

namespace {

double noteFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

bool operator==(const Chord& a, const Chord& b) {
    return a.degree == b.degree && a.inversion == b.inversion && a.colour == b.colour;
}

// What a four-bar phrase does in the form of the loop.
enum Role { Opening, Statement, Restatement, Development, Return };

struct Section {
    Role role;
    int firstBar, bars;
    int variant;  // counts repeats of the same role
};

std::vector<Section> formOf(const TrackPlan& p) {
    // Pad and bass alone first, then the melody, then a second line against it,
    // a contrasting phrase on other chords, and the melody again, ending home.
    std::vector<Role> roles{Statement};
    if (p.phrases >= 4) roles.push_back(Restatement);
    roles.push_back(Development);
    for (int k = (int)roles.size() + 1; k < p.phrases; ++k) roles.push_back(Development);
    roles.push_back(Return);
    std::vector<Section> form{{Opening, 0, 2, 0}};
    int bar = 2, developments = 0;
    for (Role r : roles) {
        form.push_back({r, bar, 4, r == Development ? developments++ : 0});
        bar += 4;
    }
    return form;
}

// Alters a repeated phrase's chords: relatives, sevenths, inversions and
// passing chords, never a diminished triad.
void vary(Chord* half, int mode, Rng& rng) {
    int changed = 0;
    for (int b = 0; b < 4 && changed < 2; ++b) {
        if (!rng.chance(0.45f) && !(b == 3 && changed == 0)) continue;
        Chord& first = half[2 * b];
        Chord& second = half[2 * b + 1];
        bool held = first == second;
        switch (rng.below(4)) {
        case 0: {
            int rel = (first.degree + 5) % 7;
            if (isDiminished(mode, rel)) continue;
            if (held) first.degree = second.degree = rel;
            else second.degree = rel;
            first.colour = second.colour = Triad;
            break;
        }
        case 1:
            second.colour = Seventh;
            if (held) first.colour = Seventh;
            break;
        case 2:
            if (first.inversion != 0) continue;
            if (held) second.inversion = 1;
            else first.inversion = 1;
            break;
        default: {
            int pass = (first.degree + (rng.chance(0.5f) ? 1 : 3)) % 7;
            if (!held || isDiminished(mode, pass)) continue;
            second = Chord{pass, 0, Triad};
            break;
        }
        }
        ++changed;
    }
}

struct Event {
    long start;
    float seconds;
    int midi;
    float velocity;
    bool damped = false;
};

struct Score {
    std::vector<Chord> chords;  // two per bar
    std::vector<Event> melody, pad, bass, second, glints;
};

// Chords for every half bar of the loop.
std::vector<Chord> harmonise(const TrackPlan& p, const std::vector<Section>& form, Rng& rng) {
    std::vector<Chord> out;
    const Progression& main = Progressions[p.progression];
    const Progression& bridge = Progressions[p.bridge];
    for (const Section& s : form) {
        Chord half[8];
        std::copy(main.half, main.half + 8, half);
        if (s.role == Opening) {
            out.insert(out.end(), main.half + 4, main.half + 8);  // the progression's close leads in
            continue;
        }
        if (s.role == Development) std::copy(bridge.half, bridge.half + 8, half);
        if (s.role == Restatement || (s.role == Development && s.variant > 0)) vary(half, p.mode, rng);
        if (s.role == Restatement) half[6] = half[7] = Chord{0, 0, Triad};  // it ends home too
        if (s.role == Return) {
            // A cadence: subdominant (or the lydian second) and dominant, then home.
            int pre = isDiminished(p.mode, 3) ? 1 : 3;
            half[4] = Chord{pre, 0, Triad};
            half[5] = Chord{4, 0, rng.chance(0.5f) ? Sus4 : Triad};
            half[6] = half[7] = Chord{0, 0, Triad};
        }
        out.insert(out.end(), half, half + 8);
    }
    return out;
}

// Chord tones as MIDI notes within [lo, hi].
std::vector<std::vector<int>> toneChoices(const TrackPlan& p, const Chord& c, int lo, int hi) {
    int tones[4];
    int count = chordTones(c, tones);
    std::vector<std::vector<int>> choices((size_t)count);
    for (int t = 0; t < count; ++t)
        for (int oct = -3; oct <= 3; ++oct) {
            int m = degreeNote(p, c.degree + tones[t] + 7 * oct);
            if (m >= lo && m <= hi) choices[(size_t)t].push_back(m);
        }
    return choices;
}

// The pad voicing nearest the one before: every choice of octave for each
// chord tone within the register, scored by how far the voices move.
std::vector<int> voiceLead(const TrackPlan& p, const Chord& c, const std::vector<int>& prev) {
    const int lo = p.root + 5, hi = p.root + 21;
    auto choices = toneChoices(p, c, lo, hi);
    std::vector<int> best, pick(choices.size());
    double bestCost = 1e9;
    const double centre = (lo + hi) / 2.0;
    std::function<void(size_t)> walk = [&](size_t t) {
        if (t == choices.size()) {
            std::vector<int> v = pick;
            std::sort(v.begin(), v.end());
            if (std::adjacent_find(v.begin(), v.end()) != v.end() || v.back() - v.front() > 14) return;
            double cost = 0;
            if (prev.empty()) {
                for (int m : v) cost += std::fabs(m - centre) * 0.5;
            } else {
                for (int m : v) {
                    int d = 99;
                    for (int q : prev) d = std::min(d, std::abs(m - q));
                    cost += d;
                }
            }
            if (v.front() < p.root + 7) cost += 1.5;  // keep the low end clear for the bass
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
            return;
        }
        for (int m : choices[t]) {
            pick[t] = m;
            walk(t + 1);
        }
    };
    walk(0);
    return best;
}

// Melody degrees: from the leading note below the upper tonic to the ninth above it.
const int MelodyLow = 6, MelodyHigh = 15;

int nearestChordTone(const Chord& c, int degree, bool avoidRoot) {
    int tones[4];
    int count = chordTones(c, tones);
    int best = degree, bestDist = 99;
    for (int d = std::max(MelodyLow, degree - 4); d <= std::min(MelodyHigh, degree + 4); ++d) {
        int rel = ((d - c.degree) % 7 + 7) % 7;
        for (int t = 0; t < count; ++t) {
            if (rel != tones[t] % 7) continue;
            int dist = std::abs(d - degree) * 2 + (avoidRoot && (d % 7 == 0) ? 3 : 0);
            if (dist < bestDist) {
                bestDist = dist;
                best = d;
            }
        }
    }
    return best;
}

// A bar's rhythm in eighths; negative lengths are rests. The last pattern of
// each list ends on a long note, for phrase endings.
const std::vector<std::vector<int>>& rhythms(int beats, bool ending) {
    static const std::vector<std::vector<int>> four = {
        {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {4, 2, 2}, {2, 2, 4},
        {1, 1, 2, 4}, {6, 2}, {3, 1, 4}, {2, 4, 2}, {-2, 2, 2, 2}};
    static const std::vector<std::vector<int>> fourEnd = {{4, 4}, {2, 2, 4}, {3, 1, 4}, {8}, {2, 6}};
    static const std::vector<std::vector<int>> three = {
        {2, 2, 2}, {3, 1, 2}, {4, 2}, {2, 4}, {2, 1, 1, 2}, {1, 1, 2, 2}, {-2, 2, 2}};
    static const std::vector<std::vector<int>> threeEnd = {{6}, {2, 4}, {1, 1, 4}};
    if (beats == 3) return ending ? threeEnd : three;
    return ending ? fourEnd : four;
}

struct MotifNote {
    int slot, len, degree;  // slot and len in eighths from the motif's start
};

// A two-bar motif: rhythms from the table, a contour of steps with now and
// then a leap that turns back.
std::vector<MotifNote> makeMotif(const TrackPlan& p, Rng& rng, int startDegree) {
    std::vector<MotifNote> m;
    const int slotsPerBar = p.beatsPerBar * 2;
    int degree = startDegree;
    int lastLeap = 0;
    for (int bar = 0; bar < 2; ++bar) {
        const auto& table = rhythms(p.beatsPerBar, false);
        const std::vector<int>& r = table[(size_t)rng.below((int)table.size())];
        int slot = bar * slotsPerBar;
        for (int len : r) {
            if (len < 0) {
                slot -= len;
                continue;
            }
            if (!m.empty()) {
                static const int steps[] = {-2, -1, -1, 1, 1, 2, -1, 1, 3, -3};
                int step = lastLeap ? -lastLeap / std::abs(lastLeap) : steps[rng.below(10)];
                if (degree > 12) step = -std::abs(step);
                if (degree < 8) step = std::abs(step);
                lastLeap = std::abs(step) >= 3 ? step : 0;
                degree += step;
            }
            m.push_back({slot, len, degree});
            slot += len;
        }
    }
    return m;
}

// One bar that ends the phrase: stepping to the goal degree and holding it.
std::vector<MotifNote> makeEnding(const TrackPlan& p, Rng& rng, int fromDegree, int goal, int bar) {
    const auto& table = rhythms(p.beatsPerBar, true);
    const std::vector<int>& r = table[(size_t)rng.below((int)table.size())];
    std::vector<MotifNote> m;
    int slot = bar * p.beatsPerBar * 2;
    int count = (int)r.size();
    for (int i = 0; i < count; ++i) {
        // approach the goal by step from above or below
        int d = (i == count - 1) ? goal : goal + (count - 1 - i) * (fromDegree > goal ? 1 : -1);
        m.push_back({slot, r[(size_t)i], d});
        slot += r[(size_t)i];
    }
    return m;
}

struct Composer {
    const TrackPlan& p;
    Rng rng;
    std::vector<Section> form;
    Score score;
    long bar, beat;
    int slotsPerBar;

    explicit Composer(const TrackPlan& plan) : p(plan), rng(plan.seed) {
        form = formOf(p);
        score.chords = harmonise(p, form, rng);
        beat = p.samplesPerBeat;
        bar = beat * p.beatsPerBar;
        slotsPerBar = p.beatsPerBar * 2;
    }

    const Chord& chordAt(long sample) const {
        long half = sample / (bar / 2);
        return score.chords[(size_t)std::min<long>(half, (long)score.chords.size() - 1)];
    }

    // The slow swell of the whole loop: softest round the seam, fullest in the
    // middle, a curve that joins itself.
    float swell(long sample) const {
        double x = (double)sample / p.length();
        return (float)(0.78 + 0.22 * 0.5 * (1.0 - std::cos(TwoPi * x)));
    }

    void compose() {
        const int home = 7;  // the tonic an octave above the key's root, in melody degrees
        int aStart = nearestChordTone(score.chords[4], 9 + rng.below(3), false);
        std::vector<MotifNote> motifA = makeMotif(p, rng, aStart);
        std::vector<MotifNote> motifB = makeMotif(p, rng, 8 + rng.below(4));
        int bShift = rng.chance(0.5f) ? -1 : -2;
        std::vector<int> padPrev;
        int bassPrev = p.root - 12, counterPrev = degreeNote(p, 9);
        for (const Section& s : form) {
            long at = s.firstBar * bar;
            chordsAndBass(s, padPrev, bassPrev);
            if (s.role == Opening) {
                glints(s, 0.6f);
                continue;
            }
            std::vector<MotifNote> notes;
            int lastDegree = motifA.back().degree;
            switch (s.role) {
            case Statement:
            case Restatement:
            case Return: {
                notes = motifA;
                // bar three echoes bar one a step higher or lower, bar four closes
                for (const MotifNote& n : motifA)
                    if (n.slot < slotsPerBar) {
                        int shift = s.role == Statement ? 1 : -1;
                        notes.push_back({n.slot + 2 * slotsPerBar, n.len, n.degree + shift});
                        lastDegree = n.degree + shift;
                    }
                bool endsHome = s.role != Statement;
                int goal = endsHome ? (lastDegree > 10 ? home + 7 : home) : (rng.chance(0.5f) ? 8 : 11);
                auto end = makeEnding(p, rng, lastDegree, goal, 3);
                notes.insert(notes.end(), end.begin(), end.end());
                melody(notes, at, s, endsHome);
                break;
            }
            case Development: {
                for (const MotifNote& n : motifB) {
                    int d = s.variant % 2 ? 2 * motifB.front().degree - n.degree : n.degree;  // inverted
                    notes.push_back({n.slot, n.len, d});
                }
                for (const MotifNote& n : motifB) {
                    int d = s.variant % 2 ? 2 * motifB.front().degree - n.degree : n.degree;
                    notes.push_back({n.slot + 2 * slotsPerBar, n.len, d + bShift});
                }
                melody(notes, at, s, false);
                glints(s, 0.8f);
                break;
            }
            default:
                break;
            }
            if (s.role != Statement) secondLine(s, counterPrev);
        }
    }

    void melody(std::vector<MotifNote>& notes, long at, const Section& s, bool endsHome) {
        const float base = s.role == Development ? 0.95f : (s.role == Statement ? 0.85f : 0.9f);
        const Voice lead = leadVoice(p.lead);
        for (size_t i = 0; i < notes.size(); ++i) {
            MotifNote& n = notes[i];
            int inBar = n.slot % slotsPerBar;
            long start = at + (long)n.slot * beat / 2;
            const Chord& chord = chordAt(start);
            bool last = i + 1 == notes.size();
            bool strong = inBar == 0 || (p.beatsPerBar == 4 && inBar == 4);
            bool onBeat = inBar % 2 == 0;
            int d = std::max(MelodyLow, std::min(MelodyHigh, n.degree));
            if (last && endsHome) {
                d = n.degree;  // the tonic, over the tonic chord
            } else if (strong || (onBeat && n.len >= 2) || last) {
                d = nearestChordTone(chord, d, last);
            }
            // Accents: the downbeat strongest, then the half bar, other beats, off-beats.
            float metric = inBar == 0 ? 1.0f : (strong ? 0.86f : (onBeat ? 0.76f : 0.66f));
            float arch = 0.88f + 0.16f * (float)std::sin(M_PI * (double)n.slot / (4.0 * slotsPerBar));
            float vel = base * metric * arch * (0.95f + 0.1f * rng.unit());
            if (last) vel *= 0.85f;
            float seconds = (float)n.len * beat / 2 / MUSIC_RATE;
            // The loop's very last note is stilled before the breath that leads round.
            bool damped = last && &s == &form.back();
            if (last) seconds = (float)(slotsPerBar * 4 - n.slot) * beat / 2 / MUSIC_RATE * (damped ? 0.5f : 0.8f);
            if (!lead.struck()) seconds *= 0.92f;  // a breath between sustained notes
            score.melody.push_back({start, seconds, degreeNote(p, d) + 12, vel, damped});
        }
    }

    void chordsAndBass(const Section& s, std::vector<int>& padPrev, int& bassPrev) {
        const float base = s.role == Opening ? 0.7f : (s.role == Development ? 0.95f : 0.85f);
        const bool finalSection = &s == &form.back();
        for (int b = 0; b < s.bars; ++b) {
            long barStart = (s.firstBar + b) * bar;
            bool lastBar = finalSection && b == s.bars - 1;
            for (int h = 0; h < 2; ++h) {
                const Chord& c = score.chords[(size_t)((s.firstBar + b) * 2 + h)];
                if (h == 1 && c == score.chords[(size_t)((s.firstBar + b) * 2)]) continue;
                bool held = h == 0 && c == score.chords[(size_t)((s.firstBar + b) * 2 + 1)];
                long start = barStart + h * bar / 2;
                long len = held ? bar : bar / 2;
                // The last chord thins out so the loop breathes before it starts again.
                float fill = lastBar ? 0.55f : 0.96f;
                std::vector<int> v = voiceLead(p, c, padPrev);
                padPrev = v;
                for (int m : v) score.pad.push_back({start, fill * len / MUSIC_RATE, m, base});
                // Bass: the chord's lowest note (its inversion), nearest the last.
                int bassDegree = c.degree + 2 * c.inversion;
                int note = degreeNote(p, bassDegree) - 12;
                while (note > bassPrev + 6) note -= 12;
                while (note < bassPrev - 6) note += 12;
                while (note < p.root - 15) note += 12;
                while (note > p.root) note -= 12;
                bassPrev = note;
                float bassLen = held ? (float)bar : (float)bar / 2;
                if (held && s.role != Opening && !lastBar) {
                    // root, then the fifth on the third beat
                    long split = 2 * beat;
                    score.bass.push_back({start, 0.9f * split / MUSIC_RATE, note, base});
                    int fifth = degreeNote(p, c.degree + 4) - 12;
                    while (fifth > note + 7) fifth -= 12;
                    while (fifth < note - 5) fifth += 12;
                    score.bass.push_back({start + split, 0.9f * (bar - split) / MUSIC_RATE, fifth, base * 0.8f});
                } else {
                    score.bass.push_back({start, fill * bassLen / MUSIC_RATE, note, base});
                }
            }
        }
    }

    void secondLine(const Section& s, int& counterPrev) {
        const float base = s.role == Development ? 0.85f : 0.62f;
        const bool arpeggio = secondIsArpeggio(p.second);
        const int bars = s.role == Return ? 2 : s.bars;  // the return drops it halfway
        for (int b = 0; b < bars; ++b) {
            long barStart = (s.firstBar + b) * bar;
            if (arpeggio) {
                int step = s.role == Development ? 1 : 2;  // eighths, or quarters when lighter
                for (int slot = 0, k = 0; slot < slotsPerBar; slot += step, ++k) {
                    long start = barStart + (long)slot * beat / 2;
                    const Chord& c = chordAt(start);
                    auto tones = toneChoices(p, c, p.root + 12, p.root + 26);
                    std::vector<int> all;
                    for (auto& t : tones) all.insert(all.end(), t.begin(), t.end());
                    std::sort(all.begin(), all.end());
                    if (all.empty()) continue;
                    static const int shape[8] = {0, 1, 2, 3, 2, 1, 2, 1};
                    int idx = shape[k % 8] % (int)all.size();
                    float vel = base * (slot == 0 ? 1.0f : 0.8f);
                    score.second.push_back({start, (float)step * beat / 2 / MUSIC_RATE, all[(size_t)idx], vel});
                }
            } else {
                for (int h = 0; h < 2; ++h) {
                    long start = barStart + h * bar / 2;
                    const Chord& c = chordAt(start);
                    if (h == 1 && c == chordAt(barStart)) continue;
                    bool held = h == 0 && c == chordAt(barStart + bar / 2);
                    // the chord's third or seventh nearest the last note: a line that moves by step
                    int tones[4];
                    int count = chordTones(c, tones);
                    int best = counterPrev, bestDist = 99;
                    for (int t = 1; t < count; ++t)
                        for (int oct = -2; oct <= 3; ++oct) {
                            int m = degreeNote(p, c.degree + tones[t] + 7 * oct);
                            if (m < p.root + 12 || m > p.root + 23) continue;
                            int dist = std::abs(m - counterPrev) + (m == counterPrev ? 1 : 0);
                            if (dist < bestDist) {
                                bestDist = dist;
                                best = m;
                            }
                        }
                    counterPrev = best;
                    float len = (float)(held ? bar : bar / 2) / MUSIC_RATE * 0.94f;
                    score.second.push_back({start, len, best, base});
                }
            }
        }
    }

    // High glints now and then, two octaves above the chord.
    void glints(const Section& s, float chance) {
        for (int b = 0; b < s.bars; ++b) {
            if (!rng.chance(0.35f * chance)) continue;
            long start = (s.firstBar + b) * bar + (long)(1 + 2 * rng.below(p.beatsPerBar)) * beat / 2;
            const Chord& c = chordAt(start);
            score.glints.push_back({start, (float)beat / MUSIC_RATE,
                                    degreeNote(p, c.degree + 2 * rng.below(3)) + 24, 0.6f});
        }
    }
};

void play(std::vector<float>& buf, const std::vector<Event>& events, const Voice& v, float amp,
          const Composer& c) {
    unsigned k = 0;
    for (const Event& e : events)
        addNote(buf, e.start, e.seconds, noteFreq(e.midi), amp * e.velocity * c.swell(e.start),
                e.velocity, v, k++, e.damped);
}

void scaleTo(std::vector<float>& s, double from, double to) {
    if (from < -200) return;
    float g = (float)std::pow(10.0, (to - from) / 20.0);
    for (float& x : s) x *= g;
}

}  // namespace

int downbeatClashes(const TrackPlan& p) {
    Composer c(p);
    c.compose();
    int clashes = 0;
    for (const Event& e : c.score.melody) {
        if (e.start % c.bar != 0) continue;
        const Chord& chord = c.chordAt(e.start);
        int tones[4];
        int count = chordTones(chord, tones);
        bool member = false;
        for (int t = 0; t < count; ++t)
            member = member || (degreeNote(p, chord.degree + tones[t]) - e.midi) % 12 == 0;
        clashes += member ? 0 : 1;
    }
    return clashes;
}

RenderedTrack renderTrack(const TrackPlan& p) {
    Composer c(p);
    c.compose();
    const long n = p.length();
    RenderedTrack t;
    t.melody.assign(n, 0.0f);
    t.pad.assign(n, 0.0f);
    t.bass.assign(n, 0.0f);
    t.second.assign(n, 0.0f);
    play(t.melody, c.score.melody, leadVoice(p.lead), 0.2f, c);
    play(t.pad, c.score.pad, padVoice(p.pad), 0.08f, c);
    play(t.bass, c.score.bass, bassVoice(p.seed % 2), 0.16f, c);
    play(t.second, c.score.second, leadVoice(secondTimbre(p.second)), 0.1f, c);
    play(t.second, c.score.glints, leadVoice(5), 0.04f, c);

    // Each layer through its own echo and room, so the layers add up to the mix.
    const long echo = 3L * p.samplesPerBeat / 4;
    periodicEcho(t.melody, echo, 0.32f, 0.22f);
    periodicReverb(t.melody, 0.8f, 0.5f);
    periodicReverb(t.pad, 0.82f, 0.6f);
    periodicReverb(t.bass, 0.75f, 0.2f);
    periodicEcho(t.second, echo * 2, 0.25f, 0.15f);
    periodicReverb(t.second, 0.8f, 0.5f);
    for (auto* s : {&t.melody, &t.pad, &t.bass, &t.second}) periodicLowPass(*s, 7000.0f);

    // Balance: the melody leads, the pad sits under it, bass and second line lower.
    double melody = integratedLoudness(t.melody, MUSIC_RATE);
    scaleTo(t.pad, integratedLoudness(t.pad, MUSIC_RATE), melody - 4.0);
    scaleTo(t.bass, integratedLoudness(t.bass, MUSIC_RATE), melody - 7.0);
    scaleTo(t.second, integratedLoudness(t.second, MUSIC_RATE), melody - 5.0);

    std::vector<float> mix(n);
    for (long i = 0; i < n; ++i) mix[i] = t.melody[i] + t.pad[i] + t.bass[i] + t.second[i];

    // The loop begins at the quietest zero crossing in the breath before the
    // opening's first downbeat.
    const long barLen = (long)p.beatsPerBar * p.samplesPerBeat;
    t.start = (int)quietZeroCrossing(mix, n - barLen / 2, n + p.samplesPerBeat / 8);
    t.mix = rotated(mix, t.start);
    for (auto* s : {&t.melody, &t.pad, &t.bass, &t.second}) *s = rotated(*s, t.start);

    // Loudness to the target, unless the peaks would come too near full scale.
    double loud = integratedLoudness(t.mix, MUSIC_RATE);
    float peak = 0;
    for (float x : t.mix) peak = std::max(peak, std::fabs(x));
    double gain = std::pow(10.0, (TARGET_LUFS - loud) / 20.0);
    if (peak * gain > PEAK_CEILING) gain = PEAK_CEILING / peak;
    for (auto* s : {&t.mix, &t.melody, &t.pad, &t.bass, &t.second})
        for (float& x : *s) x *= (float)gain;
    return t;
}
