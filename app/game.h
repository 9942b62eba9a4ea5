// Start-up, the game-state loop and shutdown.
#pragma once

#include <SDL/SDL.h>

class Game {
public:
    Game();
    void handle_input();
    void move();
    void show();
};

bool init();
bool init_GL();
void clean_up();
int SDL_main(int argc, char* argv[]);

// The inner loop of each game state; each returns when its state is left.
void introLoop();
void titleLoop();
void levelLoop(Game& game);  // interlude and play

// One frame of the level loop, in the two steps the loop takes: first each of
// the frame's events as it arrives, then the rest of the frame. levelLoop is
// these two paced to 33 ms; a driver with events of its own runs the same frame.
//
// One event of the frame: handed to the game. Returns true for a quit request.
bool levelEvent(Game& game, const SDL_Event& e);
// The rest of the frame: update, draw the level (and the editor over it),
// swap, and a quit request seen among the frame's events applied again. A
// frame that is not drawn only updates.
void levelFrameEnd(Game& game, bool quitSeen, bool draw = true);
void chapterOverLoop();
// The loop head: dispatches on gamestate until the quit state, then shuts down
// and returns the exit status.
int runGame(Game& game);

