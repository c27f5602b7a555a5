#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages "${PROGRAM_PACKAGES[@]}"
build build -DMORVEK_TESTS=OFF
exec build/bin/morvek
