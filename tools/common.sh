# SPDX-License-Identifier: MIT
# Shared by tools/run, tools/test and tools/fuzz: install what is missing, then configure and
# build. Works from any directory: CMake and CTest read their presets from the checkout's root.
# shellcheck shell=bash

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

ensure_packages() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$ROOT/tools/packages.txt")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# build PRESET [TARGET]: configure (first time) and build with a CMake preset, everything or
# only TARGET and what it needs.
build() {
    local preset=$1 target=${2-}
    (
        cd "$ROOT"
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" ${target:+--target "$target"}
    )
}

# run_tests PRESET: every test of a CMake test preset.
run_tests() {
    (cd "$ROOT" && ctest --preset "$1" -j "$(nproc)")
}
