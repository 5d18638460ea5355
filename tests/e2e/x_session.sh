# Sourced by the end-to-end scripts and the program's figures: an X server of
# their own (Xvfb on a display it picks itself) with openbox, everything they
# start ended when the script ends, a bounded wait for conditions, and the
# viewer started on an INI file of its own.
#
#   begin_x_session [WIDTHxHEIGHTxDEPTH [Xvfb option...]]
#                                   $work a new folder, removed at exit; the
#                                   X session in it
#   start_x_session DIR [WIDTHxHEIGHTxDEPTH [Xvfb option...]]
#                                   logs and the display number go to DIR
#   pids+=($!)                      ends a process at exit
#   wait_for SECONDS COMMAND...     polls every 0.1 s
#   fail MESSAGE
#   start_viewer GLYPHIX INI        glyphix on a file of $work holding INI:
#                                   $ini, $viewer its process, $window its
#                                   window, $program_class its windows' class
#   ini_value KEY                   the value of KEY in $ini
#   client_geometry                 $window's client area as WxH+X+Y
#   changes [WINDOW]                whether $window's picture changes
#   open_system_menu X Y            a right click at $window's client pixel
#                                   (X, Y), until the system menu is open
#   system_menu KEY...              the system menu from a right click in
#                                   $window, then the keys
#   shown NAME, present NAME, gone NAME
#                                   the visible window whose title matches
#                                   NAME; whether there is one
#   $dialogName                     the settings dialog's title
#   menu_open, menu_closed          whether a menu of the program (its
#                                   windows' class $program_class) is open

pids=()
end_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a condition (a command) for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

start_x_session() {
    local dir=$1 screen=${2:-1024x768x24}
    shift $(($# < 2 ? $# : 2))
    # Emptied first: the background job opens the file only once it runs.
    : >"$dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp "$@" 3>"$dir/display" \
        2>"$dir/xvfb.log" &
    pids+=($!)
    wait_for 20 test -s "$dir/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -1 "$dir/display")"
    # Openbox runs its start-up command once it manages windows; a window
    # mapped before that (its first root properties come earlier) is lost.
    rm -f "$dir/openbox-ready"
    openbox --sm-disable --startup "touch $dir/openbox-ready" >"$dir/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 test -e "$dir/openbox-ready" || fail "openbox did not start"
}

# A session in a new folder $work, which goes with everything started when
# the script ends.
begin_x_session() {
    work=$(mktemp -d)
    trap 'end_session; rm -rf "$work"' EXIT
    start_x_session "$work" "$@"
}

# Starts viewer $1 on an INI file holding $2, in a folder of $work of its
# own where the bare name "glyphix.ini" finds it; sets ini, viewer and window.
start_viewer() {
    mkdir -p "$work/config/glyphix"
    ini="$work/config/glyphix/glyphix.ini"
    printf '%s' "$2" >"$ini"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$1" >"$work/glyphix.log" 2>&1 &
    viewer=$!
    pids+=($viewer)
    program_class=$(basename "$1")
    window=$(xdotool search --sync --onlyvisible --name '^GLYPHIX<Win32>$' | head -1)
    [ -n "$window" ] || fail "no viewer window"
}

ini_value() { grep -a "^$1=" "$ini" | tr -d '\r' | cut -d= -f2; }

# Window $1's client area (of $window by default) as ImageMagick's WxH+X+Y.
client_geometry() {
    xwininfo -id "${1:-$window}" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width/{w=$2} /Height/{h=$2} END{printf "%dx%d+%d+%d", w, h, x, y}'
}

# The left half of window $1's client area as the picture $work/$2.png.
shot_of() {
    local geometry width
    geometry=$(client_geometry "$1")
    width=${geometry%%x*}
    import -window root -crop "$((width / 2))x${geometry#*x}" "$work/$2.png"
}
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
# Whether window $1's (by default $window's) picture changes within 0.3
# seconds.
changes() {
    shot_of "${1:-$window}" a
    sleep 0.3
    shot_of "${1:-$window}" b
    differs a b
}
# The whole screen as the picture $work/$1.png; the colour of its pixel
# ($2, $3) as six lower-case hexadecimal digits; whether the screen's picture
# changes within 0.3 seconds (left as a.png and b.png).
screen_shot() { import -window root "$work/$1.png"; }
screen_pixel() { convert "$work/$1.png" -format "%[hex:p{$2,$3}]" info: | tr A-F a-f; }
screen_changes() {
    screen_shot a
    sleep 0.3
    screen_shot b
    differs a b
}

# Open menus: the program's visible windows (found by their class, the
# program's name, as the window system shows them, whichever process made
# them) that the window manager does not manage (override-redirect), unlike
# its main window and the client area in it, which is a window of its own
# on X11.
open_menus() {
    local w count=0 class
    class="^$(sed 's/[.[\*^$]/\\&/g' <<<"$program_class")\$"
    for w in $(xdotool search --onlyvisible --classname "$class" 2>/dev/null); do
        if xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            count=$((count + 1))
        fi
    done
    echo "$count"
}
menu_open() { [ "$(open_menus)" -gt 0 ]; }
menu_closed() { [ "$(open_menus)" -eq 0 ]; }

# The system menu is the window's context menu.
open_system_menu() {
    xdotool mousemove --window "$window" "$1" "$2" click 3
    wait_for 10 menu_open || fail "the system menu did not open"
}
system_menu() {
    open_system_menu 100 100
    xdotool key "$@"
}

shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
present() { [ -n "$(shown "$1")" ]; }
gone() { [ -z "$(shown "$1")" ]; }
dialogName='^GLYPHIXの設定$'

