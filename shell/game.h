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

// Set by title-screen handlers during a frame of the title loop.
extern bool titleLeave;
extern bool titleEnteredChapter;
extern bool titleCreatedChapter;
