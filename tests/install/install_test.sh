#!/usr/bin/env bash
# Installs the build into a fresh DESTDIR and checks what a player gets: every
# file and nothing else, icons at their sizes, a valid desktop entry, metainfo
# and manual page, and the installed game answering its command line and
# keeping its table in the user's data folder of a fresh home.
#   install_test.sh <build folder> <list of installed files>
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../support/game_copies.sh"
build=$(realpath "$1")
expected=$(realpath "$2")
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$expected" <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the list"

for icon in "$root"/usr/share/icons/hicolor/*/apps/org.kelvora.Kelvora.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(identify -format '%wx%h' "$icon")" = "$size" ] || fail "$icon is not $size"
done
desktop-file-validate "$root/usr/share/applications/org.kelvora.Kelvora.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.kelvora.Kelvora.metainfo.xml" >/dev/null
grep -qx 'Exec=kelvora --user-data' "$root/usr/share/applications/org.kelvora.Kelvora.desktop" ||
    fail "the desktop entry does not keep the table in the user's data folder"
# The way lintian reads a manual page: any warning of groff is a fault.
for page in man6/kelvora.6 ru/man6/kelvora.6; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$root/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page $page: $warnings"
done

# The command line needs no display: without one, reaching the window system
# would abort the game.
kelvora="$root/usr/bin/kelvora"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES
    LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb)
"${no_display[@]}" "$kelvora" --help | grep -q -- '--user-data' || fail "--help"
# The usage speaks the desktop's language, or the one asked for.
"${no_display[@]}" LANG=C "$kelvora" --help | grep -q '^Использование:' ||
    fail "--help on a C locale is not in Russian"
"${no_display[@]}" LANG=ru_RU.UTF-8 "$kelvora" --lang en --help | grep -q '^Usage:' ||
    fail "--lang en does not give English"
status=0
"${no_display[@]}" "$kelvora" --lang xx >/dev/null 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "be, de, en, es, fr, it, kk, pl, pt_BR, ru, uk" "$work/err" ||
    fail "an unknown language ended with $status and did not name those that exist"
[ "$("${no_display[@]}" "$kelvora" --version)" = "kelvora 1.0" ] || fail "--version"
status=0
"${no_display[@]}" "$kelvora" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status, not 2"
[ ! -s "$work/out" ] && grep -q '^Usage:' "$work/err" || fail "the usage is not on standard error"

# A fresh home, first with XDG_DATA_HOME unset, then set; the current folder
# stays untouched.
export QT_QPA_PLATFORM=offscreen
play_in_fresh_home() { # <folder the table must appear in> [XDG_DATA_HOME]
    local table="$1/Data.dat" copy
    mkdir "$work/home" "$work/here"
    (cd "$work/here" && exec env HOME="$work/home" ${2:+"XDG_DATA_HOME=$2"} \
        "${private_network[@]}" "$kelvora" --user-data) & copy=$!
    wait_until "[ -e '$table' ]"
    [ "$(stat -c %a "$1")" = 700 ] || fail "$1 is not private"
    terminate "$copy"
    [ -f "$table" ] || fail "the table $table is gone"
    [ -z "$(ls -A "$work/here")" ] || fail "the current folder got $(ls -A "$work/here")"
    rm -rf "$work/home" "$work/here"
}
[ -z "${XDG_DATA_HOME+set}" ] || unset XDG_DATA_HOME
play_in_fresh_home "$work/home/.local/share/kelvora"
play_in_fresh_home "$work/home/data/kelvora" "$work/home/data"
echo "install: ok"
