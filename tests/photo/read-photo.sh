#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# read-photo.sh PROGRAM RIG CHECK: `rezistika --read-photo FILE` with no display. A photo is
# answered with JSON that CHECK finds true to the contract; a picture without a resistor or
# without colour with a reason's code; a file that is no readable photo, cut off, or larger
# than the reader takes (a real 20000×20000 PNG, small on disk), with status 1, its refusal's
# code as JSON and one line of its own on standard error, in the user's language; damaged
# photos with one or the other. Photos within the limits are read, however large the file or
# its image (a 16-bit 6000×4000 PNG near 70 MB, a noisy 6480×6480 grey one), and file names
# are bytes, whatever the locale. The program itself links no OpenCV.
set -euo pipefail
program=$1 rig=$2 check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb  # anything that opened a window would fail at once

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# png WIDTH HEIGHT PATH [black | deep | noisy-grey]: a PNG of light grey pixels, of 1-bit black
# ones (which compress to almost nothing), of 16-bit colour noise in two of every three
# samples (near 70 MB at 6000×4000), or of 8-bit grey noise, written row by row.
png() {
    python3 - "$@" <<'EOF_PNG'
import os, struct, sys, zlib
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
kind = sys.argv[4] if len(sys.argv) > 4 else "grey"
def chunk(name, data):
    return struct.pack(">I", len(data)) + name + data + struct.pack(">I", zlib.crc32(name + data))
def deep_row():
    row = bytearray(width * 6)
    row[0::3] = os.urandom(len(row[0::3]))
    return bytes(row)
rows = {"black": lambda: b"\0" * ((width + 7) // 8),
        "grey": lambda: b"\xc8\xc8\xcd" * width,
        "deep": deep_row,
        "noisy-grey": lambda: os.urandom(width)}[kind]
depth, colour = {"black": (1, 0), "grey": (8, 2), "deep": (16, 2), "noisy-grey": (8, 0)}[kind]
packer = zlib.compressobj(9 if kind in ("black", "grey") else 1)
constant = kind in ("black", "grey")
row = rows() if constant else None
with open(path, "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n"
              + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)))
    data = b"".join(packer.compress(b"\0" + (row if constant else rows())) for _ in range(height))
    out.write(chunk(b"IDAT", data + packer.flush()) + chunk(b"IEND", b""))
EOF_PNG
}

# field NAME < answer: a field of the JSON answer on standard input, as text; empty when there
# is no such field or no JSON.
field() {
    python3 -c '
import json, sys
try:
    print(json.load(sys.stdin).get(sys.argv[1], ""))
except ValueError:
    pass' "$1"
}

# run ARGUMENTS...: the program with its output in stdout and stderr, its status in $status;
# under the environment of $launch, if set.
launch=()
run() {
    set +e
    "${launch[@]}" "$program" "$@" >stdout 2>stderr
    status=$?
    set -e
}

# refused FILE CODE [SENTENCE]: status 1, the refusal's code and sentence on standard output,
# and the same sentence, alone, on standard error.
refused() {
    local file=$1 code=$2 sentence=${3-}
    run --read-photo "$file"
    [ "$status" -eq 1 ] || fail "$file: status $status, expected 1"
    [ "$(wc -l <stdout)" -eq 1 ] && [ "$(field refusal <stdout)" = "$code" ] ||
        fail "$file: standard output: $(cat stdout), expected the refusal $code"
    local text
    text=$(field refusal_text <stdout)
    [ "$(wc -l <stderr)" -eq 1 ] && [ "$(cat stderr)" = "rezistika: $file: $text" ] ||
        fail "$file: standard error: $(cat stderr), expected the line of «$text»"
    [ -z "$sentence" ] || [ "$text" = "$sentence" ] || fail "$file: «$text», expected «$sentence»"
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
png 640 480 table.png
head -c "$(($(stat -c %s table.png) / 2))" table.png >cut.png
(head -c 20000 "$rig/images/0000.jpg" && printf '\377\331') >cut-with-an-end.jpg
refused missing.jpg no-such-file "нет такого файла"
refused folder.jpg folder
refused empty.jpg empty
refused text.jpg not-an-image
refused noise.png not-an-image
refused cut.jpg cut-off "файл обрезан: в нём только часть изображения"
refused cut-with-an-end.jpg cut-off
refused cut.png cut-off  # libpng writes a line of its own for it: not to be seen
refused huge.png too-many-pixels "изображение 400 Мп, больше 50 Мп"
[ "$(stat -c %s huge.png)" -lt 1000000 ] || fail "huge.png is not small on disk"
LANGUAGE=en refused missing.jpg no-such-file "there is no such file"
LANGUAGE=en refused huge.png too-many-pixels "the picture is 400 MP, more than 50 MP"
LANGUAGE=ru:en refused missing.jpg no-such-file "нет такого файла"
(unset LANGUAGE LC_ALL LC_MESSAGES && LANG=en_US.UTF-8 refused missing.jpg no-such-file \
    "there is no such file")

png 1 1 dot.png
answered dot.png 1 1 --empty
answered table.png 640 480 --empty
[ "$(field reason <stdout)" = no-colour ] || fail "table.png: $(cat stdout), expected no-colour"
png 6000 4000 deep.png deep
png 6480 6480 grey.png noisy-grey
answered deep.png 6000 4000 --any
# Its deadline's alarm, come early while the photo is decoded (for a second or so).
launch=(timeout --preserve-status -s ALRM 0.1)
refused deep.png timeout "чтение фото заняло слишком много времени"
launch=()
answered grey.png 6480 6480 --empty
[ "$(field reason <stdout)" = no-colour ] || fail "grey.png: $(cat stdout), expected no-colour"

# A name that is no UTF-8, under a UTF-8 locale and a Windows-1251 one (made here).
name=$'lat\xe9.png'
cp table.png "$name"
mkdir locales
localedef -i ru_RU -f CP1251 locales/ru_RU.CP1251 2>/dev/null ||
    [ -d locales/ru_RU.CP1251 ] || fail "localedef made no ru_RU.CP1251"
for locale in C.UTF-8 ru_RU.CP1251; do
    launch=(env LOCPATH="$work/locales" LC_ALL=$locale)
    run --read-photo "$name"
    [ "$status" -eq 0 ] && [ "$(field reason <stdout)" = no-colour ] ||
        fail "$locale: $name: status $status: $(cat stdout) $(cat stderr)"
    refused "missing $name" no-such-file
done
launch=()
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
    1) [ "$(wc -l <stderr)" -eq 1 ] && [ -n "$(field refusal <stdout)" ] ||
        fail "$file: $(cat stdout) $(cat stderr)" ;;
    *) fail "$file: status $status: $(cat stderr)" ;;
    esac
done

run --read-photo
[ "$status" -eq 2 ] && [ -s stderr ] || fail "--read-photo alone: status $status"

if readelf -d "$program" | grep -i 'NEEDED.*opencv'; then fail "the program links OpenCV"; fi
exit "$failed"
