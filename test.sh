#!/bin/bash
# Builds everything and runs the tests. With --sanitize, under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

case ${1-} in
    '')
        folder=build
        options=()
        ;;
    --sanitize)
        folder=build-sanitize
        options=('-DMIREFELL_SANITIZE=address,undefined' -DMIREFELL_BENCH=OFF -DCMAKE_BUILD_TYPE=None
            '-DCMAKE_CXX_FLAGS=-O1 -g1')
        ;;
    *)
        echo "Usage: $0 [--sanitize]" >&2
        exit 2
        ;;
esac

scripts/build.sh "$folder" all "${options[@]}"

# The tests that make a folder refuse writes mount on it, each in a mount namespace of its own: root's, or for anyone
# else one inside a user namespace. Where neither is to be had they are skipped, or fail with MIREFELL_DISK_TESTS=required.
if ((EUID != 0)) && ! unshare --user --map-root-user --mount true 2>/dev/null; then
    why="this user may not mount, and unshare --user --map-root-user --mount fails here (or is missing)"
    if [[ ${MIREFELL_DISK_TESTS-} == required ]]; then
        echo "The tests on a full disk or a read-only folder can't run, and must: $why." >&2
        exit 1
    fi
    echo "The tests on a full disk or a read-only folder are skipped: $why."
fi
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error
