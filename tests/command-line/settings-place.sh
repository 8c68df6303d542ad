#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# settings-place.sh PROGRAM, on an X server (run under xvfb-run): where each way of starting
# keeps adjustment.ini; Qt's own options on the same command line reach Qt. Each case starts the program in an empty working directory with an
# empty home, waits for its first refresh to write the file where expected, checks that no
# other adjustment.ini appeared and that the directories made for it are private (0700), then
# ends the program by its pid.
set -euo pipefail
program=$1
source "$(dirname "${BASH_SOURCE[0]}")/../started-program.sh"

# check_case NAME EXPECTED PRIVATE_DIRS -- ENV... -- ARGS...: EXPECTED and the private
# directories are relative to the case's folder, which holds work/ (the working directory) and
# home/.
check_case() {
    local name=$1 expected=$2 private=$3 env=()
    shift 4
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    local dir=$scratch/$name
    mkdir -p "$dir/work" "$dir/home"
    start_in "$dir/work" env -u XDG_CONFIG_HOME HOME="$dir/home" "${env[@]}" "$program" "$@"
    wait_until test -f "$dir/$expected" || fail "$name: no $expected"
    kill -0 "$started" 2>/dev/null || fail "$name: the program ended early"
    stop_started
    local found
    found=$(cd "$dir" && find . -name adjustment.ini -printf '%P\n')
    [ "$found" = "$expected" ] || fail "$name: settings files found: $found"
    for made in $private; do
        [ "$(stat -c %a "$dir/$made")" = 700 ] || fail "$name: $made is not private"
    done
}

existing=$scratch/settings-dir-existing/work/kept
mkdir -p "$existing"
chmod 755 "$existing"

# name | where adjustment.ini must be | directories that must be 0700 | environment | arguments
while IFS='|' read -r name expected private env args; do
    read -r -a env_words <<<"$env"
    read -r -a arg_words <<<"$args"
    check_case "$name" "$expected" "$private" -- "${env_words[@]}" -- "${arg_words[@]}"
done <<'CASES'
terminal|work/adjustment.ini||||
settings-dir|work/a/b/adjustment.ini|work/a work/a/b||--settings-dir a/b
settings-dir-existing|work/kept/adjustment.ini|||--settings-dir kept
qt-options-pass|work/q/adjustment.ini|work/q||-platform xcb -style=fusion --settings-dir q
qt-x11-options-pass|work/x/adjustment.ini|work/x||-name x -nograb -dograb -geometry 640x520+5+5 --settings-dir=x
settings-dir-dotdot|work/a/c/adjustment.ini|work/a work/a/c||--settings-dir a/b/../c
menu|home/.config/rezistika/adjustment.ini|home/.config home/.config/rezistika||--xdg-config
menu-relative-config-home|home/.config/rezistika/adjustment.ini|home/.config home/.config/rezistika|XDG_CONFIG_HOME=config|--xdg-config
CASES
[ "$(stat -c %a "$existing")" = 755 ] || fail "an existing directory changed mode"

# An absolute XDG_CONFIG_HOME outside the home.
check_case menu-config-home cfg/rezistika/adjustment.ini cfg/rezistika \
    -- "XDG_CONFIG_HOME=$scratch/menu-config-home/cfg" -- --xdg-config

# The display named on the command line, as Qt's X11 platform reads it.
check_case qt-display work/adjustment.ini "" -- -- -display "$DISPLAY"

# A directory's name in bytes that are not UTF-8 ("Папка" in CP1251) is used as it is.
folder=$(printf '\xcf\xe0\xef\xea\xe0')
check_case settings-dir-bytes "work/$folder/adjustment.ini" "work/$folder" -- LC_ALL=C.UTF-8 -- \
    --settings-dir "$folder"

# An XDG_CONFIG_HOME with "..": the directory created is the one written.
check_case menu-config-home-dotdot cfg/conf/rezistika/adjustment.ini \
    "cfg cfg/conf cfg/conf/rezistika" \
    -- "XDG_CONFIG_HOME=$scratch/menu-config-home-dotdot/cfg/sub/../conf" -- --xdg-config

# Without a usable HOME and without an account home (the user nobody's is /nonexistent), the
# settings stay in the working directory, and the program says so; no home is created.
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$scratch"
    for home in unset /nowhere-rezistika/home; do
        dir=$scratch/menu-no-home-${home//\//-}
        mkdir -p "$dir/work"
        chown 65534:65534 "$dir/work"
        home_env=(-u HOME)
        [ "$home" = unset ] || home_env=(HOME="$home")
        start_in "$dir/work" setpriv --reuid=65534 --regid=65534 --clear-groups \
            env -u XDG_CONFIG_HOME "${home_env[@]}" "$program" -platform offscreen --xdg-config \
            2>"$dir/stderr"
        wait_until test -f "$dir/work/adjustment.ini" || fail "HOME $home: no work/adjustment.ini"
        stop_started
        grep -q -x "rezistika: --xdg-config: no home folder.*working directory" "$dir/stderr" ||
            fail "HOME $home: standard error was: $(cat "$dir/stderr")"
        [ ! -e /nowhere-rezistika ] && [ ! -e /nonexistent ] || fail "HOME $home: a home was made"
    done
fi
exit "$failed"
