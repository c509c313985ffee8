#!/usr/bin/env bash
# Runs a fuzz target over its seed corpus, then mutates for a short while. New inputs go to
# a temporary folder, never into the repository's corpus. Fails on any crash, hang or leak.
#   run_brief.sh FUZZER CORPUS [SECONDS]
set -euo pipefail
fuzzer=${1:?usage: run_brief.sh FUZZER CORPUS [SECONDS]}
corpus=${2:?usage: run_brief.sh FUZZER CORPUS [SECONDS]}
seconds=${3:-${LENTIX_FUZZ_SECONDS:-30}}
work=$(mktemp -d "${TMPDIR:-/tmp}/lentix-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
# An input that fails is kept beside the fuzzer, as crash-<hash> (or timeout-, leak-).
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$(dirname "$fuzzer")/" "$work" "$corpus"
