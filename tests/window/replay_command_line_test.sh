#!/usr/bin/env bash
# kivarro-replay's command line: its help, the scripts it refuses (exit 2, nothing run), the files it keeps
# inside its folder, and that every script ends.
# Usage: replay_command_line_test.sh KIVARRO_REPLAY GAME_FOLDER WORK_FOLDER
set -uo pipefail
replay=$1 game=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cp -r "$game" "$work/game" && cd "$work/game" || exit 1
rm -f DebugOutput.txt
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect CODE TEXT ARGS...: the exit code, and TEXT somewhere in what the tool prints.
expect() {
  local code=$1 text=$2
  shift 2
  output=$(timeout 120 "$replay" "$@" 2>&1)
  local status=$?
  [ "$status" -eq "$code" ] || fail "kivarro-replay $*: exit code $status, expected $code; it printed: $output"
  grep -qF -- "$text" <<<"$output" || fail "kivarro-replay $*: \"$text\" not printed; it printed: $output"
}

expect 0 "N device fail-create" --help
expect 0 "N dump FILE.json" --help
expect 2 "usage:"
expect 2 "usage:" --fast script.txt
expect 2 "usage:" one.txt two.txt

# Not a script: a folder, a device, a missing file.
mkdir -p a-folder
expect 2 "a-folder: cannot be read" a-folder
expect 2 "/dev/null: cannot be read" /dev/null
expect 2 "missing.txt: cannot be read" missing.txt

# Too large to be a script: refused before it is read (a sparse file takes no room on the disk).
truncate -s 300M huge.txt
expect 2 "huge.txt: is 300 MiB; a script may be at most 256 MiB" huge.txt
rm -f huge.txt
# A long bad line is quoted by its start and its length, not whole.
head -c 600000 /dev/zero >zeros.txt
expect 2 'zeros.txt:1: a control character in the line: "\x00\x00' zeros.txt
grep -qF '..." (600000 bytes)' <<<"$output" || fail "the line of NUL bytes is not cut: $(head -c 300 <<<"$output")"
[ "${#output}" -lt 1000 ] || fail "a message of ${#output} characters for a bad line"

# Files outside the folder the tool was started in, unless allowed.
printf '1 shot ../outside.bmp\n2 stop\n' >climbs.txt
expect 2 "climbs.txt:1:" climbs.txt
printf '1 stop\n1 dump %s/absolute.json\n' "$work" >absolute.txt
expect 2 "absolute.txt:2:" absolute.txt
ln -sfn "$work" link-out
printf '1 shot link-out/through-a-link.bmp\n2 stop\n' >linked.txt
expect 2 "linked.txt:1:" linked.txt
[ ! -e "$work/outside.bmp" ] && [ ! -e "$work/absolute.json" ] && [ ! -e "$work/through-a-link.bmp" ] ||
  fail "a refused file was written"
# A link whose target is missing leads outside as surely as one whose target is there.
for output in dump:json audio:wav shot:bmp; do
  event=${output%%:*} ending=${output#*:}
  ln -sfn "$work/dangling-target.$ending" "dangling.$ending"
  printf '1 %s dangling.%s\n3 stop\n' "$event" "$ending" >"dangling-$event.txt"
  expect 2 "dangling-$event.txt:1:" "dangling-$event.txt"
  [ ! -e "$work/dangling-target.$ending" ] || fail "a $event went through a dangling link"
done
ln -sfn dangling-folder/deeper dangling-chain
printf '1 dump dangling-chain/x.json\n2 stop\n' >chain.txt
ln -sfn "$work/made" dangling-folder
expect 2 "chain.txt:1:" chain.txt
[ ! -e "$work/made" ] || fail "a dump went through a chain of links"
# A dangling link inside the folder is followed to where it lands.
ln -sfn inside-target.json inside-link.json
printf '1 dump inside-link.json\n2 stop\n' >inside.txt
expect 0 "" inside.txt
[ -s inside-target.json ] || fail "the dump did not land where its link leads"

# --scores takes a best scores table or a file not yet there: never a folder or another file of the player's.
mkdir -p my-folder
printf 'my notes\n' >notes.txt
printf '2 stop\n' >stop.txt
expect 2 "my-folder: is not a file that can be read" --scores my-folder stop.txt
expect 2 "notes.txt: is not a best scores table" --scores notes.txt stop.txt
expect 2 "my-folder: is not a file that can be read" --settings my-folder stop.txt
[ -d my-folder ] && [ "$(cat notes.txt)" = "my notes" ] && [ ! -e my-folder.damaged-1 ] &&
  [ ! -e notes.txt.damaged-1 ] || fail "a refused --scores or --settings was moved or changed"
expect 0 "" --scores new-scores --settings new-settings.ini stop.txt

expect 0 "" --allow-paths absolute.txt
[ -s "$work/absolute.json" ] || fail "--allow-paths did not let the dump out"
# A dump on a full disk is a problem of the run, with the file named.
printf '1 dump /dev/full\n2 stop\n' >full-disk.txt
expect 3 "the state could not be written to /dev/full" --allow-paths full-disk.txt

# A bad line's control characters are shown escaped, never sent to the terminal.
printf '1 shot \033[2Jx.bmp\n' >control.txt
expect 2 'control.txt:1: a control character in the line: "1 shot \x1b[2Jx.bmp"' control.txt
grep -q $'\033' <<<"$output" && fail "an escape character reached the terminal"

# Scripts without stop or close end after the pass that follows their last event.
: >empty.txt
expect 0 "" empty.txt
printf '# only a comment\n' >comment.txt
expect 0 "" comment.txt
printf '3 key D down\n' >no-stop.txt
expect 0 "" no-stop.txt

# An answer no box used is a problem, and does not answer a later box.
printf '1 answer yes\n1 pointer 500 750\n5 button left down\n6 button left up\n8 stop\n' >early-answer.txt
expect 3 "line 1: pass 1: no message box used the answer" early-answer.txt
grep -qF '"Are you sure?" came with no answer scripted' <<<"$output" || fail "the later box took the early answer"

# A script that never ends is refused at its pass number.
printf '4294967295 stop\n' >forever.txt
expect 2 "forever.txt:1:" forever.txt

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
