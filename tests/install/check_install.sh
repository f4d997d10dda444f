#!/usr/bin/env bash
# Installs a build into a temporary prefix, as `cmake --install` does for a user, and checks what a
# desktop needs to list the program: the program, a menu entry that desktop-file-validate passes in
# the Office category, and the icon the entry names in the hicolor theme (the SVG, and every PNG at
# the size its folder says, 48x48 among them, the size the theme requires).
#   check_install.sh BUILD_DIR DESKTOP_FILE_VALIDATE
set -euo pipefail
build=$1
validate=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/quillory.desktop
[ -f "$entry" ] || fail "no menu entry at share/applications/quillory.desktop"
# Errors fail the validator; its warnings and hints fail here too.
report=$("$validate" "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

key() { sed -n "s/^$1=//p" "$entry"; }
program=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not the installed program bin/$program"
[[ ";$(key Categories)" == *";Office;"* ]] || fail "Categories=$(key Categories) lacks Office"

icon=$(key Icon)
theme=$prefix/share/icons/hicolor
[ -f "$theme/scalable/apps/$icon.svg" ] || fail "no scalable/apps/$icon.svg"
[ -f "$theme/48x48/apps/$icon.png" ] || fail "no 48x48/apps/$icon.png"
for png in "$theme"/*x*/apps/"$icon".png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  # A PNG keeps its width and height as big-endian 32-bit numbers from byte 16.
  size=$(od -An -tu1 -j16 -N8 "$png" |
         awk '{ printf "%dx%d", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$size" = "$folder" ] || fail "$folder/apps/$icon.png is $size"
done
echo "installed and valid: bin/$program, $(basename "$entry"), icon $icon"
