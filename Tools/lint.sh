#!/usr/bin/env bash
# Checks the layout of all C++ files with clang-format, and the code with clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang-tidy reads the build's compile commands and generated headers.
Tools/build.sh clang

folders=(Benchmarks Host Plugins Sample Source Tests Tools)
find "${folders[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror
find "${folders[@]}" -name '*.cpp' -print0 | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p Build/clang --quiet 2>&1 |
	{ grep -v 'warnings\? generated\.$' || true; }
