#!/usr/bin/env bash
# scripts/demo runs from a clean clone of this repository (its committed
# state) and exits 0, leaving no process of its own behind.
set -euo pipefail
source_dir=$1
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }
work=$(mktemp -d /tmp/qxcore-demo-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-hardlinks "$source_dir" "$work/clone"
"$work/clone/scripts/demo" >"$work/demo.log" 2>&1 || { cat "$work/demo.log"; exit 1; }
tail -3 "$work/demo.log"
# Written to a file, the transcript has no terminal escape codes.
if grep -q $'\x1b' "$work/demo.log"; then
  echo "escape codes in the demo's output:"; grep -n $'\x1b' "$work/demo.log" | cat -v | head; exit 1
fi
grep -q '^scenarios: 4, events seen by the monitor: 45$' "$work/demo.log" \
  || { echo "unexpected demo summary"; cat "$work/demo.log"; exit 1; }
demo_dir=$(sed -n 's/^prefix: \(.*\)\/prefix$/\1/p' "$work/demo.log")
[ -n "$demo_dir" ] || { echo "no prefix line in the demo output"; exit 1; }
# Processes whose command line names the demo's or this test's directory.
# (the patterns come through a pipe, so grep's own command line does not match)
left=$(printf '%s\n%s\n' "$demo_dir" "$work/" \
       | grep -lsaF -f - /proc/[0-9]*/cmdline | grep -v "^/proc/$$/" || true)
if [ -n "$left" ]; then
  echo "processes left behind:"
  for f in $left; do tr '\0' ' ' <"$f"; echo; done
  exit 1
fi
