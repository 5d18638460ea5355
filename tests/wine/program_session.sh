# Sourced by the sessions of the Windows programs: x_session.sh's helpers on
# the Wine session's screen (wine_session.sh), with the programs' file in the
# prefix's application-data folder and a folder of the session's own.
#
#   begin_program_session SESSION_DIR NAME
#       session, run (scripts/wine-run.sh), work (a new folder NAME-PID of
#       the session folder, with program/ in it) and ini
#       (GLYPHIX/glyphix.ini of the application-data folder); DISPLAY; at
#       exit what was started ends and work and ini are removed

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x_session.sh"

begin_program_session() {
    session=$(cd "$1" && pwd)
    run="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-run.sh"
    work="$session/$2-$$"
    export DISPLAY=":$(cat "$session/display")"
    export GLYPHIX_WINE_DISPLAY="$DISPLAY"
    ini="$(cat "$session/appdata")/GLYPHIX/glyphix.ini"
    trap 'end_session; rm -rf "$work" "$ini"' EXIT
    mkdir -p "$work/program" "$(dirname "$ini")"
}
