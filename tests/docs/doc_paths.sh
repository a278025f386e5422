#!/usr/bin/env bash
# The README and docs/ name files and folders of the tree; after a move they go stale without a word. This
# checks every one they name, in backticks or in an indented command, and every link between them:
#   - a path starting with a top-level entry of the tree (`src/game/`, `bench/compare.sh`) must exist;
#   - a path inside a folder (`backends/window/audio.cpp`) or a bare name of a source file
#     (`frame_damage.cpp`) must be the end of some file's path;
#   - a link (`[text](docs/building.md#presets)`) must reach a file, and its anchor one of that file's headings.
# Braces are expanded (`ButtonCommands.{h,cpp}`); a path with a placeholder in capitals (`build/PRESET/game`,
# `corpus/TARGET/`), a wildcard, or under build/, /, ~, ./ or ../ (where a command runs) is left alone.
# Usage: doc_paths.sh ROOT    Exit 0 when all is found, 1 naming each that is not.
set -u
root=${1:?usage: doc_paths.sh ROOT}
cd "$root" || exit 2

files=$(find . \( -name .git -o -path ./build \) -prune -o -print | sed 's|^\./||')
top_level=$(ls -A | grep -vx 'build\|\.git')
missing=0

found_file_ending() {  # a file or folder whose path is $1 or ends with /$1
    grep -qxF -- "$1" <<<"$files" || grep -qE -- "/$(sed 's/[.[\*^$]/\\&/g' <<<"$1")\$" <<<"$files"
}

check_path() {  # check_path DOC TOKEN
    local doc=$1 path=$2
    path=${path%/}
    case "$path" in
        '' | /* | '~'* | ./* | ../* | build/* | build | http* | *'*'* | *'$'* | *'%'* | *'<'*) return ;;
    esac
    grep -qE '(^|/)[A-Z][A-Z_]+(/|$)' <<<"$path" && return
    local first=${path%%/*}
    if [[ $path == */* ]] && grep -qxF -- "$first" <<<"$top_level"; then
        [[ -e $path ]] && return
    elif [[ $path == */* && $path =~ \.[a-z]+$ ]] || [[ $path =~ \.(cpp|h|sh|cmake)$ ]]; then
        found_file_ending "$path" && return
    elif grep -qxF -- "$path" <<<"$top_level"; then
        return
    else
        return  # a word, an option, a folder of the game's (`textures/`): not a path of the tree
    fi
    echo "$doc: \`$2\` names no file of the tree"
    missing=$((missing + 1))
}

heading_anchors() {  # the anchors a Markdown file's headings give, one a line
    grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ //' | tr 'A-Z' 'a-z' | sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'
}

check_link() {  # check_link DOC TARGET
    local doc=$1 target=$2 file anchor
    case "$target" in http* | mailto:*) return ;; esac
    file=${target%%#*}
    [[ $target == *'#'* ]] && anchor=${target#*#} || anchor=""
    if [[ -z $file ]]; then file=$doc; else file=$(dirname "$doc")/$file; fi
    if [[ ! -e $file ]]; then
        echo "$doc: the link ($target) reaches no file"
        missing=$((missing + 1))
    elif [[ -n $anchor ]] && ! heading_anchors "$file" | grep -qxF -- "$anchor"; then
        echo "$doc: the link ($target) names no heading of $file"
        missing=$((missing + 1))
    fi
}

for doc in README.md docs/*.md; do
    [[ -f $doc ]] || continue
    # Backticked spans may wrap a line; indented lines and fenced blocks are commands.
    prose=$(awk '/^```/ { fenced = !fenced; next } !fenced' "$doc")
    commands=$(awk '/^```/ { fenced = !fenced; next } fenced || /^    /' "$doc")
    spans=$( (tr '\n' ' ' <<<"$prose" | grep -oE '`[^`]+`' | tr -d '`'; echo "$commands") |
        sed -E ':a; s/(\{[^},]*),([^}]*\})/\1|\2/; ta' | tr ' ,;:()' '\n\n\n\n\n\n' | sed -E 's/[.]+$//')
    while read -r token; do
        [[ -n $token ]] || continue
        if [[ $token =~ ^(.*)\{([^}]*)\}(.*)$ ]]; then
            IFS='|' read -ra parts <<<"${BASH_REMATCH[2]}"
            for part in "${parts[@]}"; do check_path "$doc" "${BASH_REMATCH[1]}$part${BASH_REMATCH[3]}"; done
        else
            check_path "$doc" "$token"
        fi
    done <<<"$spans"
    while read -r target; do
        [[ -n $target ]] && check_link "$doc" "$target"
    done < <(grep -oE '\]\([^)]+\)' "$doc" | sed -E 's/^\]\(//; s/\)$//')
done

if ((missing > 0)); then
    echo "$missing name(s) in README.md and docs/ found nothing"
    exit 1
fi
echo "every path and link of README.md and docs/ is found"
