#!/bin/bash
# Builds the game and starts it. Options go to the game: see ./run.sh --help.
# While no payment server is configured, a sandbox one runs for as long as the game does.
set -euo pipefail
root=$(dirname "$0")

# Whether the shipped settings or a --config file name a payment server. A pipe is left unread for the game.
has_payment_server() {
    local file files=("$root/assets/settings/payment.json")
    while (($# > 0)); do
        case $1 in
            --config) files+=("${2-}") ;;
            --config=*) files+=("${1#*=}") ;;
        esac
        shift
    done
    for file in "${files[@]}"; do
        [[ -f $file ]] && grep -qzE '"payCenterUrl"\s*:\s*"[^"]' -- "$file" && return 0
    done
    return 1
}

"$root/scripts/build.sh" build mirefell
if has_payment_server "$@"; then
    exec "$root/build/bin/mirefell" "$@"
fi

# The sandbox's keys reach the game through a pipe, so they are in no file and no argument. The game takes this
# shell's place as the sandbox's parent, so the sandbox stops however the game ends.
cmake --build "$root/build" --target sandbox_server
exec "$root/build/bin/mirefell" --config <(exec "$root/build/bin/sandbox_server" --end-with-parent) "$@"
