# SPDX-License-Identifier: MIT
# Sourced by the command-line scripts: an empty working directory of their own, removed at the
# end, failures noted without stopping, and a table of cases
# for the program in $program, read from standard input, one a line:
#   arguments | status | standard output (regex, whole) | the error line, followed by the hint
# shellcheck shell=bash

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

run_cases() {
    local hint="Try 'rezistika --help' for more information."
    local arguments status out err got expected_err args
    while IFS='|' read -r arguments status out err; do
        read -r -a args <<<"$arguments"
        set +e
        timeout 20 "$program" "${args[@]}" >stdout 2>stderr
        got=$?
        set -e
        [ "$got" -eq "$status" ] || fail "'$arguments': status $got, expected $status"
        [[ $(cat stdout) =~ ^${out}$ ]] || fail "'$arguments': standard output was: $(cat stdout)"
        expected_err=${err:+$err$'\n'$hint}
        [ "$(cat stderr)" = "$expected_err" ] ||
            fail "'$arguments': standard error was: $(cat stderr)"
    done
}
