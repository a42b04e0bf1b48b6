#!/usr/bin/env bash
# Installs whichever of the project's Debian packages are missing.
set -euo pipefail

packages=(
	cmake g++ ninja-build pkgconf
	libsimpleini-dev libutfcpp-dev rapidjson-dev librecast-dev libgif-dev
	libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
	libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth xdotool
	clang clang-format clang-tidy
)

missing=()
for package in "${packages[@]}"; do
	[[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
