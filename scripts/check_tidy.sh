#!/usr/bin/env bash
# Runs clang-tidy with the repo's .clang-tidy over the project's own sources, as the debug build
# compiles them (its compile_commands.json), and fails on any finding. Generated sources under
# build/ (moc, resources, the built-in tables) are not checked. Argument 1: the build tree
# (default build/debug, configured here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/debug}
if [[ ! -f $tree/compile_commands.json ]]; then
    cmake --preset debug >/dev/null
fi
# The generated headers (ui, version) the sources include must exist: build the tree first.
cmake --build "$tree" -j "$(nproc)" >/dev/null
folders='(app|bench|cli|core|design|fuzz|gauges|i18n|model|output|platform|service|settings|tests)'
run-clang-tidy -quiet -p "$tree" -j "$(nproc)" -header-filter="^$PWD/$folders/" \
    "^$PWD/$folders/" >"$tree/clang-tidy.log" 2>&1 || status=$?
if [[ ${status:-0} -ne 0 ]] || grep -q 'warning:\|error:' "$tree/clang-tidy.log"; then
    grep -A3 'warning:\|error:' "$tree/clang-tidy.log" >&2 || cat "$tree/clang-tidy.log" >&2
    echo "check_tidy: clang-tidy findings above (whole log: $tree/clang-tidy.log)" >&2
    exit 1
fi
echo "check_tidy: no findings ($(grep -c '"file"' "$tree/compile_commands.json") compile commands)"
