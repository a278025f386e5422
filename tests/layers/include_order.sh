#!/bin/bash
# Fails on every #include in src/ that goes against the layers' order, naming the file and line of each; a
# folder not in the layers' table (layers.sh) has no place yet and fails.
set -u
src=${1:?usage: include_order.sh SRC_FOLDER}
source "$(dirname "${BASH_SOURCE[0]}")/layers.sh"

# Layers kept in rooms: subfolders of one library, named for what they hold, which include one another
# freely (the rules open menus, the menus start play, both keep records). A source of such a layer lies in
# one of its rooms.
declare -A rooms=(
    [game]="play menus records"
)
# Known arrows against the order, each with the change that takes it away. Keep this empty.
declare -A tolerated=()

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

cd "$src" || exit 2
while IFS= read -r file; do
    file=${file#./}
    layer=${file%%/*}
    if [[ $file != */* ]]; then
        fail "$file: a source outside every layer's folder"
        continue
    fi
    if [[ -z ${may_include[$layer]+set} ]]; then
        fail "$file: folder $layer/ is not one of the layers"
        continue
    fi
    if [[ -n ${rooms[$layer]+set} ]]; then
        rest=${file#*/}
        room=${rest%%/*}
        if [[ $rest != */* || " ${rooms[$layer]} " != *" $room "* ]]; then
            fail "$file: outside the rooms of $layer/ (${rooms[$layer]})"
            continue
        fi
    fi
    while IFS=: read -r line included; do
        target=${included%%/*}
        [[ $included == */* && -n ${may_include[$target]+set} ]] || continue
        [[ " ${may_include[$layer]} " == *" $target "* ]] && continue
        [[ -n ${tolerated["$file $included"]+set} ]] && continue
        fail "$file:$line: includes \"$included\": $layer/ may include only ${may_include[$layer]}"
    done < <(awk 'match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]+"/) {
                      name = $0; sub(/^[^"]*"/, "", name); sub(/".*$/, "", name); print FNR ":" name }' "$file")
done < <(find . -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' \) | sort)

if ((failures > 0)); then
    echo "$failures include(s) against the layers' order"
    exit 1
fi
echo "every include of $src keeps to the layers' order"
