#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# installed-start.sh CMAKE BUILD_DIR: install BUILD_DIR with CMAKE into a temporary prefix, start
# the installed program under a virtual X server in an empty working directory and pass once its
# first refresh has written adjustment.ini there. The program has no way to quit headless, so it
# is ended by its pid.
set -euo pipefail
cmake=$1 build_dir=$2
tmp=$(mktemp -d)
runner=
cleanup() {
    if [ -n "$runner" ]; then
        kill "$(cat "$tmp/pid" 2>/dev/null)" 2>/dev/null || true
        wait "$runner" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

"$cmake" --install "$build_dir" --prefix "$tmp/prefix" >/dev/null
mkdir "$tmp/work"
cd "$tmp/work"
# The shell records its own pid, then becomes the program, so the pid is the program's.
# shellcheck disable=SC2016 # $$ is for that inner shell
xvfb-run -a sh -c 'echo $$ >"$1"; exec "$2"' sh "$tmp/pid" "$tmp/prefix/bin/rezistika" &
runner=$!

for _ in $(seq 150); do
    [ -f adjustment.ini ] && break
    if ! kill -0 "$runner" 2>/dev/null; then
        echo "the program ended before writing adjustment.ini" >&2
        exit 1
    fi
    sleep 0.1
done
[ -f adjustment.ini ] || { echo "adjustment.ini did not appear within 15 s" >&2; exit 1; }
kill "$(cat "$tmp/pid")" || { echo "the program ended after writing adjustment.ini" >&2; exit 1; }
