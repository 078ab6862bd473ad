#!/usr/bin/env bash
# Fails, naming the files, when a C or C++ file of the tree differs from what .clang-format makes of it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
mapfile -t FILES < <(git ls-files --cached --others --exclude-standard '*.c' '*.cpp' '*.h' '*.hpp')
BAD=()
for f in "${FILES[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || BAD+=("$f")
done
if [ ${#BAD[@]} -gt 0 ]; then
    echo "Not formatted with .clang-format (run: clang-format -i FILE):" >&2
    printf '  %s\n' "${BAD[@]}" >&2
    exit 1
fi
echo "Formatting: ${#FILES[@]} files match .clang-format"
