#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# deb-contents.sh CPACK BUILD_DIR VERSION LINTIAN: build the Debian package of BUILD_DIR with CPACK in a
# temporary directory and check that it carries VERSION, the library dependencies found by
# dpkg-shlibdeps (the photo reader's OpenCV among them), the recommended packages and every
# installed file, with each of the icon's renderings of its theme size; and that LINTIAN finds
# no error and no warning in it.
set -euo pipefail
cpack=$1 build_dir=$2 version=$3 lintian=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/rezistika_"$version"_*.deb)
[ -f "${debs[0]}" ] || { echo "no rezistika_${version}_*.deb in the cpack output" >&2; exit 1; }
deb=${debs[0]}

failed=0
expect_field() {
    local field=$1 pattern=$2 value
    value=$(dpkg-deb --field "$deb" "$field")
    [[ $value =~ $pattern ]] || { echo "$field is '$value', expected /$pattern/" >&2; failed=1; }
}
expect_field Package '^rezistika$'
expect_field Version "^${version//./\\.}$"
expect_field Depends 'libqt6widgets6'
expect_field Depends 'libopencv-imgproc406'
expect_field Recommends '^fonts-liberation, qt6-translations-l10n$'

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
icon_sizes=(16 22 24 32 48 64 128 256)
icons=()
for size in "${icon_sizes[@]}"; do
    icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.rezistika.Rezistika.png")
done
for path in \
    ./usr/bin/rezistika \
    ./usr/libexec/rezistika/rezistika-photo \
    ./usr/share/applications/org.rezistika.Rezistika.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.rezistika.Rezistika.svg \
    "${icons[@]}" \
    ./usr/share/metainfo/org.rezistika.Rezistika.metainfo.xml \
    ./usr/share/man/man1/rezistika.1.gz \
    ./usr/share/doc/rezistika/copyright \
    ./usr/share/doc/rezistika/changelog.gz; do
    grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path" >&2; failed=1; }
done

dpkg-deb -x "$deb" "$out/root"
for size in "${icon_sizes[@]}"; do
    icon=$out/root/usr/share/icons/hicolor/${size}x${size}/apps/org.rezistika.Rezistika.png
    [ -f "$icon" ] || continue
    file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
        { echo "not a $size px PNG: $(file -b "$icon")" >&2; failed=1; }
done

# Tags at information level and below are advice; errors and warnings fail.
report=$("$lintian" --fail-on none "$deb" 2>/dev/null)
if grep -E '^[EW]: ' <<<"$report" >&2; then failed=1; fi
exit "$failed"
