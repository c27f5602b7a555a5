#!/usr/bin/env bash
# Installs what is missing, builds the program and runs the tests.
# With --sanitize, does so in build-sanitize/ under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

folder=build sanitize=OFF
case "${1-}" in
    "") ;;
    --sanitize) folder=build-sanitize sanitize=ON ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

install_packages "${PROGRAM_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev \
    xvfb openbox xdotool x11-apps imagemagick gdal-bin mdbtools emf2svg poppler-utils cups-daemon cups-filters cups-core-drivers openprinting-ppds foomatic-db-compressed-ppds
build $folder -DMORVEK_TESTS=ON -DMORVEK_SANITIZE=$sanitize
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error
