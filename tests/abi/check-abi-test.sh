#!/usr/bin/env bash
# abi/abi.sh check against a baseline of a small fixture library: a removed
# function and a grown record each fail, an added function passes and is
# listed, an unchanged library passes.
#
#   check-abi-test.sh CC SOURCE-DIR WORK-DIR
set -euo pipefail
cc=$1 src=$2 work=$3
abi=$src/abi/abi.sh
mkdir -p "$work"
build() { # NAME DEFINES...
  local name=$1; shift
  "$cc" -g -O0 -shared -fPIC "$@" -o "$work/lib$name.so" "$src/tests/abi/fixture.c"
}
build base
build removed -DREMOVED
build grown -DGROWN
build added -DADDED
bash "$abi" dump "$work/libbase.so" >"$work/base.abi"

failed=0
expect() { # WANT(pass|fail) NAME WHAT
  local out rc=0
  out=$(bash "$abi" check "$work/base.abi" "$work/lib$2.so" 2>&1) || rc=$?
  if { [ "$1" = pass ] && [ $rc -eq 0 ]; } || { [ "$1" = fail ] && [ $rc -ne 0 ]; }; then
    echo "abi check: $3: ${1}, as it should ($(echo "$out" | grep -E "^abi:" | head -1))"
  else
    echo "$out"
    echo "abi check: $3: should ${1}, exit status $rc" >&2
    failed=1
  fi
  if [ "$2" = added ] && ! echo "$out" | grep -q 'added: function int fixture_added()'; then
    echo "abi check: the added function is not listed" >&2
    failed=1
  fi
}
expect pass base "unchanged library"
expect fail removed "removed function"
expect fail grown "grown record"
expect pass added "added function"
exit $failed
