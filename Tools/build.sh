#!/usr/bin/env bash
# Usage: build.sh <preset> [target]. Sets the machine up and builds into Build/<preset>, reporting on standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
exec >&2

Tools/setup.sh
[[ -f Build/$1/build.ninja ]] || cmake --preset "$1"
cmake --build "Build/$1" --target "${2:-all}"
