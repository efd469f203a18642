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
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error
