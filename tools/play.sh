#!/usr/bin/env bash
# Starts the built game in the source tree's data folder (data/: settings, the
# save file, custom chapters), reading the chapters, music and sound this build
# made (linked into data/ on start).
set -uo pipefail
build_dir="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
game="$here/$build_dir/lumenfold"

no_display() {
  echo "lumenfold: no display available ($1)." >&2
  echo "Start the game from a graphical desktop session, or run it under Xvfb: xvfb-run make play" >&2
  exit 1
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  no_display "DISPLAY is not set"
fi
if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null 2>&1 &&
   ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  no_display "cannot connect to X display $DISPLAY"
fi
if [ ! -x "$game" ]; then
  echo "lumenfold: $game is not built; run make play from $here" >&2
  exit 1
fi

# Without any sound device the audio layer cannot open; play silently instead.
if [ -z "${SDL_AUDIODRIVER:-}" ] && [ ! -e /dev/snd ] && [ -z "${PULSE_SERVER:-}" ] &&
   [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/pulse/native" ] &&
   [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/pipewire-0" ]; then
  echo "lumenfold: no sound device found; playing without sound." >&2
  export SDL_AUDIODRIVER=dummy
fi

content="$here/$build_dir/share/lumenfold"
LUMENFOLD_DATA="$here/data" LUMENFOLD_SHARE="$content" "$game"
status=$?
# Failures of SDL, the video mode or OpenGL end the game without a message.
if [ "$status" -eq 1 ]; then
  echo "lumenfold: the game stopped at start-up (exit status 1): see any message above; otherwise SDL, the video mode or OpenGL could not be started." >&2
fi
exit "$status"
