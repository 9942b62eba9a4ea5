#!/usr/bin/env bash
# The game's folders are layers, each reading only the ones below it:
#
#   app       start-up, the game-state loop and its frames
#   editor    the level editor and its chapter screens
#   gameplay  movement, entities, the level lifecycle, the flow state
#   progress  chapters on disk, save data, title screens, intro/interlude/fade
#   render    drawing: display lists, the portal renderer, figures, font
#   shell     platform services: audio, timer, configuration, settings ranges
#   level     level records and files, shapes, geometry, per-room tables
#
# A call that must go upwards (play handing keys to the editor, a title list
# starting a level) goes through a hook the higher layer installs. This check
# fails on any #include of a higher folder, and on level/ including GL, SDL,
# SDL_mixer or Lua. Run from anywhere; exits 1 with the offending lines.
set -uo pipefail
cd "$(dirname "$0")/.."
ORDER=(level shell render progress gameplay editor app)
status=0
for i in "${!ORDER[@]}"; do
  lower=${ORDER[$i]}
  for j in "${!ORDER[@]}"; do
    [ "$j" -gt "$i" ] || continue
    higher=${ORDER[$j]}
    if grep -Hn "#include \"$higher/" "$lower"/*.cpp "$lower"/*.h 2>/dev/null; then
      echo "  ^ $lower/ may not include $higher/ (layer order: ${ORDER[*]})"
      status=1
    fi
  done
done
if grep -HnE '#include <(GL/|SDL|lua|lauxlib|lualib)' level/*.cpp level/*.h; then
  echo "  ^ level/ uses no GL, SDL, SDL_mixer or Lua"
  status=1
fi
[ "$status" -eq 0 ] && echo "layers: ${ORDER[*]}: no upward include"
exit "$status"
