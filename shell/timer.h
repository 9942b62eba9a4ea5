// A millisecond stopwatch over SDL_GetTicks.
#pragma once

class Timer {
public:
    int startTicks = 0;
    int pausedTicks = 0;
    bool paused = false;
    bool started = false;

    void start();
    void stop();
    void pause();
    void unpause();
    int get_ticks() const;
    bool is_started() const { return started; }
    bool is_paused() const { return paused; }
};

// The clock the stopwatch and the frame pacing read; tests may replace it.
extern unsigned (*timerNow)();
extern void (*timerSleep)(unsigned ms);

// Frame period in milliseconds.
constexpr int FRAME_MS = 33;

// Sleeps out the rest of a 33 ms frame whose stopwatch is t.
void paceFrame(const Timer& t);
