#!/bin/bash
# The state check passes a file whose state all registers, and names the file and line of each piece that
# does not: a file-scope variable and two function-local statics, one of a type with parentheses.
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/good" "$scratch/bad/sub"
cat > "$scratch/good/fine.cpp" <<'CPP'
namespace {
constexpr int limit = 4;
Resettable<int> count{0};
// Kept through resets: chosen once per process.
Backend* chosen = nullptr;
std::vector<int> items;  // Reset by itemsReset below.
ResetHook itemsReset{ResetRound::Holders, [] { items.clear(); }};
}  // namespace
int twice(int value) {
    static constexpr int factor = 2;
    return value * factor;
}
CPP
cp "$scratch/good/fine.cpp" "$scratch/bad/fine.cpp"
cat > "$scratch/bad/sub/leaky.cpp" <<'CPP'
namespace {
bool failing = false;
}  // namespace
int calls() {
    static int made = 0;
    return ++made;
}
std::function<void()>& hooks() {
    static std::vector<std::function<void()>> all;
    return all.back();
}
CPP

bash "$check" "$scratch/good" || { echo "FAIL: a file whose state all registers was refused"; exit 1; }
if output=$(bash "$check" "$scratch/bad"); then
    echo "FAIL: unregistered state passed"
    exit 1
fi
echo "$output"
for expected in "sub/leaky.cpp:2:" "sub/leaky.cpp:5:" "sub/leaky.cpp:9:"; do
    grep -qF "$expected" <<<"$output" || { echo "FAIL: $expected not named"; exit 1; }
done
[ "$(grep -c . <<<"$output")" -eq 3 ] || { echo "FAIL: more than the three pieces named"; exit 1; }
echo "the check names the three pieces"
