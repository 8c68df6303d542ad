#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools-elsewhere.sh ROOT, on an X server (run under xvfb-run): the quick-start scripts work
# when started from a directory outside the checkout ROOT.
#  - tools/run builds the program (the default preset) and hands it its arguments: --version
#    prints the version alone on standard output; without arguments the program starts in the
#    caller's directory and writes its adjustment.ini there. The program's target alone brings
#    its photo reader: with the reader taken out of the tree first, --read-photo reads a photo.
#  - tools/test runs CMake and CTest from the checkout, where their presets are. Both are
#    stand-ins here that note where they ran and with what, so the suite does not run itself.
set -euo pipefail
root=$1
source "$(dirname "${BASH_SOURCE[0]}")/../started-program.sh"
caller=$scratch/caller
mkdir "$caller"
cd "$caller"

rm -f "$root/build/default/rezistika-photo"
version=$("$root/tools/run" --version 2>"$scratch/run.log") ||
    { cat "$scratch/run.log" >&2; fail "tools/run --version failed"; }
[ "$version" = "rezistika 0.1.7.0" ] || fail "tools/run --version printed: $version"
photo=$root/tests/photo/rig/images/0000.jpg
if "$root/tools/run" --read-photo "$photo" >"$scratch/photo.json" 2>"$scratch/run.log"; then
    grep -q '"proposals":' "$scratch/photo.json" ||
        fail "tools/run --read-photo answered: $(head -c 300 "$scratch/photo.json")"
else
    fail "tools/run --read-photo failed: $(tail -n 1 "$scratch/run.log")"
fi

start_in "$caller" "$root/tools/run"
wait_until test -f adjustment.ini || fail "no adjustment.ini in the caller's directory"
stop_started
rm -f adjustment.ini

mkdir "$scratch/bin"
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $(pwd) $*" >>"%s"\n' "$tool" "$scratch/calls" >"$scratch/bin/$tool"
    chmod +x "$scratch/bin/$tool"
done
PATH="$scratch/bin:$PATH" "$root/tools/test" ci >/dev/null || fail "tools/test ci failed"
expected="cmake $root --preset ci
cmake $root --build --preset ci
ctest $root --preset ci -j $(nproc)"
[ "$(cat "$scratch/calls")" = "$expected" ] || fail "tools/test ran: $(cat "$scratch/calls")"

status=0
"$root/tools/test" everything 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "tools/test with an unknown stage: status $status"
[ -z "$(ls -A)" ] || fail "files left in the caller's directory: $(ls -A)"
exit "$failed"
