#!/usr/bin/env bash
# The Debian package on a fresh, minimal Debian 12: apt must bring in Qt's own translations with
# it, and the installed Japanese program's file dialog must read Japanese there. A control run
# with Qt's translations removed must read English, or the check could not tell the two apart.
# Run by hand as root (debootstrap, chroot, mounts; it downloads the base system and the
# package's dependencies from the mirror apt uses on this machine); not part of ctest or CI.
# Usage: fresh-debian.sh [--keep] [BUILD_FOLDER]   (default $ZQ7_BUILD_DIR, else build/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=japanese-dialog.sh
. "$here/japanese-dialog.sh"

keep=false
if [ "${1:-}" = --keep ]; then
    keep=true
    shift
fi
build=$(cd "${1:-${ZQ7_BUILD_DIR:-$here/../../build}}" && pwd)
suite=bookworm
user=engineer
driver_folder=/usr/local/lib/zq7-test-driver

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

[ "$(id -u)" = 0 ] || fail "run as root: debootstrap, chroot and the mounts need it"
[ -f "$build/CPackConfig.cmake" ] || fail "$build is not a configured build folder (scripts/build)"

work=$(mktemp -d /var/tmp/fresh-debian.XXXXXX)
target=$work/root
mounted=()

mounts_left() { grep -F " $target/" /proc/mounts || true; }

# Unmounts in reverse order, and removes the root only when nothing is mounted in it any more
# (and never across a file system boundary), so a stuck mount cannot take the host's /dev along.
clean_up() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}" || true
    done
    if [ -n "$(mounts_left)" ]; then
        echo "still mounted, $work left in place:" >&2
        mounts_left >&2
    elif $keep; then
        echo "root kept: $target"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap clean_up EXIT

# The first URI apt reads the suite from, in either form of sources file.
debian_mirror() {
    local file uri
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        uri=$(awk -v suite="$suite" '
            $1 == "deb" {
                line = $0
                sub(/\[[^]]*\]/, "", line)
                split(line, field)
                if (field[3] == suite) { print field[2]; exit }
            }' "$file")
        if [ -n "$uri" ]; then echo "$uri"; return 0; fi
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        uri=$(awk -v suite="$suite" '
            function stanza_done() {
                if (!found && deb && enabled && (suites " ") ~ (" " suite " ")) {
                    print uris
                    found = 1
                    exit
                }
                deb = 0; enabled = 1; uris = ""; suites = ""
            }
            BEGIN { enabled = 1 }
            /^#/ { next }
            /^[[:space:]]*$/ { stanza_done(); next }
            tolower($1) == "types:" { deb = ($0 " ") ~ / deb / }
            tolower($1) == "enabled:" { enabled = tolower($2) != "no" }
            tolower($1) == "uris:" { uris = $2 }
            tolower($1) == "suites:" { $1 = ""; suites = $0 }
            END { stanza_done() }' "$file")
        if [ -n "$uri" ]; then echo "$uri"; return 0; fi
    done
    return 1
}

in_root() { chroot "$target" "$@"; }

# The program as the user starts it: a login of its own, offscreen, an English locale (the
# program is Japanese by its own settings, not by the locale), the driver plugin loaded.
as_user() {
    chroot --userspec="$user:$user" "$target" env -i PATH=/usr/bin:/bin HOME="/home/$user" \
        LANG=C.UTF-8 XDG_RUNTIME_DIR="/tmp/runtime-$user" QT_QPA_PLATFORM=offscreen \
        QT_PLUGIN_PATH="$driver_folder" QT_QPA_GENERIC_PLUGINS=zq7driver "$@"
}

run_program() {
    as_user ZQ7_DRIVE="$file_dialog_drive" timeout 60 "/home/$user/Desktop/ZQ-7/zq7eval/zq7eval" \
        >"$1" 2>"$1.err" || fail "zq7eval ended with $?: $(cat "$1" "$1.err")"
}

step "package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
plugin=$build/tests/install/plugins/generic/libzq7_test_driver.so
[ -f "$plugin" ] || fail "no driver plugin: build the target zq7_test_driver"
echo "$(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $(dpkg-deb --field "$deb" Depends)"

step "fresh Debian 12 (debootstrap --variant=minbase $suite)"
command -v debootstrap >/dev/null || apt-get install -y debootstrap >"$work/apt-host.log" 2>&1 ||
    { cat "$work/apt-host.log" >&2; fail "apt-get install debootstrap"; }
mirror=$(debian_mirror) || fail "no '$suite' source in /etc/apt/sources.list or sources.list.d"
debootstrap --variant=minbase "$suite" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap"; }
echo "$(in_root dpkg-query -W -f='.\n' | wc -l) packages, $(du -sh --one-file-system "$target" | cut -f1)"
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$target/$fs"
    mounted+=("$target/$fs")
done
in_root dpkg-query -W qt6-translations-l10n >/dev/null 2>&1 && fail "the fresh root already has Qt's translations"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$target/tmp/"
in_root apt-get update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/$(basename "$deb")" \
    >>"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log" >&2; fail "apt-get install of the package"; }
sed -n '/^The following NEW packages/,/^[0-9]* upgraded/p' "$work/apt.log" | tail -1
in_root dpkg-query -W -f='${Status}\n' qt6-translations-l10n | grep -qx 'install ok installed' ||
    fail "qt6-translations-l10n did not come in with the package"
[ -f "$target/usr/share/qt6/translations/qtbase_ja.qm" ] || fail "no qtbase_ja.qm in the root"
echo "qt6-translations-l10n $(in_root dpkg-query -W -f='${Version}' qt6-translations-l10n)" \
     "installed with it: /usr/share/qt6/translations/qtbase_ja.qm," \
     "$(stat -c %s "$target/usr/share/qt6/translations/qtbase_ja.qm") bytes"

step "Install, then the Japanese program's file dialog, as user $user"
mkdir -p "$target$driver_folder/generic"
cp "$plugin" "$target$driver_folder/generic/"
in_root useradd --create-home "$user"
as_user mkdir -p -m 700 "/home/$user/Desktop" "/tmp/runtime-$user"
as_user sh -c "cd /opt/zq7eval && ZQ7_DRIVE='click:AbColBitBtn4 click:AbColBitBtn2' timeout 60 ./Install" \
    >"$work/install.out" 2>"$work/install.err" || fail "Install ended with $?: $(cat "$work/install.out")"
grep -qxF "open:/home/$user/Desktop/ZQ-7/zq7eval" "$work/install.out" ||
    fail "Install did not install onto the desktop: $(cat "$work/install.out")"
run_program "$work/with.out"
grep '^filedialog:\|^label:\|^button:' "$work/with.out" | paste -sd ' '
missing=$(missing_japanese_dialog_texts "$work/with.out") ||
    fail "the file dialog lacks Qt's Japanese texts: $missing"

step "control: the same without qt6-translations-l10n"
in_root dpkg --remove --force-depends qt6-translations-l10n >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; fail "dpkg --remove qt6-translations-l10n"; }
run_program "$work/without.out"
grep '^filedialog:\|^label:\|^button:' "$work/without.out" | paste -sd ' '
missing_japanese_dialog_texts "$work/without.out" >/dev/null &&
    fail "the dialog reads Japanese without Qt's translations: the check cannot tell"
grep -qxF "button:Cancel" "$work/without.out" || fail "the control run's dialog is not the English one"

echo "fresh Debian 12: the package brought Qt's translations, and the file dialog reads Japanese" \
     "with them and English without"
