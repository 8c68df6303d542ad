#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# qt-options.sh PROGRAM, on an X server (run under xvfb-run): Qt and its X11 platform take the
# options they know from the command line; what they leave must be the program's own. An option
# in the name=value form that Qt does not read so is refused, as is anything unknown: one line
# and a hint on standard error, status 2, before any window shows.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/option-cases.sh"
mkdir -m 700 runtime
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb

run_cases <<EOF_CASES
--display=:1|2||rezistika: Unknown option 'display'.
-qwindowtitle=X|2||rezistika: Unknown option 'qwindowtitle'.
--platform=offscreen|2||rezistika: Unknown option 'platform'.
-name x --frobnicate|2||rezistika: Unknown option 'frobnicate'.
-nograb extra|2||rezistika: Unexpected argument 'extra'.
-name x -dograb --xdg-config=1|2||rezistika: Unexpected value after '--xdg-config'.
-style=fusion --version|0|rezistika 0\.1\.7\.0|
-name x -nograb --help|0|Usage: [^ ]*rezistika \[options\].*|
EOF_CASES

[ -z "$(ls -A . | grep -v -x -e stdout -e stderr -e runtime)" ] || fail "files appeared: $(ls -A)"
exit "$failed"
