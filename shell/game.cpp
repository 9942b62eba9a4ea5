/*
 * Holds the three title-loop flags, all false at start, and a Game constructor that puts gamestate
 * back to 0, GS_INTRO.
 */
#include "shell/game.h"

#include "shell/globals.h"

bool titleLeave = false;
bool titleEnteredChapter = false;
bool titleCreatedChapter = false;

Game::Game() { gamestate = 0; }
void Game::handle_input() {}
void Game::move() {}
void Game::show() {}

// TODO(shell): start-up, loops, shutdown.
bool init() { return false; }
bool init_GL() { return false; }
void clean_up() {}
int SDL_main(int, char**) { return 1; }
