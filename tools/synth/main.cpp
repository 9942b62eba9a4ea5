// lumenfold-synth DATADIR: writes DATADIR/ogg/0.ogg .. 37.ogg and DATADIR/wav/1.wav.
// lumenfold-synth --measure DATADIR: decodes the written tracks and prints
// their table: plan, loudness, peaks, the seam, brightness, layer balance and
// the closest pair by pitch content.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "tools/audio/oggread.h"
#include "tools/audio/oggwrite.h"
#include "tools/synth/loudness.h"
#include "tools/synth/measure.h"
#include "tools/synth/music.h"

namespace {

// Vorbis quality passed to the encoder for every track.
const float OggQuality = 0.0f;

std::string trackPath(const std::string& dir, int t) { return dir + "/ogg/" + std::to_string(t) + ".ogg"; }

// Writes beside the target and renames over it, so an interrupted build never
// leaves a half-written track behind. A track is only kept once its decoded
// form starts quietly and joins its end without a step.
bool writeTrack(const std::string& path, const std::vector<float>& s) {
    std::string tmp = path + ".tmp";
    bool ok = writeLoopingOggVorbis(tmp, s, MUSIC_RATE, OggQuality);
    if (ok) {
        DecodedSound d = decodeOggVorbis(tmp);
        TrackMeasure m = measureTrack(d.samples, d.rate);
        // The decoded file must match the rendered period exactly in rate and in sample count.
        if (!d.ok || d.rate != MUSIC_RATE || d.samples.size() != s.size()) {
            fprintf(stderr, "lumenfold-synth: %s does not decode\n", path.c_str());
            ok = false;
        } else if (m.first >= 0.01f || !seamIsSmooth(m)) {
            fprintf(stderr, "lumenfold-synth: %s does not loop smoothly (first %.4f, seam %.5f, near it %.5f)\n",
                    path.c_str(), m.first, m.seamStep, m.nearSeamStep);
            ok = false;
        }
    }
    // On any failure the temporary file is removed and the target is left untouched. A decode or
    // seam failure prints its own message as well as this one.
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    fprintf(stderr, "lumenfold-synth: cannot write %s\n", path.c_str());
    return false;
}

bool writeSound(const std::string& path, const std::vector<float>& s) {
    std::string tmp = path + ".tmp";
    // The same write-then-rename as writeTrack, but as WAV at SOUND_RATE and without a decode
    // check.
    if (writeWav(tmp, s, SOUND_RATE) && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    fprintf(stderr, "lumenfold-synth: cannot write %s\n", path.c_str());
    return false;
}

int compose(const std::string& dir) {
    // Errors are ignored, so an existing directory is fine; a real failure surfaces when the write
    // fails.
    mkdir((dir + "/ogg").c_str(), 0755);
    mkdir((dir + "/wav").c_str(), 0755);
    for (int t = 0; t < TRACK_COUNT; ++t) {
        TrackPlan plan = trackPlan(t);
        RenderedTrack r = renderTrack(plan);
        // Checked on the rendered samples before encoding: the seam jump may not exceed the
        // largest jump within the period. The first failure ends the run with status 1 and keeps
        // the tracks already written.
        if (seamStep(r.mix) > largestStep(r.mix)) {
            fprintf(stderr, "lumenfold-synth: track %d does not loop smoothly\n", t);
            return 1;
        }
        if (!writeTrack(trackPath(dir, t), r.mix)) return 1;
        printf("track %2d: %5.1f s, %3.0f bpm, %d/4, %s %s, %s over %s\n", t,
               (double)r.mix.size() / MUSIC_RATE, plan.bpm(), plan.beatsPerBar, keyName(plan).c_str(),
               modeName(plan.mode), leadName(plan.lead), padName(plan.pad));
    }
    return writeSound(dir + "/wav/1.wav", renderChime()) ? 0 : 1;
}

int measure(const std::string& dir) {
    std::vector<TrackMeasure> ms;
    printf("| track | key | mode | metre | bpm | lead | pad | second line | length s | LUFS | peak dBFS |"
           " melody-pad dB | first | seam/around | centroid Hz | <1 kHz | closest (chroma) |\n");
    printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int t = 0; t < TRACK_COUNT; ++t) {
        DecodedSound d = decodeOggVorbis(trackPath(dir, t));
        if (!d.ok) {
            fprintf(stderr, "lumenfold-synth: cannot decode %s\n", trackPath(dir, t).c_str());
            return 1;
        }
        ms.push_back(measureTrack(d.samples, d.rate));
    }
    // Starting below -1 means the first correlation always replaces it.
    int worstA = 0, worstB = 1;
    double worst = -2;
    for (int t = 0; t < TRACK_COUNT; ++t) {
        const TrackMeasure& m = ms[(size_t)t];
        // closest stays -1 only if there is no other track.
        int closest = -1;
        double best = -2;
        for (int u = 0; u < TRACK_COUNT; ++u) {
            if (u == t) continue;
            double c = chromaCorrelation(m.chroma, ms[(size_t)u].chroma);
            if (c > best) {
                best = c;
                closest = u;
            }
        }
        if (best > worst) {
            worst = best;
            worstA = t;
            worstB = closest;
        }
        TrackPlan p = trackPlan(t);
        // The track is rendered again because the decoded mix cannot be split into layers; balance
        // is melody loudness minus pad loudness.
        RenderedTrack r = renderTrack(p);
        double balance = integratedLoudness(r.melody, MUSIC_RATE) - integratedLoudness(r.pad, MUSIC_RATE);
        // The seam column divides the seam jump by the larger reference step, so seamIsSmooth
        // accepts values up to 1.05.
        printf("| %d | %s | %s | %d/4 | %.0f | %s | %s | %s | %.1f | %.1f | %.1f | %+.1f | %.4f | %.2f |"
               " %.0f | %.0f%% | %d (%.2f) |\n",
               t, keyName(p).c_str(), modeName(p.mode), p.beatsPerBar, p.bpm(), leadName(p.lead),
               padName(p.pad), secondName(p.second), m.seconds, m.lufs, 20 * std::log10(m.peak), balance,
               m.first, m.seamStep / std::max(m.nearSeamStep, m.typicalStep), m.centroid, 100 * m.lowShare, closest, best);
        // Each row appears as soon as its track is measured.
        fflush(stdout);
    }
    printf("most alike pair: %d and %d, chroma correlation %.2f\n", worstA, worstB, worst);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Measuring needs exactly the flag and a directory; any argument count other than one
    // otherwise prints usage and exits with 2.
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) return measure(argv[2]);
    if (argc != 2) {
        fprintf(stderr, "usage: lumenfold-synth DATADIR | lumenfold-synth --measure DATADIR\n");
        return 2;
    }
    return compose(argv[1]);
}
