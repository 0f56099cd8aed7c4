#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every C++ file as the repo's .clang-format lays it out (clang-format 14, Debian 12).
bash scripts/check_format.sh
bash scripts/build.sh release
# Every test has one of the labels fast, gui, integration (README): a test without one is named.
if ctest --preset release -N -LE '^(fast|gui|integration)$' | grep 'Test *#'; then
    echo "test: the tests above have no label fast, gui or integration" >&2
    exit 1
fi
# Window tests draw offscreen; no display is needed.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --preset release -j "$(nproc)"

# The Windows build (MinGW-w64 cross build): its test programs under Wine, and zuzivodi-cli.exe's
# outputs compared byte for byte with the Linux tool's.
bash scripts/windows_cross.sh build/release/cli/zuzivodi-cli

# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer, the window and its tests
# included, with leak detection on (the options and the suppressions file of leaks in system
# libraries are in the asan test preset): any finding ends the test that hit it. The random-input
# test of the window runs for 60 s here from a fixed first seed (a CI run must not fail by the draw;
# KELVO_RANDOM_SEED chooses another, and longer runs try many); a failure names the seed
# and the step that replay it.
bash scripts/build.sh asan
export KELVO_RANDOM_SECONDS=${KELVO_RANDOM_SECONDS:-60}
export KELVO_RANDOM_SEED=${KELVO_RANDOM_SEED:-1797105187}
echo "test: random input from seed $KELVO_RANDOM_SEED for $KELVO_RANDOM_SECONDS s"
ctest --preset asan -j "$(nproc)"

# Every libFuzzer target for 30 seconds.
bash scripts/fuzz.sh 30
