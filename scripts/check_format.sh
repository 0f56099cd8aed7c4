#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the repo's .clang-format; names each file and
# line. Checks the files git tracks (generated sources live under build/ and are not tracked).
# To fix: clang-format -i <file>, or scripts/check_format.sh --fix for the whole tree.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
if [[ ${1:-} == --fix ]]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi
if ! "$clang_format" --dry-run --Werror "${files[@]}"; then
    echo "check_format: the files above differ from .clang-format (scripts/check_format.sh --fix)" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files match .clang-format"
