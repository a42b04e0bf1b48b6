#!/usr/bin/env bash
# Builds everything and runs all tests: optimised, under a sanitizer, or with the other compiler.
set -euo pipefail
root=$(dirname "$0")

preset=${1:-release}
if (($# > 1)) || [[ ! $preset =~ ^(release|asan|tsan|clang)$ ]]; then
	echo "Usage: $0 [asan | tsan | clang]" >&2
	exit 2
fi

"$root/Tools/build.sh" "$preset"
exec ctest --test-dir "$root/Build/$preset" --parallel "$(nproc)" --timeout 300 --no-tests=error --output-on-failure
