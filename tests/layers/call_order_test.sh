#!/bin/bash
# The call check on two small libraries, core/ calling a function that app/ defines: the check fails,
# naming the symbol and both layers, and lets app/'s call down to core/ pass; core/ alone passes.
set -u
check=${1:?usage: call_order_test.sh CALL_ORDER_SCRIPT NM LOWER_LIBRARY UPPER_LIBRARY}
nm=$2 lower=$3 upper=$4
source "$(dirname "$0")/../support/check_runs.sh"

run bash "$check" "$nm" core="$lower" app="$upper"
expect "core calling app" 1 '^core/ calls upperHelper\(\) \(_Z11upperHelperv\), defined in app/'
expect "only the upward call" 1 '^1 call\(s\) against'

if grep -q '^app/' <<<"$last_output"; then
    echo "FAIL app calling core was named: $last_output"
    failed=1
fi

run bash "$check" "$nm" core="$upper"
expect "symbols from outside the layers" 0 "keeps to their order"

run bash "$check" "$nm" extras="$lower"
expect "a layer not in the table" 2 '^extras: not one of the layers'

exit $failed
