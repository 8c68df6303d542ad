# SPDX-License-Identifier: MIT
# Sourced by the test scripts that start the program: a scratch directory, failures noted
# without stopping, and the program started last ended by its pid on every way out.
# shellcheck shell=bash

scratch=$(mktemp -d)
started=
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

stop_started() {
    [ -n "$started" ] || return 0
    kill "$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
    started=
}
trap 'stop_started; rm -rf "$scratch"' EXIT

# start_in DIR COMMAND...: starts COMMAND in the background with DIR as its working directory.
start_in() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") &
    started=$!
}

# wait_until CONDITION...: polls until CONDITION holds, the started program ends or 15 s pass;
# whether it holds.
wait_until() {
    for _ in $(seq 150); do
        "$@" && return 0
        kill -0 "$started" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}
