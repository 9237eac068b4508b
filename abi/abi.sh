#!/usr/bin/env bash
# The ABI of libqxcore.so.1 as libabigail describes it: the exported
# functions and variables and every type they reach, from the library's
# debug information (a build with -g: RelWithDebInfo or Debug).
#
#   abi.sh dump LIBRARY > FILE      write the description of LIBRARY
#   abi.sh check BASELINE LIBRARY   compare LIBRARY with the committed one
#
# check fails on any removed or changed function or variable (a changed
# struct, enum or typedef reached from one shows as a changed function),
# and passes with additions, which it lists.
set -euo pipefail
flags=(--no-corpus-path --short-locs --drop-undefined-syms)

case "${1:-}" in
  dump) abidw "${flags[@]}" "$2" ;;
  check)
    baseline=$2 library=$3
    current=$(mktemp --suffix=.abi)
    trap 'rm -f "$current"' EXIT
    abidw "${flags[@]}" "$library" >"$current"
    rc=0
    report=$(abidiff --no-unreferenced-symbols "$baseline" "$current") || rc=$?
    if [ $((rc & 3)) -ne 0 ]; then
      echo "$report"; echo "abi: abidiff failed (status $rc)" >&2; exit 1
    fi
    # Summary lines: "Functions changes summary: 1 Removed, 2 Changed ..., 3 Added function"
    # (also for variables and for symbols without debug information).
    bad=$(echo "$report" | grep -E 'summary: ' | grep -E '[1-9][0-9]* (Removed|Changed)' || true)
    if [ -n "$bad" ]; then
      echo "$report"
      echo "abi: $(basename "$library") is not compatible with $baseline:" \
        "a function or variable was removed or changed (report above)." >&2
      echo "abi: if the change is meant, see HACKING.md, 'Changing the ABI'." >&2
      exit 1
    fi
    added=$(echo "$report" | grep -E "^  \[A\] '" | sed -E "s/^  \[A\] '([^']*)'.*/\1/" || true)
    echo "abi: compatible with $(basename "$baseline");" \
      "$(echo -n "$added" | grep -c . || true) additions"
    [ -z "$added" ] || echo "$added" | sed 's/^/  added: /'
    ;;
  *) echo "usage: $0 dump LIBRARY | check BASELINE LIBRARY" >&2; exit 2 ;;
esac
