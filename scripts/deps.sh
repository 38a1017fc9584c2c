#!/bin/sh
# Checks the Debian packages the build needs and installs the missing ones.
# As root it runs apt-get itself; otherwise it prints the command to run and fails.
set -eu
# xvfb gives the window test a display of its own.
PACKAGES="cmake make g++ pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
libbox2d-dev nlohmann-json3-dev libtinyxml2-dev
libgtest-dev libgmock-dev libbenchmark-dev
xvfb"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y$missing"
if [ "$(id -u)" -eq 0 ]; then
  echo "installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
else
  echo "missing packages:$missing"
  echo "run as root: $cmd"
  exit 1
fi
