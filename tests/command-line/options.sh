#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# options.sh PROGRAM: what the command line alone decides, with no display to open: help and
# version on standard output with status 0, mistakes as one line and a hint on standard error
# with status 2. None of them may start the window or write settings.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # a window would fail at once here instead of being hidden

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# arguments | status | standard output (regex, whole) | the error line, followed by the hint
hint="Try 'rezistika --help' for more information."
while IFS='|' read -r arguments status out err; do
    read -r -a args <<<"$arguments"
    set +e
    "$program" "${args[@]}" >stdout 2>stderr
    got=$?
    set -e
    [ "$got" -eq "$status" ] || fail "'$arguments': status $got, expected $status"
    [[ $(cat stdout) =~ ^${out}$ ]] || fail "'$arguments': standard output was: $(cat stdout)"
    expected_err=${err:+$err$'\n'$hint}
    [ "$(cat stderr)" = "$expected_err" ] || fail "'$arguments': standard error was: $(cat stderr)"
done <<EOF_CASES
--version|0|rezistika 0\.1\.7\.0|
-v|0|rezistika 0\.1\.7\.0|
--help|0|Usage: [^ ]*rezistika \[options\].*--settings-dir <dir>.*--xdg-config.*|
-h|0|Usage: .*|
--bogus|2||rezistika: Unknown option 'bogus'.
-x --version|2||rezistika: Unknown option 'x'.
--settings-dir|2||rezistika: Missing value after '--settings-dir'.
--settings-dir=|2||rezistika: --settings-dir needs a name.
--settings-dir a --xdg-config|2||rezistika: --settings-dir and --xdg-config exclude each other.
list.txt|2||rezistika: Unexpected argument 'list.txt'.
EOF_CASES

[ -z "$(ls -A . | grep -v -x -e stdout -e stderr)" ] || fail "files appeared: $(ls -A)"
exit "$failed"
