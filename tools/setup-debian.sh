#!/bin/sh
# Installs what the build, the program and the tests need on Debian 12.
set -e
if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgl-dev \
    fonts-arphic-ukai fonts-arphic-uming fonts-dejavu-core \
    xvfb xauth xdotool openbox wmctrl x11-utils imagemagick \
    binutils-mingw-w64-i686 cpp desktop-file-utils appstream libclang-rt-14-dev >/dev/null
