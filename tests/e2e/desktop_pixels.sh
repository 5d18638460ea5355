#!/usr/bin/env bash
# The client area shows the desktop snapshot pixel for pixel: over a desktop
# of random pixels, with the background "BKMODE=0" and the menu bar hidden,
# the window looks transparent, and it still does after it has been moved,
# although the desktop itself has changed since the snapshot was taken, also
# where it lies partly beyond the screen's left and top edges. A
# pixel scaled, blurred or shifted by even one place, or a window rectangle
# that is not the window's, shows as a difference. At device pixel ratios 1
# and 2, on a 24-bit screen whose server shares memory (the usual way), one
# whose server does not (a remote display) and a 16-bit one (Qt's own way).
# Usage: desktop_pixels.sh GLYPHIX_BINARY
set -euo pipefail
glyphix=$1
here=$(dirname "$0")

# check SCREEN [Xvfb options]: both ratios on one X server.
check() {
    source "$here/x_session.sh"
    begin_x_session "$@"
    local name="$*"
    convert -seed 8 -size "${1%x*}" xc:gray +noise Random "$work/random.png"
    # The client area's part on the screen shows the snapshot.
    shows_snapshot() {
        local geometry w h x y
        IFS='x+' read -r w h x y <<<"$(client_geometry | sed 's/+-/+~/g')"
        x=${x/\~/-}
        y=${y/\~/-}
        [ "$x" -ge 0 ] || { w=$((w + x)); x=0; }
        [ "$y" -ge 0 ] || { h=$((h + y)); y=0; }
        geometry="${w}x${h}+$x+$y"
        import -window root -crop "$geometry" +repage "$work/client.png"
        convert "$work/desktop.png" -crop "$geometry" +repage "$work/behind.png"
        difference=$(compare -metric AE "$work/client.png" "$work/behind.png" null: 2>&1 || true)
        [ "$difference" = 0 ]
    }
    for ratio in 1 2; do
        display -window root "$work/random.png" || true # sets the root and ends
        import -window root "$work/desktop.png"
        QT_SCALE_FACTOR=$ratio start_viewer "$glyphix" \
            $'[GLYPHIX]\r\nBKMODE=0\r\nSCREEN_L=100\r\nSCREEN_T=80\r\nSCREEN_W=500\r\nSCREEN_H=400\r\n'
        # The desktop is still the snapshot's here: this catches a first
        # paint from the wrong place; the check after the move, every other
        # fault.
        wait_for 10 shows_snapshot ||
            fail "$name, ratio $ratio: $difference pixels differ from the desktop behind"
        xsetroot -solid '#306090'
        xdotool windowmove "$window" 240 160
        wait_for 10 shows_snapshot ||
            fail "$name, ratio $ratio, moved: $difference pixels differ from the snapshot"
        # Partly beyond the screen's left and top edges: the columns and rows
        # at the edges too, which lie left of and above the client origin
        # that the snapshot was taken at. The frame then lies at odd device
        # places, which logical positions at ratio 2 cannot tell.
        xdotool windowmove "$window" -100 -60
        wait_for 10 shows_snapshot ||
            fail "$name, ratio $ratio, beyond the edges: $difference pixels differ from the snapshot"
        xdotool key alt+F4
        wait_for 20 bash -c "! kill -0 $viewer 2>/dev/null" || fail "the viewer did not end"
    done
}

(check 1024x768x24)
(check 1024x768x24 -extension MIT-SHM)
(check 1024x768x16)
echo "desktop pixels passed"
