#!/bin/bash
# build.sh FOLDER TARGET [CMAKE-OPTION]...: installs the missing packages, then builds the target in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
target=$2
shift 2

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] || missing+=("$package")
    done < <(grep '^[a-z]' packages.txt)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

if command -v dpkg-query >/dev/null; then
    install_missing_packages
else
    echo "This is not Debian: the counterparts of packages.txt must be installed already." >&2
fi

# ccache keeps its files in the home folder; a user who can't write there keeps them in the build folder.
if command -v ccache >/dev/null; then
    cache=$(ccache --get-config cache_dir 2>/dev/null || true)
    if [[ -z $cache ]] || ! mkdir -p "$cache" 2>/dev/null || [[ ! -w $cache ]]; then
        export CCACHE_DIR=$PWD/$folder/ccache
    fi
fi

if [[ ! -f $folder/build.ninja || $# -gt 0 ]]; then
    cmake -S . -B "$folder" -G Ninja "$@"
fi
cmake --build "$folder" --target "$target"
