#!/usr/bin/env bash
# A copy of the real program and its reader of the search table, on an X server with a window manager, used with
# mouse and keyboard.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
trap 'echo "failed in line $LINENO"' ERR
mkdir "$work/copy"
cp "$1" "$2" "$3"/* "$work/copy"
cd "$work"

eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || { echo "never came true: $* (line ${BASH_LINENO[0]})"; exit 1; }
        sleep 0.1
    done
}
no() { ! "$@"; }
window() { xdotool search --onlyvisible --name "$1" >/dev/null; }
active() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 ]]; }

# Places are in twips. The main window fills the screen's width, below its title bar.
pixels() { echo $(($1 * 1024 / 15240)); }
click() { xdotool mousemove --window "$main" "$(pixels "$1")" "$(pixels "$2")" click 1; }
picture() {
    xwd -silent -id "$main" |
        convert xwd:- -crop "$(pixels "$3")x$(pixels "$4")+$(pixels "$1")+$(pixels "$2")" -depth 8 "${@:5}"
}
shows() { [[ $(picture "${@:2}" -format %c histogram:info:) == *"#$1"* ]]; }
map=(3000 1300 7800 6500)

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>display 2>/dev/null &
eventually test -s display
export DISPLAY=:$(cat display) HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=0
unset QT_SCALE_FACTOR XDG_CONFIG_HOME
openbox --startup "touch $work/managed" &>/dev/null &
eventually test -e managed

start() {
    copy/morvek &
    program=$!
    eventually active 'Morvek um 1600'
    main=$(xdotool getactivewindow)
    eventually shows FDE2AC "${map[@]}"
}

start
shows A5FAFA "${map[@]}"
no shows FFFF00 "${map[@]}"

# "Gebäudeklasse" draws its huts yellow, and opens its legend.
click 7250 630
xdotool key Home Down Down Down Return
eventually shows FFFF00 "${map[@]}"
eventually window Zeichenerkl

# The first house of the register; the table then has its first row selected.
read -r x y < <(ogr2ogr -f CSV /vsistdout/ copy/Tabelle.shp -select XWert,YWert -limit 1 |
    awk -F, 'NR == 2 { printf "%d %d\n", 120 + $1 * 5.67 + 8, 7920 - $2 * 5.67 + 8 }')
click 1200 200
click "$x" "$y"
eventually shows 35689C 11100 4400 3000 500

# A message comes once per entry into a box: what is typed after it reaches the box, also after a visit to the legend.
click 4560 8180
xdotool key Home Return
eventually shows FFFFFF 300 8550 1200 200
click 900 8680
eventually active '^ $'
xdotool key Return
eventually active 'Morvek um 1600'
xdotool key ctrl+a type Gebaeudear
xdotool key Tab type Bu
xdotool search --name Zeichenerkl windowactivate --sync windowactivate --sync "$main"
xdotool type de
click 6800 8680
eventually no window Zeichenerkl
eventually no shows FFFF00 "${map[@]}"
shows FF0000 "${map[@]}"

click 14700 200
wait $program

# The title bar ends the program too, with the search window open.
start
click 1560 200
eventually window Suchtabelle
xdotool windowactivate --sync "$main" key alt+F4
wait $program

# Without one of its files it shows a message, no town, and fails.
rm copy/Wohnblock.dbf
copy/morvek &
program=$!
eventually active '^ $'
no window 'Morvek um 1600'
xdotool key Return
status=0
wait $program || status=$?
((status == 1))
