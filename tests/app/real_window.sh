#!/usr/bin/env bash
# Plays the real program in a real window, with real pointer and key events: from the privacy consent into the shelter
# and through a save. Run it on a display of its own:  xvfb-run -a tests/app/real_window.sh build/release/thornvale
set -euo pipefail

data=$(mktemp -d)
"$1" --data-dir "$data" --seed 1 &
game=$!
trap 'kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.5; }
press() { xdotool keydown "$1" sleep 0.2 keyup "$1" sleep 1; }
saved() { find "$data" -name '*.survival' -exec cksum {} +; }

# The script cannot see the screen, so it repeats its moves, which do no harm out of turn, until they have had effect.
repeat_until() {
  for _ in $(seq 40); do
    if "$2"; then return; fi
    kill -0 "$game"
    "$1"
  done
  echo "$1 had no effect." >&2
  exit 1
}

start_a_game() {
  click 228 628 # The consent.
  click 640 516 # 知道了
  click 270 338 # 开始游戏
  click 470 524 # 创建
}
has_a_save() { [ -n "$(saved)" ]; }

save_from_the_pause_menu() {
  press Escape
  click 640 322 # 保存游戏
}
has_a_newer_save() { [ "$(saved)" != "$first_save" ]; }

window=$(timeout 120 xdotool search --sync --onlyvisible --pid "$game" | head -1)
repeat_until start_a_game has_a_save
sleep 5 # The shelter saves by itself on the first arrival.
first_save=$(saved)
repeat_until save_from_the_pause_menu has_a_newer_save
kill -0 "$game"
