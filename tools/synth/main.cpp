// lumenfold-synth DATADIR: writes DATADIR/ogg/0.ogg .. 37.ogg and DATADIR/wav/1.wav.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "tools/audio/oggwrite.h"
#include "tools/synth/music.h"

// Writes beside the target and renames over it, so an interrupted build never
// leaves a half-written track behind.
static bool writeAtomically(const std::string& path, const std::vector<float>& s, bool ogg) {
    std::string tmp = path + ".tmp";
    bool ok = ogg ? writeOggVorbis(tmp, s, MUSIC_RATE, 0.0f) : writeWav(tmp, s, SOUND_RATE);
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    fprintf(stderr, "lumenfold-synth: cannot write %s\n", path.c_str());
    return false;
}

int main(int argc, char* argv[]) {
    if (argc != 2) {
        fprintf(stderr, "usage: lumenfold-synth DATADIR\n");
        return 2;
    }
    std::string dir = argv[1];
    mkdir((dir + "/ogg").c_str(), 0755);
    mkdir((dir + "/wav").c_str(), 0755);
    for (int t = 0; t < TRACK_COUNT; ++t) {
        TrackPlan plan = trackPlan(t);
        std::vector<float> s = renderTrack(plan);
        // The loop must be as smooth across the seam as anywhere inside.
        if (seamStep(s) > largestStep(s)) {
            fprintf(stderr, "lumenfold-synth: track %d does not loop smoothly\n", t);
            return 1;
        }
        if (!writeAtomically(dir + "/ogg/" + std::to_string(t) + ".ogg", s, true)) return 1;
        printf("track %2d: %5.1f s, %3.0f bpm, %d/4, root %d, mode %d, lead %d, pad %d\n", t,
               (double)s.size() / MUSIC_RATE, plan.bpm(), plan.beatsPerBar, plan.root, plan.mode,
               plan.lead, plan.pad);
    }
    return writeAtomically(dir + "/wav/1.wav", renderChime(), false) ? 0 : 1;
}
