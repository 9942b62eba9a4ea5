// Start-up, the game-state loop and shutdown.
#pragma once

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
void chapterOverLoop();
// The loop head: dispatches on gamestate until the quit state, then shuts down
// and returns the exit status.
int runGame(Game& game);

