#!/usr/bin/env bash
# Starts the built game from its data folder.
set -euo pipefail
build_dir="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "lumenfold: no display available (DISPLAY is not set)." >&2
  echo "Start the game from a graphical desktop session, or run it under Xvfb: xvfb-run make play" >&2
  exit 1
fi
mkdir -p "$here/data/custom"
exec "$here/$build_dir/lumenfold"
