#!/usr/bin/env bash
# Lentix beside two peers on one virtual desktop (Xvfb 1920 x 1080 with jwm): the CPU of each
# program and of the X server, and the program's wakeups, with the pointer at rest and with
# the pointer moving 20 times a second, and the program's resident memory; then Lentix's
# ratios to each peer and of its larger views to its default one.
#
#   bench/desktop-cpu.sh [build folder] [--before FOLDER] [--seconds N] [--reps N] [--programs "..."]
#
# The programs: none (the X server alone), Lentix (the default skin at scale 1), Lentix-Fathom
# (the Fathom skin, a 480 x 320 view), Lentix-x2 (the default skin at scale 2), KMag and gpick.
# --before adds the same Lentix rows for the build in FOLDER, named "before:...". The rounds
# are interleaved: each round runs every program once, in turn, so that a change of the
# machine's load falls on all of them alike; each figure is the median of the rounds.
#
# The peers are KMag in follow-mouse mode at its default refresh and gpick's floating picker.
# They are installed here (apt-get, through sudo when not root), never by the product's own
# setup; a peer that cannot be installed or started is reported in the table.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
before=""
seconds=30
reps=3
programs="none Lentix Lentix-Fathom Lentix-x2 KMag gpick"
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --reps) reps=$2; shift 2 ;;
        --programs) programs=$2; shift 2 ;;
        --before) before=$(cd "$2" && pwd); shift 2 ;;
        *) build=$(cd "$1" && pwd); shift ;;
    esac
done
for folder in "$build" $before; do
    [[ -x $folder/lentix ]] || { echo "no Lentix at $folder/lentix: build it first (scripts/setup.sh)"; exit 1; }
done
if [[ -n $before ]]; then
    for name in $programs; do [[ $name == Lentix* ]] && programs+=" before:$name"; done
fi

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
harness_start_x 1920x1080x24
xserver=$HARNESS_LAST_PID
harness_start_wm
harness_colour_picture "$HARNESS_DIR/desk.png" -resize 1920x1080! -fill none -stroke white -strokewidth 3 \
    -draw "circle 1400,760 1400,640"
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
# How often the process's threads were put to sleep and woken again so far.
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null | awk '/_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}
now_ns() { date +%s%N; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The pointer rests at (1400, 790), away from every window, or circles around it.
rest_x=1400 rest_y=790
moves=$((seconds * 20))
circle=$(awk -v n="$moves" -v x="$rest_x" -v y="$rest_y" 'BEGIN {
    for (i = 1; i <= n; i++) printf "mousemove %d %d sleep 0.05 ", x + 60 * cos(i / 10), y + 60 * sin(i / 10) }')

# measure PID MODE: prints "process% xserver% wakeups/s" for one window of the run's seconds
# (PID 0: no program).
measure() {
    local pid=$1 mode=$2 p0 x0 w0 t0 p1 x1 w1 t1
    p0=$( ((pid)) && cpu_ns "$pid" || echo 0) x0=$(cpu_ns "$xserver") w0=$( ((pid)) && switches "$pid" || echo 0) t0=$(now_ns)
    if [[ $mode == rest ]]; then
        sleep "$seconds"
    else
        # One xdotool for the whole run, so that starting it costs the server nothing extra.
        # shellcheck disable=SC2086
        xdotool $circle
    fi
    p1=$( ((pid)) && cpu_ns "$pid" || echo 0) x1=$(cpu_ns "$xserver") w1=$( ((pid)) && switches "$pid" || echo 0) t1=$(now_ns)
    awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) -v t=$((t1 - t0)) \
        'BEGIN { printf "%.3f %.3f %.1f\n", 100 * p / t, 100 * x / t, 1e9 * w / t }'
}

# lentix_settings FOLDER SKIN: the settings a run of the Lentix in FOLDER left with SKIN as its
# skin, so that it starts there at the top-left corner; none for the default skin.
lentix_settings() {
    rm -rf "$XDG_CONFIG_HOME/lentix"
    [[ $2 == Rdx6g ]] || harness_store_skin "$1" "$1/Skins/$2" "$2.ini"
}

