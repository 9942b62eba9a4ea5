/*
 * Defines the title screens' shared state declared in the header, with its start values: the main
 * menu, every cursor on the first row and every flag off.
 */
#include "progress/titlestate.h"

int tso = TS_MENU;
int curtitleselection1 = 0;
int curtitleselection2 = 0;
int curtitleselection3 = 0;
int curtitleselection2old = 0;
int curtitleselection3old = 0;
bool beforeselection3 = false;
bool afterselection3 = false;
bool saveasmode = false;
bool resetlistbounds = false;
bool ignorenextspaceup = false;
std::string enteringname;
float titletick = -0.5f;
bool titleLeave = false;
bool titleEnteredChapter = false;
bool titleCreatedChapter = false;
