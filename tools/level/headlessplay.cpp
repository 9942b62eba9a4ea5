/*
 * Runs the game's own frame update without a screen. Constructing HeadlessPlay saves the editor,
 * pause and game-state globals and the three win and catch callbacks, forces play mode and
 * installs local callbacks; the destructor puts every saved value back. Each frame() holds the
 * route keys, resets the shared outcome, runs levelmove and returns what the callbacks recorded
 * during that frame.
 */
#include "tools/level/headlessplay.h"

#include "gameplay/entities.h"
#include "gameplay/lifecycle.h"
#include "gameplay/showroute.h"
#include "level/levelstructs.h"
#include "shell/playstate.h"

namespace {

FrameOutcome outcome = FrameOutcome::Played;
bool byEntity = false;
void caught() {
    outcome = FrameOutcome::Caught;
    byEntity = true;
}
void won() {
    // A catch in the same frame outranks any win, whichever callback fires first.
    if (outcome == FrameOutcome::Caught) return;
    outcome = FrameOutcome::Won;
    byEntity = true;
}
void objectiveMet(bool) {
    if (outcome == FrameOutcome::Caught) return;
    outcome = FrameOutcome::Won;
    byEntity = false;
}

}  // namespace

HeadlessPlay::HeadlessPlay()
    : oldEdit(editmode),
      oldEnabled(editorenabled),
      oldPaused(paused),
      oldState(gamestate),
      oldCatches(entityCatches),
      oldWins(entityWins),
      oldObjective(objectiveWins) {
    editmode = editorenabled = paused = false;
    gamestate = GS_PLAY;
    entityCatches = caught;
    entityWins = won;
    objectiveWins = objectiveMet;
}

HeadlessPlay::~HeadlessPlay() {
    editmode = oldEdit;
    editorenabled = oldEnabled;
    paused = oldPaused;
    gamestate = oldState;
    entityCatches = oldCatches;
    entityWins = oldWins;
    objectiveWins = oldObjective;
}

FrameOutcome HeadlessPlay::frame(unsigned keys) {
    holdRouteKeys(keys);
    outcome = FrameOutcome::Played;
    byEntity = false;
    levelmove();
    return outcome;
}

bool HeadlessPlay::entityActed() const { return byEntity; }
