#!/usr/bin/env bash
# The Debian package as a user gets it: its contents, then Install run from the unpacked tree
# onto a fresh desktop, then the installed program started from there.
# Usage: PackageTest.sh <cpack> <build folder> <folder holding generic/ with the driver plugin>
set -euo pipefail
# shellcheck source=japanese-dialog.sh
. "$(dirname "$0")/japanese-dialog.sh"
cpack=$1
build=$2
plugins=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_line() { grep -qxF -- "$2" "$1" || { cat "$1" >&2; fail "no line \"$2\" in $1"; }; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)

dpkg-deb --contents "$deb" | awk '{print $1, $6}' >"$work/contents"
for entry in ./opt/zq7eval/Install ./opt/zq7eval/Install.ini ./opt/zq7eval/install.jpg \
             ./opt/zq7eval/zq7eval/zq7eval ./opt/zq7eval/zq7eval/zq7eval.png \
             ./opt/zq7eval/zq7eval/about.png ./opt/zq7eval/zq7eval/Help/ \
             ./usr/share/applications/zq7eval-install.desktop \
             ./usr/share/icons/hicolor/64x64/apps/zq7eval-install.png \
             ./usr/bin/zq7scan ./usr/share/man/man1/zq7scan.1; do
    grep -q " $entry\$" "$work/contents" || { cat "$work/contents" >&2; fail "$entry not in the package"; }
done
expect_line "$work/contents" "-r--r--r-- ./opt/zq7eval/zq7eval/zq7eval.ini"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "Depends lacks Qt Widgets"
dpkg-deb --field "$deb" Depends | grep -q qt6-translations-l10n ||
    fail "Depends lacks Qt's translations (Qt's dialogs would not be Japanese)"

dpkg -x "$deb" "$work/root"
entry=$work/root/usr/share/applications/zq7eval-install.desktop
expect_line "$entry" "Exec=/opt/zq7eval/Install"
expect_line "$entry" "Path=/opt/zq7eval"

# The command-line program answers from the package, and its manual page is its --help.
"$work/root/usr/bin/zq7scan" --help >"$work/zq7scan.help" || fail "zq7scan --help ended with $?"
grep -q '^Usage: zq7scan ' "$work/zq7scan.help" || fail "zq7scan --help: $(head -3 "$work/zq7scan.help")"
grep -qF 'zq7scan \- measurements of the ZQ-7' "$work/root/usr/share/man/man1/zq7scan.1" ||
    fail "the manual page of zq7scan does not name it"
grep -q 'link failure' "$work/root/usr/share/man/man1/zq7scan.1" || fail "the manual page lacks the exit codes"

# A session of our own: its home, its desktop, no display.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config QT_QPA_PLATFORM=offscreen
export QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=zq7driver
mkdir -p "$HOME/Desktop"
package=$work/root/opt/zq7eval
# The next button, then the install button (install/MainForm1Names.h).
(cd "$package" && ZQ7_DRIVE="click:AbColBitBtn4 click:AbColBitBtn2" timeout 60 ./Install) \
    >"$work/install.out" || fail "Install ended with $?: $(cat "$work/install.out")"
expect_line "$work/install.out" "window:プログラム　インストーラ"
expect_line "$work/install.out" "box:Install: デスクトップにインストールされました "
expect_line "$work/install.out" "open:$HOME/Desktop/ZQ-7/zq7eval"
[ "$(grep -c '^box:' "$work/install.out")" = 1 ] || fail "more than the one message: $(cat "$work/install.out")"

installed=$HOME/Desktop/ZQ-7/zq7eval
[ "$(stat -c %a "$installed/zq7eval.ini")" = 644 ] || fail "installed settings file is not writable"
cmp -s "$installed/zq7eval.ini" "$package/zq7eval/zq7eval.ini" || fail "settings file differs"
diff -r "$package/zq7eval" "$installed" || fail "the installed folder differs from the package's"

# The installed program reads its own settings (its title is AppTitle) and rewrites them at start,
# and Qt's texts in its file dialog are Japanese.
(cd "$work" && ZQ7_DRIVE=$file_dialog_drive timeout 60 "$installed/zq7eval") \
    >"$work/program.out" || fail "zq7eval ended with $?: $(cat "$work/program.out")"
expect_line "$work/program.out" "app:ZQ-7 8接点ボード評価ﾌﾟﾛｸﾞﾗﾑ"
missing=$(missing_japanese_dialog_texts "$work/program.out") ||
    fail "the file dialog lacks Qt's Japanese texts: $missing"
! grep '^box:' "$work/program.out" || fail "zq7eval showed a message at start"
cmp -s "$installed/zq7eval.ini" "$package/zq7eval/zq7eval.ini" && fail "zq7eval did not rewrite its settings file"
echo "package checked: $(basename "$deb"), $(stat -c %s "$deb") bytes"
