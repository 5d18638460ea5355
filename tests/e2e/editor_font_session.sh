#!/usr/bin/env bash
# A shape from an installed font, as its user makes it: in GLYPHED on a file
# with one record, "フォントから作成" opens its window, "国" is typed, the
# preview shows the shape over the glyph of the default font, and "登録"
# registers it under its character; saved and ended with "ｷｬﾝｾﾙ". The file
# then holds the record glyph-shapes makes for "国" in that font, and
# glyphix-render draws it spinning as it draws that record.
# Usage: editor_font_session.sh GLYPHED_BINARY GLYPHIX_RENDER_BINARY GLYPH_SHAPES_BINARY
set -euo pipefail
glyphed=$1
render=$2
shapes=$3
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/glyphed_session.sh"
begin_x_session 1280x800x24
cd "$work"
write_start_file "$work"

# The editor's own font, IPA P Gothic, is the window's default.
family=IPAPGothic

glyph_keys U56FD # 国
start_glyphed "$work"

click client 718 301 # "フォントから作成"
wait_active フォントから作成
font_window=$(window_named フォントから作成)
sleep 0.3 # its character field takes the focus
xdotool key U56FD
sleep 0.5

# The preview (280 pixels square at 10, 10) shows outer figure 1 in red over
# the grey glyph.
import -window "$font_window" font-window.png
red=$(convert font-window.png -crop 280x280+10+10 -fuzz 10% -fill white -opaque 'rgb(255,0,0)' \
    -fill black +opaque white -format '%[fx:mean]' info:)
awk -v red="$red" 'BEGIN { exit !(red > 0.002) }' || fail "the preview shows no shape ($red)"

read -r font_left font_top <<<"$(place_of "$font_window")"
xdotool mousemove $((font_left + 350)) $((font_top + 289)) click 1 # "登録"
wait_for 10 bash -c '! xdotool search --onlyvisible --name "^フォントから作成$"' ||
    fail "the shape was not registered"
click client 445 356 # "設定の保存"
wait_for 20 grep -q ZAHYO2 config/glyphix/glyphix.ini || fail "nothing saved"
end_glyphed "$work"

# What glyph-shapes makes for the character, as the editor's second record.
XDG_RUNTIME_DIR="$work" "$shapes" --family "$family" --chars 国 --ini made.ini
made=$(grep -a '^ZAHYO1=' made.ini | cut -d= -f2- | tr -d '\r')
expect_saved "$work" "$viewer_keys" "$square" "$made"
echo "editor font session passed"
