// The instruments: additive and FM voices and the routine that plays one note
// into a looping buffer.
#pragma once

#include <vector>

struct Partial {
    float ratio, amp, decay;  // decay: time constant in seconds, 0 = sustained
};

// A voice: partials plus an envelope. Sustained voices hold until the note's
// length and then release; struck voices ring out until they are inaudible.
struct Voice {
    std::vector<Partial> partials;
    float attack = 0.01f, release = 0.2f;
    float fmRatio = 0, fmIndex = 0, fmDecay = 0;  // optional frequency modulation of every partial
    bool chorus = false;      // three unequal, slightly detuned copies
    float vibrato = 0;        // depth as a fraction of the frequency
    float tremolo = 0;        // depth of a slow amplitude wobble
    bool struck() const;
};

Voice leadVoice(int kind);
Voice padVoice(int kind);
Voice bassVoice(int kind);
// The timbre a second line plays with, as a lead voice kind.
int secondTimbre(int kind);
bool secondIsArpeggio(int kind);

// Adds one note into the period buffer, wrapping round its end, so a note that
// rings over the loop point continues at the start: the piece is periodic.
// velocity (0..1) also brightens the upper partials. A damped struck note is
// stopped by hand after its length, as a player would before a rest.
void addNote(std::vector<float>& buf, long start, float seconds, double freq, float amp,
             float velocity, const Voice& v, unsigned variant, bool damped = false);
