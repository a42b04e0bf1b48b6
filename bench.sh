#!/usr/bin/env bash
# Builds the benchmarks and runs them with the given Google Benchmark flags.
set -euo pipefail
root=$(dirname "$0")

"$root/Tools/build.sh" release HalvorethBenchmarks
exec "$root/Build/release/HalvorethBenchmarks" "$@"
