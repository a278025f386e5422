#!/bin/bash
# Fails on every call (every symbol used) in the layers' libraries that goes against the layers' order: a
# symbol one layer's objects need that a layer it may not reach defines, naming the symbol and both layers.
# The includes are checked by include_order.sh; this sees what they cannot: a function declared low and
# defined high, called from below. Inline functions and templates, emitted weakly wherever they are used,
# belong to no layer; only a strong definition places a symbol.
set -u
nm=${1:?usage: call_order.sh NM LAYER=LIBRARY...}
shift
source "$(dirname "${BASH_SOURCE[0]}")/layers.sh"

# A layer may come in more than one library (LAYER=LIBRARY given again): its symbols are all of theirs.
declare -A defined_in=()
for pair in "$@"; do
    layer=${pair%%=*}
    if [[ -z ${may_include[$layer]+set} ]]; then
        echo "$layer: not one of the layers"
        exit 2
    fi
    while read -r symbol; do
        [[ " ${defined_in[$symbol]:-} " == *" $layer "* ]] || defined_in[$symbol]+="$layer "
    done < <("$nm" -P "${pair#*=}" | awk 'NF >= 2 && $2 ~ /^[TDBRGS]$/ { print $1 }' | sort -u)
done

failures=0
for pair in "$@"; do
    layer=${pair%%=*}
    while read -r symbol; do
        for owner in ${defined_in[$symbol]:-}; do
            [[ " ${may_include[$layer]} " == *" $owner "* ]] && continue
            echo "$layer/ calls $(c++filt <<<"$symbol") ($symbol), defined in $owner/:" \
                 "$layer/ may call only ${may_include[$layer]}"
            failures=$((failures + 1))
        done
    done < <("$nm" -P "${pair#*=}" | awk 'NF >= 2 && $2 == "U" { print $1 }' | sort -u)
done

if ((failures > 0)); then
    echo "$failures call(s) against the layers' order"
    exit 1
fi
echo "every call between the layers' libraries keeps to their order"
