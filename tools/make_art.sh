#!/bin/sh
# Builds the placeholder-art generator and runs it on this source tree.
#   tools/make_art.sh [--force] [--pictures] [--sounds] [--list] [NAME...]
# The program is built into build-tools/ (override with ART_BUILD_DIR).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
out=${ART_BUILD_DIR:-$root/build-tools}
mkdir -p "$out"
CXX=${CXX:-g++}
# shellcheck disable=SC2046
$CXX -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I"$root" \
    "$here"/art/*.cpp -o "$out/make_art" \
    $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
exec "$out/make_art" --root "$root" "$@"
