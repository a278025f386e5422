#!/usr/bin/env bash
# kivarro.exe imports only DLLs that are part of Windows 10: anything else would keep the loader from starting
# the game on a fresh Windows, with a system error box and no game.
# Usage: windows_imports_test.sh OBJDUMP EXECUTABLE ALLOWED_LIST
set -uo pipefail
objdump=$1 executable=$2 allowed_list=$3
[ -f "$executable" ] || { echo "FAIL: $executable was not built"; exit 1; }
headers=$("$objdump" -p "$executable") || { echo "FAIL: $objdump cannot read $executable"; exit 1; }
imports=$(sed -n 's/^[[:space:]]*DLL Name:[[:space:]]*//p' <<<"$headers" | tr -d '\r')
[ -n "$imports" ] || { echo "FAIL: no imported DLL found in $executable: not a Windows program?"; exit 1; }
allowed=$(grep -v '^[[:space:]]*#' "$allowed_list" | awk 'NF { print tolower($1) }')
unknown=""
while read -r dll; do
  grep -qxF "$(tr '[:upper:]' '[:lower:]' <<<"$dll")" <<<"$allowed" || unknown="$unknown $dll"
done <<<"$imports"
echo "imports: $(tr '\n' ' ' <<<"$imports")"
[ -z "$unknown" ] || { echo "FAIL: $(basename "$executable") imports DLLs that Windows 10 does not ship:$unknown"; exit 1; }
echo "PASS: every imported DLL is part of Windows 10"
