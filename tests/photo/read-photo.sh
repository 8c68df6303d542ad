#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# read-photo.sh PROGRAM RIG CHECK: `rezistika --read-photo FILE` with no display. A photo is
# answered with JSON that CHECK finds true to the contract; a picture without a resistor with
# a reason; a file that is no readable photo, or larger than 50 megapixels (a real 20000×20000
# PNG, small on disk), with status 1, one line on standard error and nothing on standard
# output; damaged photos with one or the other. The program itself links no OpenCV.
set -euo pipefail
program=$1 rig=$2 check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # anything that opened a window would fail at once

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# png WIDTH HEIGHT PATH [black]: a PNG of light grey pixels, or of 1-bit black ones (which
# compress to almost nothing), written row by row.
png() {
    python3 - "$@" <<'EOF_PNG'
import struct, sys, zlib
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
black = sys.argv[4:] == ["black"]
row = b"\0" + (b"\0" * ((width + 7) // 8) if black else b"\xc8\xc8\xcd" * width)
packer = zlib.compressobj(9)
data = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
header = struct.pack(">IIBBBBB", width, height, 1 if black else 8, 0 if black else 2, 0, 0, 0)
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data)
              + chunk(b"IEND", b""))
EOF_PNG
}

# run ARGUMENTS...: the program with its output in stdout and stderr, its status in $status.
run() {
    set +e
    "$program" "$@" >stdout 2>stderr
    status=$?
    set -e
}

refused() {
    local file=$1
    run --read-photo "$file"
    [ "$status" -eq 1 ] || fail "$file: status $status, expected 1"
    [ ! -s stdout ] || fail "$file: standard output: $(cat stdout)"
    [ "$(wc -l <stderr)" -eq 1 ] && [[ $(cat stderr) == "rezistika: $file: "* ]] ||
        fail "$file: standard error: $(cat stderr)"
}

answered() {
    local file=$1
    shift
    run --read-photo "$file"
    [ "$status" -eq 0 ] || fail "$file: status $status: $(cat stderr)"
    [ ! -s stderr ] || fail "$file: standard error: $(cat stderr)"
    python3 "$check" "$file" "$@" <stdout || fail "$file: $(cat stdout)"
}

mkdir folder.jpg
: >empty.jpg
echo "Not a picture, only text." >text.jpg
head -c 20000 "$rig/images/0000.jpg" >cut.jpg
head -c 3000 /dev/urandom >noise.png
png 20000 20000 huge.png black
for file in missing.jpg folder.jpg empty.jpg text.jpg cut.jpg noise.png huge.png; do
    refused "$file"
done
[ "$(stat -c %s huge.png)" -lt 1000000 ] || fail "huge.png is not small on disk"

png 1 1 dot.png
png 640 480 table.png
answered dot.png 1 1 --empty
answered table.png 640 480 --empty
cp "$rig/images/0033.jpg" "photo with spaces.jpg"
for file in "$rig/images/0000.jpg" "$rig/images/0124.jpg" "photo with spaces.jpg"; do
    answered "$file" 640 480
done
"$program" --read-photo="$rig/images/0063.jpg" | python3 "$check" "$rig/images/0063.jpg" 640 480 ||
    fail "--read-photo=FILE"

# Damaged copies of a JPEG and a PNG: either an answer or one line, never a crash or a hang.
python3 - "$rig/images/0000.jpg" <<'EOF_DAMAGE'
import random, sys
photo = open(sys.argv[1], "rb").read()
random.seed(21)
for i in range(24):
    damaged = bytearray(photo)
    for _ in range(random.choice((1, 8, 64))):
        damaged[random.randrange(len(damaged))] = random.randrange(256)
    open(f"damaged{i}.jpg", "wb").write(damaged)
EOF_DAMAGE
for file in damaged*.jpg; do
    run --read-photo "$file"
    case $status in
    0) python3 "$check" "$file" 640 480 --any <stdout || fail "$file: $(cat stdout)" ;;
    1) [ "$(wc -l <stderr)" -eq 1 ] && [ ! -s stdout ] || fail "$file: $(cat stderr)" ;;
    *) fail "$file: status $status: $(cat stderr)" ;;
    esac
done

run --read-photo
[ "$status" -eq 2 ] && [ -s stderr ] || fail "--read-photo alone: status $status"

if readelf -d "$program" | grep -i 'NEEDED.*opencv'; then fail "the program links OpenCV"; fi
exit "$failed"
