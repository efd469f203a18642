#!/bin/bash
# Builds the game and starts it. Options go to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" build mirefell
exec "$root/build/bin/mirefell" "$@"
