#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# window-class.sh DESKTOP_ENTRY PROGRAM, on an X server (run under xvfb-run): the main window's
# WM_CLASS is ASCII and its class is the entry's StartupWMClass, so that docks match the
# window to its entry.
set -euo pipefail
entry=$1 program=$2
source "$(dirname "${BASH_SOURCE[0]}")/../started-program.sh"

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { fail "$entry has no StartupWMClass"; exit 1; }

main_window() { xwininfo -root -tree | awk '/"Цвет -> Номинал"/ {print $1; exit}'; }
has_main_window() { [ -n "$(main_window)" ]; }
start_in "$scratch" "$program"
wait_until has_main_window || { fail "no window titled «Цвет -> Номинал»"; exit 1; }

# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$(main_window)" WM_CLASS)
if [[ ! $wm_class =~ ^WM_CLASS\(STRING\)\ =\ \"([ -~]+)\",\ \"([ -~]+)\"$ ]]; then
    fail "WM_CLASS is not two ASCII names: $wm_class"
elif [ "${BASH_REMATCH[2]}" != "$wanted" ]; then
    fail "window class ${BASH_REMATCH[2]}, StartupWMClass $wanted"
fi
exit "$failed"
