# Sourced by the editor's end-to-end scripts, after x_session.sh: GLYPHED
# started on a file of its own, and the mouse and keyboard on its windows.
#
#   write_start_file DIR           DIR/config/glyphix/glyphix.ini: the viewer's
#                                  section $viewer_keys and one record, $square
#   glyph_keys KEYSYM...           gives characters (U3055, ...) keys of their own
#   start_glyphed DIR              GLYPHED on DIR/config/glyphix/glyphix.ini, started
#                                  through the command $as_user when it is set
#   await_main_window              after the editor started: $window, $left, $top
#   client X Y                     the mouse to a client pixel of the main window
#   click COMMAND...               a command that moves the mouse, then a click
#   wait_active TITLE              until the window of that title has the keyboard
#   end_glyphed DIR                "ｷｬﾝｾﾙ", and the editor ends well
#   expect_saved DIR VIEWER RECORD...
#                                  the file holds exactly the viewer's section and
#                                  the records, and glyphix-render draws them

# The file the editor's sessions start on.
square="SQ,4,1,1,0,0,0,1,1,4$(printf ',0%.0s' {1..24}),-60,-30,-20,-30,-20,10,-60,10"
viewer_keys=$'[GLYPHIX]\r\nOPTIONA1=2\r\nOPTIONN=1\r\nVIEW=0\r\n\r\n'
write_start_file() {
    mkdir -p "$1/config/glyphix"
    printf '%s[MOJI ZAHYO]\r\nZAHYO1=%s\r\n' "$viewer_keys" "$square" \
        >"$1/config/glyphix/glyphix.ini"
}

# The characters get keys of their own before the editor starts: xdotool
# would otherwise map each one to a spare key just before pressing it, and a
# busy program can read the key before its new meaning.
# A character that has a key already keeps it.
glyph_keys() {
    local spare keysym keys i=0 needed=()
    keys=$(xmodmap -pke)
    for keysym in "$@"; do
        grep -qw -- "$keysym" <<<"$keys" || needed+=("$keysym")
    done
    read -r -a spare <<<"$(awk 'NF == 3 && $2 > 8 {printf "%s ", $2}' <<<"$keys")"
    [ ${#spare[@]} -ge ${#needed[@]} ] || fail "no spare keys for the text"
    for keysym in "${needed[@]}"; do
        xmodmap -e "keycode ${spare[$i]} = $keysym"
        i=$((i + 1))
    done
}

main_window() { xdotool search --onlyvisible --name '^GLYPHED:' 2>/dev/null | head -n 1; }
main_window_shown() { [ -n "$(main_window)" ]; }
place_of() { xwininfo -id "$1" | awk '/Absolute upper-left [XY]/ {printf "%s ", $4}'; }
# The window manager has placed the window once its place stays the same.
settled() {
    local before
    before=$(place_of "$window")
    sleep 0.3
    [ "$before" = "$(place_of "$window")" ]
}

# A command that starts the editor as another user; empty: as the session's.
as_user=()
start_glyphed() {
    local dir=$1
    XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir" "${as_user[@]}" "$glyphed" \
        >"$dir/glyphed.log" 2>&1 &
    editor=$!
    pids+=($editor)
    await_main_window
}

# The editor just started in the background: its main window, once placed.
await_main_window() {
    wait_for 30 main_window_shown || fail "no main window"
    window=$(main_window)
    wait_for 20 settled || fail "the main window does not settle"
    read -r left top <<<"$(place_of "$window")"
}

# Client pixels of the main window (96 dots per inch: 15 twips a pixel).
client() { xdotool mousemove $((left + $1)) $((top + $2)); }
click() {
    "$@"
    xdotool click 1
    sleep 0.2
}

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
active_named() {
    local shown
    shown=$(window_named "$1")
    [ -n "$shown" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$shown" ]
}
wait_active() { wait_for 20 active_named "$1" || fail "no active window \"$1\""; }

# The editor ends after "ｷｬﾝｾﾙ" when nothing is unsaved.
end_glyphed() {
    click client 543 356
    wait_for 20 bash -c "! kill -0 $editor 2>/dev/null" || fail "the editor did not end"
    wait "$editor" || fail "the editor ended with $? ($(tail -n 5 "$1/glyphed.log"))"
}

# The file holds the viewer's section as it was and exactly the records
# given, and glyphix-render draws the saved file as it draws those records
# written by hand.
expect_saved() {
    local dir=$1 viewer=$2 k=0 record
    shift 2
    {
        printf '%s[MOJI ZAHYO]\r\n' "$viewer"
        for record in "$@"; do
            k=$((k + 1))
            printf 'ZAHYO%d=%s\r\n' "$k" "$record"
        done
    } >"$dir/expected.ini"
    local saved=$dir/config/glyphix/glyphix.ini
    cmp -s "$saved" "$dir/expected.ini" ||
        fail "the file differs from the records: $(diff <(iconv -f CP932 -t UTF-8 "$saved") <(iconv -f CP932 -t UTF-8 "$dir/expected.ini"))"
    "$render" --ini "$saved" --size 200x150 --frames 3 --trace "$dir/saved.trace"
    "$render" --ini "$dir/expected.ini" --size 200x150 --frames 3 --trace "$dir/expected.trace"
    grep -q '^region ' "$dir/saved.trace" || fail "glyphix-render drew no cap"
    cmp "$dir/saved.trace" "$dir/expected.trace" || fail "glyphix-render drew the saved file differently"
}
