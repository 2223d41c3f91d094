#!/bin/bash
# Records the shipped replays again, after a change to the game or its content has moved the
# state they end in. Needs Xvfb and xdotool for the hand-played one.
#   tests/data/replays/record.sh build/release/src/app/quillmere
set -euo pipefail

here=$(dirname "$(realpath "$0")")

# Played through X as a player would, at the window's own measured frame times: the key card is
# dismissed with Esc, the mouse turns the view (the cursor is captured while walking) to the sign
# by the door and E turns it to open (customers come and go from then on), Tab frees the cursor
# for the overlay's PC button, the computer orders boxes (a drag of the list, the cart, the
# sponsor's discount, whose countdown runs on real frame time), the boxes are delivered, the speed
# is doubled, Tab captures the cursor again, then the keys walk, the mouse looks, E taps and
# holds, Esc leaves, the right button holds, the wheel turns, a click uses what the crosshair is
# on, and with the cursor freed the mouse works the stick. Positions are window pixels at
# 1280 x 720.
click() {
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep "${4:-0.6}"
}
drag() { # window x y dx dy steps
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1
    for _ in $(seq 1 "$6"); do xdotool mousemove_relative -- "$4" "$5"; sleep 0.03; done
    xdotool mouseup 1
    sleep 0.5
}
look() { # dx dy steps: the captured mouse moves, no button down
    for _ in $(seq 1 "$3"); do xdotool mousemove_relative -- "$1" "$2"; sleep 0.03; done
    sleep 0.3
}
play() {
    sleep 6
    local id
    id=$(xdotool search --name . | head -1)
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool windowfocus "$id"
    sleep 1
    xdotool key Escape       # the key card goes
    sleep 0.5
    look -10 0 35            # turn left to the sign: it hangs inside the glass, left of the door
    xdotool keydown w; sleep 1.6; xdotool keyup w
    sleep 0.5                # stand still before the sign, so the view finds it
    xdotool key e            # open the store: customers start to come
    sleep 1
    xdotool key Tab          # the cursor is free for the overlay
    sleep 0.3
    click "$id" 69 228 1.0   # PC
    click "$id" 1141 237     # add the first product to the cart
    click "$id" 1141 425     # and the third
    drag "$id" 700 600 0 -10 12
    click "$id" 1151 149 1.0 # the cart
    click "$id" 760 618 4.5  # pay 25% less for the sponsor's 3 seconds; the order goes out
    click "$id" 927 55       # 2x speed
    xdotool key Tab          # captured again: the mouse looks
    sleep 0.3
    xdotool keydown w; sleep 1.2; xdotool keyup w
    xdotool keydown a; sleep 0.6; xdotool keyup a
    look -3 1 9
    xdotool key e; sleep 0.5
    xdotool keydown e; sleep 0.8; xdotool keyup e
    sleep 0.5
    xdotool key Escape
    xdotool keydown s; sleep 0.8; xdotool keyup s
    xdotool click 3
    xdotool click 4
    xdotool click 1
    sleep 0.5
    xdotool key Tab
    sleep 0.3
    drag "$id" 300 500 0 -6 15
    sleep 1
    xdotool key Tab
    sleep 0.3
    xdotool key e
}
if [[ "${1:-}" == "--play" ]]; then
    play
    exit
fi

exe=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

# The scripted walk of screenshot runs, at its fixed step, on the virtual screen.
SDL_VIDEODRIVER=offscreen "$exe" --frames 240 --save-dir "$work/walk" --record "$here/walk.qmr"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
    "'$exe' --seconds 120 --save-dir '$work/hand' --record '$here/keys-and-mouse.qmr' & '$0' --play; wait"

for replay in "$here"/*.qmr; do
    "$exe" replay "$replay"
done