# start NAME: starts the program and sets PID once its window shows; false if it cannot.
start() {
    local tries folder=$build name=${1#before:}
    [[ $1 == before:* ]] && folder=$before
    xdotool mousemove "$rest_x" "$rest_y"
    case $name in
        Lentix) lentix_settings "$folder" Rdx6g; harness_spawn "$folder/lentix" ;;
        Lentix-Fathom) lentix_settings "$folder" Fathom; harness_spawn "$folder/lentix" ;;
        Lentix-x2) lentix_settings "$folder" Rdx6g; harness_spawn env QT_SCALE_FACTOR=2 "$folder/lentix" ;;
        KMag) command -v kmag >/dev/null || return 1; harness_spawn kmag ;;
        gpick) command -v gpick >/dev/null || return 1; harness_spawn gpick -p ;;
        none) PID=0; return 0 ;;
        *) echo "unknown program $1"; exit 1 ;;
    esac
    PID=$HARNESS_LAST_PID
    for ((tries = 0; tries < 150; tries++)); do
        kill -0 "$PID" 2>/dev/null || return 1
        # Three seconds once the window shows, for what a start leaves to do after it.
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
declare -A unavailable=()
for ((rep = 1; rep <= reps; rep++)); do
    for name in $programs; do
        [[ -n ${unavailable[$name]:-} ]] && continue
        if ! start "$name"; then
            echo "$name cannot be started here" | tee -a "$results"
            unavailable[$name]=1
            stop
            continue
        fi
        read -r rp rx rw < <(measure "$PID" rest)
        read -r mp mx mw < <(measure "$PID" moving)
        rss=$( ((PID)) && rss_kb "$PID" || echo 0)
        stop
        echo "round $rep, $name: rest $rp + $rx ($rw wakeups/s), moving $mp + $mx ($mw wakeups/s), RSS $((rss / 1024)) MB" >&2
        echo "$name $rp $rx $mp $mx $rss $rw $mw" >>"$results"
    done
done

echo
echo "CPU in % of one core over ${seconds} s, the program's process + the X server, and the program's wakeups a"
echo "second; resident memory at the end. Each figure the median of $reps interleaved rounds."
awk -v programs="$programs" '
    / cannot be started here$/ { unavailable[$1] = 1; next }
    { k = $1; n[k]++; for (f = 2; f <= 8; f++) v[k, f, n[k]] = $f }
    function median(k, f,   i, j, a, t, m) {
        m = n[k]
        for (i = 1; i <= m; i++) a[i] = v[k, f, i]
        for (i = 2; i <= m; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    function rest(k) { return median(k, 2) + median(k, 3) }
    function moving(k) { return median(k, 4) + median(k, 5) }
    function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
    function label(k) {
        if (k == "none") return "X server alone"
        if (k == "KMag") return "KMag (follow mouse)"
        if (k == "gpick") return "gpick (floating picker)"
        return k
    }
    END {
        count = split(programs, order, " ")
        print "| program                 | at rest                  | wakeups/s | pointer moving           | wakeups/s | RSS MB |"
        print "|-------------------------|--------------------------|-----------|--------------------------|-----------|--------|"
        for (i = 1; i <= count; i++) {
            k = order[i]
            if (k in unavailable) { printf "| %-23s | %s |\n", label(k), "cannot be installed or started on this machine"; continue }
            if (!(k in n)) continue
            printf "| %-23s | %6.3f + %6.3f = %6.3f | %9.1f | %6.3f + %6.3f = %6.3f | %9.1f | %6.1f |\n", label(k),
                median(k, 2), median(k, 3), rest(k), median(k, 7), median(k, 4), median(k, 5), moving(k), median(k, 8),
                median(k, 6) / 1024
        }
        print ""
        print "| ratio                                  | at rest | pointer moving | RSS  |"
        print "|----------------------------------------|---------|----------------|------|"
        for (i = 1; i <= count; i++) {
            k = order[i]
            if (k !~ /^(before:)?Lentix/ || !(k in n)) continue
            for (p = 1; p <= 2; p++) {
                peer = p == 1 ? "KMag" : "gpick"
                if (!(peer in n)) continue
                printf "| %-38s | %7s | %14s | %4s |\n", k " / " peer, ratio(rest(k), rest(peer)),
                    ratio(moving(k), moving(peer)), ratio(median(k, 6), median(peer, 6))
            }
            base = k; sub(/Lentix-.*/, "Lentix", base)
            if (base != k && (base in n))
                printf "| %-38s | %7s | %14s | %4s |\n", k " / " base, ratio(rest(k), rest(base)),
                    ratio(moving(k), moving(base)), ratio(median(k, 6), median(base, 6))
            if (("before:" k) in n)
                printf "| %-38s | %7s | %14s | %4s |\n", k " / before", ratio(rest(k), rest("before:" k)),
                    ratio(moving(k), moving("before:" k)), ratio(median(k, 6), median("before:" k, 6))
        }
    }' "$results"
