#!/usr/bin/env bash
# The balance tool from the command line: every bad option gives the usage
# and status 2, and two runs with the same seed print the same games.
# Usage: balance_cli.sh <balance program> <data folder>
set -euo pipefail
balance=$1
data=$2
err=$(mktemp)
trap 'rm -f "$err"' EXIT

bad_options=("--level 4" "--level 0" "--scenario 3" "--games 0" "--games x" "--games"
             "--seed -1" "--seed 12z" "--speed 2" "extra")
for options in "${bad_options[@]}"; do
    status=0
    # shellcheck disable=SC2086
    "$balance" $options --data "$data" >/dev/null 2>"$err" || status=$?
    if [[ $status -ne 2 ]] || ! grep -q "^usage: balance" "$err"; then
        echo "balance $options: status $status, stderr: $(cat "$err")"
        exit 1
    fi
done

first=$("$balance" --scenario 1 --level 3 --games 3 --seed 40 --csv --data "$data")
second=$("$balance" --scenario 1 --level 3 --games 3 --seed 40 --csv --data "$data")
if [[ "$first" != "$second" ]]; then
    echo "same seed, different games:"
    diff <(echo "$first") <(echo "$second") || true
    exit 1
fi
header="scenario,level,seed,result,reason,turns,galanor_losses,shadowlord_losses,score"
if [[ "$(echo "$first" | head -1)" != "$header" ]] || [[ $(echo "$first" | wc -l) -ne 4 ]] ||
    [[ "$(echo "$first" | sed -n 2p | cut -d, -f1-3)" != "1,3,40" ]] ||
    [[ "$(echo "$first" | sed -n 4p | cut -d, -f3)" != "42" ]]; then
    echo "unexpected table:"
    echo "$first"
    exit 1
fi
echo "ok"
