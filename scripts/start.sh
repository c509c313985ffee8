#!/usr/bin/env bash
# Builds Lentix and starts it on the current X display. Without a display it gives a demo:
# Xvfb with jwm, a colourful picture on the screen, the pointer moving across it, and a
# screenshot in lentix-demo.png; everything it started is stopped again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

if [ -n "${DISPLAY:-}" ]; then
  exec "$LENTIX_BUILD/lentix"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work" XDG_CONFIG_HOME="$work/config"

convert -size 1024x768 xc: -sparse-color barycentric '0,0 #ff3b30 1024,0 #ffd60a 0,768 #0a84ff 1024,768 #30d158' \
  -fill none -stroke white -strokewidth 3 -draw "circle 700,420 700,300" \
  -stroke none -fill '#5e2ca5' -draw "rectangle 760,380 900,460" \
  -fill white -pointsize 64 -annotate +420+650 'Lentix' "$work/sample.png"
# display sets the root background and then exits with 1, which means nothing here.
display -window root "$work/sample.png" || true
printf '<?xml version="1.0"?>\n<JWM><Tray x="0" y="-1" height="28"><TaskList/><Clock/></Tray></JWM>\n' >"$work/jwmrc"
jwm -f "$work/jwmrc" >"$work/jwm.log" 2>&1 &
pids+=($!)
sleep 1

"$LENTIX_BUILD/lentix" >"$work/lentix.log" 2>&1 &
pids+=($!)
sleep 2
xdotool mousemove 600 350
for step in $(seq 0 40); do
  xdotool mousemove $((600 + step * 5)) $((350 + step * 2))
  sleep 0.05
done
sleep 0.5
import -window root "$LENTIX_ROOT/lentix-demo.png"
echo "Wrote $LENTIX_ROOT/lentix-demo.png"
