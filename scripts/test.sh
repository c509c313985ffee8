#!/usr/bin/env bash
# Builds Lentix and runs every test: the scenario tests on the in-memory platform and the
# desktop tests of the real program under Xvfb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$LENTIX_BUILD"
ctest --output-on-failure -j "$(nproc)"
