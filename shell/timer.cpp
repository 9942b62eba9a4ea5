/*
 * Implements the Timer stopwatch over the replaceable timerNow clock, SDL_GetTicks by default, and
 * paceFrame, which sleeps through timerSleep. Pausing stores the time elapsed; unpausing moves
 * startTicks forward so the pause is not counted.
 */
#include "shell/timer.h"

#include <SDL/SDL.h>


static unsigned sdlNow() { return SDL_GetTicks(); }
static void sdlSleep(unsigned ms) { SDL_Delay(ms); }

unsigned (*timerNow)() = sdlNow;
void (*timerSleep)(unsigned ms) = sdlSleep;

void Timer::start() {
    started = true;
    paused = false;
    startTicks = (int)timerNow();
}

void Timer::stop() {
    started = false;
    paused = false;
}

void Timer::pause() {
    if (started && !paused) {
        paused = true;
        pausedTicks = (int)timerNow() - startTicks;
    }
}

void Timer::unpause() {
    if (paused) {
        paused = false;
        // Paused at 100 ms elapsed and resumed later, startTicks becomes now minus 100, so
        // get_ticks goes on from 100.
        startTicks = (int)timerNow() - pausedTicks;
        pausedTicks = 0;
    }
}

int Timer::get_ticks() const {
    if (!started) return 0;
    if (paused) return pausedTicks;
    return (int)timerNow() - startTicks;
}

void paceFrame(const Timer& t) {
    int elapsed = t.get_ticks();
    // A frame that already took 33 ms or more does not sleep at all.
    if (elapsed < FRAME_MS) timerSleep((unsigned)(FRAME_MS - elapsed));
}
