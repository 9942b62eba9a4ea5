/*
 * Sorts a scale into bands: four explore classes, and fourteen visit indices whose band limits
 * invgetscalevisit gives back.
 */
#include "level/scales.h"

// Each band excludes its upper limit: 0.07 gives class 1, and 0.4 or more gives 3.
int getscaleexplore(float scale) {
    if (scale < 0.05f) return 0;
    if (scale < 0.1f) return 1;
    if (scale < 0.4f) return 2;
    return 3;
}

// The index numbering is historical and not in order of size; files store it.
int getscalevisit(float scale) {
    // Scale 0.12 falls in [0.1, 0.15) and gets index 7; anything from 0.6 up gets 6.
    if (scale < 0.0025f) return 11;
    if (scale < 0.005f) return 12;
    if (scale < 0.01f) return 13;
    if (scale < 0.02f) return 0;
    if (scale < 0.03f) return 9;
    if (scale < 0.06f) return 10;
    if (scale < 0.1f) return 1;
    if (scale < 0.15f) return 7;
    if (scale < 0.2f) return 2;
    if (scale < 0.25f) return 8;
    if (scale < 0.3f) return 3;
    if (scale < 0.4f) return 4;
    if (scale < 0.6f) return 5;
    return 6;
}

// Gives the upper limit of the band with that index: 7 gives 0.15, while 6 and any unlisted index
// give 0.7.
float invgetscalevisit(int index) {
    switch (index) {
        case 11: return 0.0025f;
        case 12: return 0.005f;
        case 13: return 0.01f;
        case 0: return 0.02f;
        case 9: return 0.03f;
        case 10: return 0.06f;
        case 1: return 0.1f;
        case 7: return 0.15f;
        case 2: return 0.2f;
        case 8: return 0.25f;
        case 3: return 0.3f;
        case 4: return 0.4f;
        case 5: return 0.6f;
        default: return 0.7f;
    }
}
