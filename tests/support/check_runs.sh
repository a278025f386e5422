# Sourced by the tests of the project's own check scripts: `run` a check, then `expect` what it said.
# `failed` is 1 once an expectation failed.
failed=0

run() {  # run COMMAND...: keeps its output and exit code
    last_output=$("$@" 2>&1)
    last_rc=$?
}

expect() {  # expect NAME RC PATTERN: the last run's exit code and a line of its output
    local name=$1 rc=$2 pattern=$3
    if [[ $last_rc != "$rc" ]] || ! grep -qE -- "$pattern" <<<"$last_output"; then
        echo "FAIL $name: exit $last_rc, wanted $rc and a line matching '$pattern'; output:"
        echo "$last_output"
        failed=1
    fi
}
