#!/usr/bin/env bash
# deb-contents.sh CPACK BUILD_DIR VERSION: build the Debian package of BUILD_DIR with CPACK in a
# temporary directory and check that it carries VERSION, the library dependencies found by
# dpkg-shlibdeps, the recommended packages and every installed file.
set -euo pipefail
cpack=$1 build_dir=$2 version=$3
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
expect_field Recommends '^fonts-liberation, qt6-translations-l10n$'

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in \
    ./usr/bin/rezistika \
    ./usr/share/applications/org.rezistika.Rezistika.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.rezistika.Rezistika.svg \
    ./usr/share/icons/hicolor/32x32/apps/org.rezistika.Rezistika.png \
    ./usr/share/metainfo/org.rezistika.Rezistika.metainfo.xml; do
    grep -qxF "$path" <<<"$contents" || { echo "missing from the package: $path" >&2; failed=1; }
done
exit "$failed"
