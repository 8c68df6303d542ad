#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# options.sh PROGRAM: what the command line alone decides, with no display to open: help and
# version on standard output with status 0, mistakes as one line and a hint on standard error
# with status 2; a start without a display as one line and status 1, help and version that
# cannot be written with status 1. None of them may start the window or write settings.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/option-cases.sh"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # a window would fail at once here instead of being hidden

run_cases <<EOF_CASES
--version|0|rezistika 0\.1\.7\.0|
-v|0|rezistika 0\.1\.7\.0|
--help|0|Usage: [^ ]*rezistika \[options\].*--settings-dir <dir>.*--xdg-config.*|
-h|0|Usage: .*|
--bogus|2||rezistika: Unknown option 'bogus'.
-x --version|2||rezistika: Unknown option 'x'.
--settings-dir|2||rezistika: Missing value after '--settings-dir'.
--settings-dir=|2||rezistika: --settings-dir needs a name.
--xdg-config=1|2||rezistika: Unexpected value after '--xdg-config'.
--version=1|2||rezistika: Unexpected value after '--version'.
--frobnicate --settings-dir=a|2||rezistika: Unknown option 'frobnicate'.
--settings-dir a --xdg-config|2||rezistika: --settings-dir and --xdg-config exclude each other.
list.txt|2||rezistika: Unexpected argument 'list.txt'.
EOF_CASES

# expect_line STATUS LINE COMMAND...: the command ends with STATUS and this one line on standard
# error.
expect_line() {
    local status=$1 line=$2 got
    shift 2
    set +e
    "$@" >stdout 2>stderr
    got=$?
    set -e
    [ "$got" -eq "$status" ] || fail "'$*': status $got, expected $status"
    [ "$(cat stderr)" = "$line" ] || fail "'$*': standard error was: $(cat stderr)"
}

# No display: one line with Qt's reason, not Qt's abort.
expect_line 1 "rezistika: cannot open display: could not connect to display (DISPLAY is not set)" \
    "$program"
# Far from the numbers xvfb-run hands out (99 and up) to the tests that run beside this one.
unused=$((4000 + RANDOM % 1000))
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
expect_line 1 "rezistika: cannot open display: could not connect to display :$unused" \
    env DISPLAY=":$unused" "$program" --settings-dir=kept

# Help and version that cannot be written.
for option in --help --version; do
    expect_line 1 "rezistika: cannot write to standard output: No space left on device" \
        sh -c '"$0" "$1" >/dev/full' "$program" "$option"
done

[ -z "$(ls -A . | grep -v -x -e stdout -e stderr)" ] || fail "files appeared: $(ls -A)"
exit "$failed"
