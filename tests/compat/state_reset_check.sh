#!/bin/bash
# state_reset_check.sh SRC: every piece of compat's mutable state in SRC (file-scope variables and
# function-local statics) is declared as a Resettable or a ResetHook, or says beside it why it is kept
# through resets ("Kept through resets: ...") or which hook resets it ("Reset by ..."). A piece that says
# neither would leak from one test into the next; each is named by file and line.
set -euo pipefail
src=$1
status=0
while IFS= read -r -d '' file; do
    awk -v file="${file#"$src"/}" '
        {
            code = $0
            sub(/[ \t]*\/\/.*$/, "", code)
            # Template arguments may hold parentheses (std::function<void()>) that are no call.
            while (gsub(/<[^<>]*>/, "", code) > 0) {}
            atFileScope = code ~ /^[A-Za-z_][A-Za-z0-9_:<>, *&]*[ *&]+[A-Za-z_][A-Za-z0-9_]*(\{.*|[ \t]*=.*|\[.*\].*)?;?$/ &&
                          code !~ /^(constexpr|const |using|typedef|return|class|struct|enum|namespace|template|static_assert|extern)/ &&
                          code !~ /^[^=]*\(/
            localStatic = code ~ /^[ \t]+static [^(]*(;|\{|=)/ && code !~ /static (constexpr|const) /
            said = $0 ~ /Kept through resets|Reset by / || previous ~ /Kept through resets|Reset by /
            if ((atFileScope || localStatic) && $0 !~ /Resettable<|ResetHook/ && !said) {
                print file ":" NR ": state that no reset registers: " $0
                found = 1
            }
            previous = $0
        }
        END { exit found }' "$file" || status=1
done < <(find "$src" -name '*.cpp' -print0 | sort -z)
exit "$status"
