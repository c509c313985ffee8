#!/usr/bin/env bash
# Lentix beside two peers on one virtual desktop (Xvfb with jwm): the CPU of each program and
# of the X server with the pointer at rest and with the pointer moving 20 times a second, and
# the program's resident memory; then one table with Lentix's ratios to each peer.
#
#   bench/desktop-cpu.sh [build folder] [--seconds N] [--reps N] [--programs "none Lentix KMag gpick"]
#
# The peers are KMag in follow-mouse mode at its default refresh and gpick's floating picker.
# They are installed here (apt-get, through sudo when not root), never by the product's own
# setup; a peer that cannot be installed or started is reported in the table.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
seconds=30
reps=3
programs="none Lentix KMag gpick"
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --reps) reps=$2; shift 2 ;;
        --programs) programs=$2; shift 2 ;;
        *) build=$(cd "$1" && pwd); shift ;;
    esac
done
lentix=$build/lentix
[[ -x $lentix ]] || { echo "no Lentix at $lentix: build it first (scripts/setup.sh)"; exit 1; }

install_peers() {
    local missing=() p sudo=()
    for p in kmag gpick; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing the peers: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        echo "could not install ${missing[*]}; the table says so"
}
install_peers

source "$root/tests/desktop/harness.sh"
harness_init
harness_start_x 1024x768x24
xserver=$HARNESS_LAST_PID
harness_start_wm
harness_colour_picture "$HARNESS_DIR/desk.png" -fill none -stroke white -strokewidth 3 -draw "circle 700,420 700,300"
harness_set_background "$HARNESS_DIR/desk.png"

# KMag's own defaults are follow-mouse mode at its default refresh; the mode is written out
# so that a changed default cannot change what is measured.
mkdir -p "$XDG_CONFIG_HOME"
printf '[General Options]\nMode=followmouse\n' >"$XDG_CONFIG_HOME/kmagrc"

# CPU time of a process and all its threads so far, in nanoseconds.
cpu_ns() {
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$t" 2>/dev/null && total=$((total + run))
    done
    echo "$total"
}
now_ns() { date +%s%N; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The pointer rests at (700, 450), away from every window, or circles around it.
rest_x=700 rest_y=450
moves=$((seconds * 20))
circle=$(awk -v n="$moves" -v x="$rest_x" -v y="$rest_y" 'BEGIN {
    for (i = 1; i <= n; i++) printf "mousemove %d %d sleep 0.05 ", x + 60 * cos(i / 10), y + 60 * sin(i / 10) }')

# measure PID MODE: prints "process% xserver%" for one 30-second window (PID 0: no program).
measure() {
    local pid=$1 mode=$2 p0 x0 t0 p1 x1 t1
    p0=$( ((pid)) && cpu_ns "$pid" || echo 0) x0=$(cpu_ns "$xserver") t0=$(now_ns)
    if [[ $mode == rest ]]; then
        sleep "$seconds"
    else
        # One xdotool for the whole run, so that starting it costs the server nothing extra.
        # shellcheck disable=SC2086
        xdotool $circle
    fi
    p1=$( ((pid)) && cpu_ns "$pid" || echo 0) x1=$(cpu_ns "$xserver") t1=$(now_ns)
    awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.2f %.2f\n", 100 * p / t, 100 * x / t }'
}

# start NAME: starts the program and sets PID once its window shows; false if it cannot.
start() {
    local tries
    xdotool mousemove "$rest_x" "$rest_y"
    case $1 in
        Lentix) harness_spawn "$lentix" ;;
        KMag) command -v kmag >/dev/null || return 1; harness_spawn kmag ;;
        gpick) command -v gpick >/dev/null || return 1; harness_spawn gpick -p ;;
        none) PID=0; return 0 ;;
    esac
    PID=$HARNESS_LAST_PID
    for ((tries = 0; tries < 150; tries++)); do
        kill -0 "$PID" 2>/dev/null || return 1
        [[ -n $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null) ]] && { sleep 3; return 0; }
        sleep 0.1
    done
    return 1
}

stop() {
    ((PID)) || return 0
    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
}

results=$HARNESS_DIR/results
: >"$results"
for name in $programs; do
    for ((rep = 1; rep <= reps; rep++)); do
        if ! start "$name"; then
            echo "$name cannot be started here" | tee -a "$results"
            stop
            break
        fi
        read -r rp rx < <(measure "$PID" rest)
        read -r mp mx < <(measure "$PID" moving)
        rss=$( ((PID)) && rss_kb "$PID" || echo 0)
        stop
        echo "$name rep $rep: rest $rp + $rx, moving $mp + $mx, RSS $((rss / 1024)) MB" >&2
        echo "$name $rp $rx $mp $mx $rss" >>"$results"
    done
done

echo
echo "CPU in % of one core over ${seconds} s (mean of $reps), the program's process + the X server; resident memory at the end."
awk -v reps="$reps" '
    / cannot be started here$/ { unavailable[$1] = 1; next }
    { n[$1]++; rp[$1] += $2; rx[$1] += $3; mp[$1] += $4; mx[$1] += $5; rss[$1] += $6 }
    function mean(a, k) { return a[k] / n[k] }
    function row(k) {
        if (k in unavailable) { printf "| %-23s | %s |\n", label[k], "cannot be installed or started on this machine"; return }
        if (!(k in n)) return
        printf "| %-23s | %5.2f + %5.2f = %5.2f | %5.2f + %5.2f = %5.2f | %6.1f |\n", label[k], mean(rp, k), mean(rx, k),
            mean(rp, k) + mean(rx, k), mean(mp, k), mean(mx, k), mean(mp, k) + mean(mx, k), mean(rss, k) / 1024
    }
    function total(k, mode) { return mode == "rest" ? mean(rp, k) + mean(rx, k) : mean(mp, k) + mean(mx, k) }
    function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
    END {
        label["none"] = "X server alone"; label["Lentix"] = "Lentix"; label["KMag"] = "KMag (follow mouse)"; label["gpick"] = "gpick (floating picker)"
        print "| program                 | at rest               | pointer moving        | RSS MB |"
        print "|-------------------------|-----------------------|-----------------------|--------|"
        row("none"); row("Lentix"); row("KMag"); row("gpick")
        print ""
        if (!("Lentix" in n)) exit 1
        print "| Lentix / peer           | at rest | pointer moving | RSS  |"
        print "|-------------------------|---------|----------------|------|"
        for (i = 1; i <= 2; i++) {
            k = i == 1 ? "KMag" : "gpick"
            if (k in unavailable) { printf "| %-23s | %s |\n", label[k], "no figures"; continue }
            if (!(k in n)) continue
            printf "| %-23s | %7s | %14s | %4s |\n", label[k], ratio(total("Lentix", "rest"), total(k, "rest")),
                ratio(total("Lentix", "moving"), total(k, "moving")), ratio(mean(rss, "Lentix"), mean(rss, k))
        }
        print ""
        printf "Goals: at rest below half of KMag: %s; moving below KMag: %s; resident memory below 30 MB: %s (%.1f MB)\n",
            ("KMag" in n) ? (total("Lentix", "rest") < total("KMag", "rest") / 2 ? "met" : "NOT met") : "no figures",
            ("KMag" in n) ? (total("Lentix", "moving") < total("KMag", "moving") ? "met" : "NOT met") : "no figures",
            mean(rss, "Lentix") < 30 * 1024 ? "met" : "NOT met", mean(rss, "Lentix") / 1024
    }' "$results"
