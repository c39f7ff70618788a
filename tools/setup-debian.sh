#!/bin/sh
# Installs what the build, the program and the tests need on Debian 12.
set -e
if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# The build; the program's fonts and Qt's own words in Traditional Chinese; the end-to-end run's
# X server, window managers, X tools and the image tools that compare its screens; the resource
# compiler and validators of the packaging tests.
$SUDO apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ qt6-base-dev libgl-dev \
    fonts-arphic-ukai fonts-arphic-uming qt6-translations-l10n \
    xvfb openbox mutter xdotool x11-utils imagemagick \
    binutils-mingw-w64-i686 cpp desktop-file-utils appstream >/dev/null
