#!/usr/bin/env bash
# Renders the program's icon, resources/desktop/icons/scalable/apps/quillory.svg, to the PNG sizes
# beside it (laid out as in the hicolor icon theme, where cmake --install puts them). The PNGs are
# kept in the repository, so the build needs no SVG renderer; run this by hand when the SVG changes
# (it installs librsvg2-bin from Debian when rsvg-convert is missing).
set -euo pipefail
cd "$(dirname "$0")/../resources/desktop/icons"
if ! command -v rsvg-convert >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends librsvg2-bin
fi
rm -rf ./*x*/
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" scalable/apps/quillory.svg -o "${size}x${size}/apps/quillory.png"
done
