#!/bin/sh
# ci.sh: record the head unit's session once against pairing.scenario
# (commit pairing.jsonl), then replay it in every CI run: qxcore-sim plays
# the service's side of the recording and, with --strict, exits 1 when the
# head unit's calls diverge from it; replay.xml is the JUnit report.
#   ./ci.sh record    writes pairing.jsonl
#   ./ci.sh replay    exits 0 when the head unit still does the same
# Each runs on a private session bus of its own (dbus-run-session).
set -eu
export HEADUNIT="${HEADUNIT:-./headunit}"

# wait_for TEXT FILE: until a line of FILE contains TEXT (at most 20 s).
wait_for() {
  i=0
  until grep -q "$1" "$2"; do
    i=$((i + 1))
    [ $i -le 200 ] || { echo "ci.sh: no '$1' in $2" >&2; cat "$2" >&2; exit 1; }
    sleep 0.1
  done
}

case "${1:-}" in
record | replay) exec dbus-run-session -- "$0" "on-bus-$1" ;;
on-bus-record)
  qxcore-cli record --output pairing.jsonl 2>record.log &
  recorder=$!
  wait_for "record: monitoring" record.log
  qxcore-sim --script pairing.scenario >/dev/null 2>sim.log &
  sim=$!
  wait_for "qxcore-sim: ready" sim.log
  "$HEADUNIT" --seconds 30 >/dev/null
  wait_for "qxcore-sim: end of commands" sim.log
  kill $sim && wait $sim
  kill $recorder && wait $recorder ;;
on-bus-replay)
  qxcore-sim --replay pairing.jsonl --strict --report-junit replay.xml \
    >replay-calls.jsonl 2>replay.log &
  sim=$!
  wait_for "qxcore-sim: ready" replay.log
  "$HEADUNIT" --seconds 30 >/dev/null || echo "ci.sh: the head unit failed" >&2
  wait $sim ;;  # its exit status: 0 no divergence, 1 a divergence
*) echo "usage: $0 record|replay" >&2; exit 2 ;;
esac
