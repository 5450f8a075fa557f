#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and only
# those that are missing.
set -euo pipefail
# The user-interface benchmark runs the program on a desktop of its own (Xvfb, openbox), drives
# it through XTEST and xdotool and watches its windows through DAMAGE. The tests paste the X
# selection with the middle button on an Xvfb of their own, as no headless platform has one. The
# translations are made with Qt Linguist's lupdate and lrelease (qt6-l10n-tools), which CMake
# finds through qt6-tools-dev; Qt's own translations of its dialogs come with
# qt6-translations-l10n. Jobs go to the print system through libcups (libcups2-dev); the
# printing tests run a cupsd of their own with CUPS-PDF queues (cups, cups-client,
# printer-driver-cups-pdf) and read what came out with Ghostscript.
packages=(qt6-base-dev qt6-svg-dev zlib1g-dev libqt6svg6 cmake ninja-build g++ fonts-liberation2 poppler-utils
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libbenchmark-dev xvfb openbox xdotool libx11-dev libxdamage-dev libxtst-dev
          libcups2-dev cups cups-client printer-driver-cups-pdf ghostscript "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
