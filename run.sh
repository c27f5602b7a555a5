#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${PROGRAM_PACKAGES[@]}"
# A build folder that the tests have configured keeps them, and with them the benchmark.
build build
exec build/bin/morvek
