#!/bin/sh
# SPDX-License-Identifier: MIT
# Every translation catalogue holds each text marked in the sources, translated, and nothing
# else: lupdate, run on a copy as the update_translations target runs it, changes nothing, and
# no entry is unfinished.
# Arguments: cmake, lupdate, the lupdate project the build wrote (.cmake), Qt's script that turns it
# into JSON, the catalogues, then "--" and lupdate's options.
set -eu
cmake=$1 lupdate=$2 project=$3 generate=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
catalogues=""
while [ "$1" != "--" ]; do
    catalogues="$catalogues $1"
    shift
done
shift
"$cmake" -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generate"
failed=0
for catalogue in $catalogues; do
    copy="$work/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    "$lupdate" -project "$work/project.json" -ts "$copy" "$@" 2>/dev/null
    if ! cmp -s "$catalogue" "$copy"; then
        echo "$catalogue is not what lupdate makes of the sources" \
             "(cmake --build --preset ci --target update_translations, then translate):"
        diff -u "$catalogue" "$copy" || true
        failed=1
    fi
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$catalogue has unfinished entries:"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>'
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "every catalogue is complete:$catalogues"
exit "$failed"
