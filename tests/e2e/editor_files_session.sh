#!/usr/bin/env bash
# GLYPHED on files that are not its own, as their user meets them, on an X
# server of its own with a small window manager:
# - a file that the user may not read: the start says so, the save is
#   refused, and the file stays as it was;
# - a file with a record of 50 points, which the viewer cannot hold, between
#   two others: the start says so; "設定の保存" asks before it leaves the
#   record out, and "いいえ" writes nothing, "はい" the file without it, the
#   record after it taking its number.
# Usage: editor_files_session.sh GLYPHED_BINARY GLYPHIX_RENDER_BINARY
set -euo pipefail
glyphed=$1
render=$2
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/glyphed_session.sh"
begin_x_session 1280x800x24
cd "$work"

# The editor's message boxes have the caption "GLYPHED"; the main window's
# begins with "GLYPHED:".
message_shown() { [ -n "$(window_named GLYPHED)" ]; }
message_gone() { ! message_shown; }
answer() { # KEY...: the keys that answer the message box
    wait_active GLYPHED
    xdotool key "$@"
    wait_for 10 message_gone || fail "the message box stays open"
}

# A file the user may not read. Root reads any file, so as root the editor
# runs as the user "nobody", on a folder that user may enter.
unreadable=$work/unreadable
write_start_file "$unreadable"
chmod 0755 "$work" "$unreadable" "$unreadable/config" "$unreadable/config/glyphix"
ini=$unreadable/config/glyphix/glyphix.ini
cp "$ini" "$work/unreadable-before.ini"
chmod 0000 "$ini"
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$unreadable"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
start_glyphed "$unreadable"
wait_for 20 message_shown || fail "the start does not say that the file cannot be read"
answer Return
click client 445 356 # "設定の保存": refused
wait_for 10 message_shown || fail "the save of an unreadable file is not refused"
answer Return
end_glyphed "$unreadable"
[ "$(stat -c %a "$ini")" = 0 ] || fail "the file's permissions changed"
chmod 0600 "$ini"
cmp -s "$ini" "$work/unreadable-before.ini" || fail "the unreadable file changed"
[ "$(ls "$unreadable/config/glyphix")" = glyphix.ini ] || fail "something stays beside the file"

# A record of 50 points beside the square.
as_user=()
records=$work/records
write_start_file "$records"
fifty="P50,50,1,1,0,0,0,1,1,50$(printf ',0%.0s' {1..24})"
for k in $(seq 1 50); do fifty+=",$((k - 25)),$((k % 2 * 20))"; done
triangle="TRI,3,1,1,0,0,0,1,1,3$(printf ',0%.0s' {1..24}),20,-20,60,-20,40,20"
printf 'ZAHYO2=%s\r\nZAHYO3=%s\r\n' "$fifty" "$triangle" >>"$records/config/glyphix/glyphix.ini"
cp "$records/config/glyphix/glyphix.ini" "$work/records-before.ini"
start_glyphed "$records"
wait_for 20 message_shown || fail "the start does not name the record the viewer cannot hold"
answer Return
click client 445 356 # "設定の保存"
wait_for 10 message_shown || fail "the save does not ask before it leaves the record out"
answer Return # "いいえ", the question's default
cmp -s "$records/config/glyphix/glyphix.ini" "$work/records-before.ini" ||
    fail "the file changed after いいえ"
click client 445 356
answer shift+Tab space # "はい"
wait_for 10 bash -c "! grep -q ZAHYO3 '$records/config/glyphix/glyphix.ini'" ||
    fail "the record was not left out after はい"
end_glyphed "$records"
expect_saved "$records" "$viewer_keys" "$square" "$triangle"
echo "editor files session passed"
