#!/usr/bin/env bash
# Runs one fuzz target on its seeds: every seed once, then their mutations for a few seconds
# (QIV_FUZZ_SECONDS, 5 by default; the mutations follow a fixed random seed). Inputs it finds
# go to a temporary folder, never among the seeds; an input that trips the target is kept in
# the artifacts folder and named in the output.
#   run-seeds.sh TARGET SEEDS ARTIFACTS
set -euo pipefail
target=$1 seeds=$2 artifacts=$3
seconds=${QIV_FUZZ_SECONDS:-5}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
mkdir -p "$artifacts"
# Qt caches between inputs: leak reports would be about Qt, and slow every input down.
"$target" -max_total_time="$seconds" -seed=1 -timeout=60 -detect_leaks=0 \
  -print_final_stats=1 -artifact_prefix="$artifacts/$(basename "$target")-" "$found" "$seeds"
