#!/usr/bin/env bash
# Runs a validator on a file, or reports a skip (77) when the validator is not installed.
# Usage: tool_check.sh PACKAGE TOOL [ARGUMENTS...]
set -uo pipefail
package=$1
shift
command -v "$1" >/dev/null || { echo "SKIP: $1 is missing (Debian package $package)"; exit 77; }
"$@"
