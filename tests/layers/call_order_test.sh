#!/bin/bash
# The call check on two small libraries, core/ calling a function that app/ defines: the check fails,
# naming the symbol and both layers, and lets app/'s call down to core/ pass; core/ alone passes.
set -u
check=${1:?usage: call_order_test.sh CALL_ORDER_SCRIPT NM LOWER_LIBRARY UPPER_LIBRARY}
nm=$2 lower=$3 upper=$4
failed=0

expect() {  # expect NAME RC PATTERN -- the last run's exit code and a line of its output
    local name=$1 rc=$2 pattern=$3
    if [[ $last_rc != "$rc" ]] || ! grep -qE -- "$pattern" <<<"$last_output"; then
        echo "FAIL $name: exit $last_rc, wanted $rc and a line matching '$pattern'; output:"
        echo "$last_output"
        failed=1
    fi
}
run() {
    last_output=$(bash "$check" "$nm" "$@" 2>&1)
    last_rc=$?
}

run core="$lower" app="$upper"
expect "core calling app" 1 '^core/ calls upperHelper\(\) \(_Z11upperHelperv\), defined in app/'
expect "only the upward call" 1 '^1 call\(s\) against'

if grep -q '^app/' <<<"$last_output"; then
    echo "FAIL app calling core was named: $last_output"
    failed=1
fi

run core="$upper"
expect "symbols from outside the layers" 0 "keeps to their order"

run extras="$lower"
expect "a layer not in the table" 2 '^extras: not one of the layers'

exit $failed
