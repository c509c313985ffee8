#!/usr/bin/env bash
# A soak: Lentix under Xvfb with jwm for a while, the pointer moving 20 times a second, the
# zoom and the grid changing and the skin loaded again at intervals (bench/soak_driver.cpp).
# Samples the resident memory and the X resources of the program (xrestop, all its
# connections) and fails when either grows after the warm-up.
#
#   bench/soak.sh [build folder] [--seconds N] [--reload N] [--sample N] [--warmup N]
#
# The 30-minute soak of docs/PERFORMANCE.md: --seconds 1800 --reload 60 --sample 30 --warmup 120.
# Defaults: the one-minute version the test command runs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
seconds=60 reload=10 sample=5 warmup=20
while (($#)); do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --reload) reload=$2; shift 2 ;;
        --sample) sample=$2; shift 2 ;;
        --warmup) warmup=$2; shift 2 ;;
        *) build=$(cd "$1" && pwd); shift ;;
    esac
done
driver=$build/bench/lentix_soak
[[ -x $driver ]] || { echo "FAIL: no soak driver at $driver"; exit 1; }
command -v xrestop >/dev/null || { echo "FAIL: xrestop is not installed (package xrestop)"; exit 1; }
# Growth the allocator's own bookkeeping may show without a leak.
rss_slack_kb=256

source "$root/tests/desktop/harness.sh"
harness_init
harness_start_x 1024x768x24
harness_start_wm
harness_colour_picture "$HARNESS_DIR/desk.png"
harness_set_background "$HARNESS_DIR/desk.png"

xdotool mousemove 600 400
harness_spawn "$driver" "$reload"
pid=$HARNESS_LAST_PID
harness_find_window ':: Lentix ::'

# The pointer circles 60 pixels around (600, 400), 20 moves a second, for the whole soak;
# each xdotool makes 10 seconds of it, which keeps its arguments short.
move_pointer() {
    local i=0 end=$(($(date +%s) + seconds + 10))
    while (($(date +%s) < end)); do
        xdotool $(awk -v from=$i 'BEGIN { for (i = from; i < from + 200; i++)
            printf "mousemove %d %d sleep 0.05 ", 600 + 60 * cos(i / 10), 400 + 60 * sin(i / 10) }')
        i=$((i + 200))
    done
}
harness_spawn move_pointer

# "resources pixmap-bytes all-resources": the X resources and pixmap bytes of the program's
# window connection (the client xrestop names by its pid), and the resources of all clients
# but the server's own and xrestop. The program's screen reads have a connection of their
# own that xrestop cannot name, so the last figure is what tells that one grows.
x_resources() {
    xrestop -b -m 1 | awk -v pid="$1" '
        function close_block() { if (base != "0" && name != "xrestop") all += count; if (mine) { resources += count; pixmaps += bytes } }
        /^[0-9]+ - / {
            if (started) close_block()
            started = 1; count = 0; bytes = 0; base = ""
            name = $0; sub(/^[0-9]+ - /, "", name); sub(/ \( PID:.*$/, "", name)
            p = $0; sub(/^.*PID: */, "", p); sub(/ *\):.*$/, "", p); mine = p == pid
            next
        }
        {
            key = $0; sub(/:.*$/, "", key); gsub(/^[ \t]+|[ \t]+$/, "", key)
            value = $0; sub(/^[^:]*: */, "", value)
            if (key == "res_base") base = value
            else if (key == "pixmap bytes") bytes = value + 0
            else if (key !~ /bytes$|^res_mask$/) count += value
        }
        END { if (started) close_block(); print resources + 0, pixmaps + 0, all + 0 }'
}

samples=$HARNESS_DIR/samples
: >"$samples"
start=$(date +%s)
echo "second rss_kb x_resources pixmap_bytes x_resources_all_clients"
while (($(date +%s) - start < seconds)); do
    sleep "$sample"
    kill -0 "$pid" 2>/dev/null || harness_fail "the program ended during the soak"
    elapsed=$(($(date +%s) - start))
    read -r resources pixmaps all < <(x_resources "$pid")
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    echo "$elapsed $rss $resources $pixmaps $all" | tee -a "$samples"
done

# Flat: after the warm-up, the X figures never change, and the resident memory's median in the
# second half of the samples is no higher than in the first half, give or take the allocator.
# Medians, not the highest samples: a memory that grows shows in both alike, and one sample
# where the allocator has not yet given back what a cache's refill freed does not count.
awk -v warmup="$warmup" -v slack="$rss_slack_kb" '
    $1 >= warmup { n++; t[n] = $1; rss[n] = $2; x[n] = $3; px[n] = $4; all[n] = $5 }
    function changes(a,   i) { for (i = 2; i <= n; i++) if (a[i] != a[1]) return 1; return 0 }
    # The median of rss[from..to].
    function median(from, to,   i, j, k, v, m) {
        m = 0
        for (i = from; i <= to; i++) {
            v = rss[i]
            for (j = m; j > 0 && s[j] > v; j--) s[j + 1] = s[j]
            s[j + 1] = v
            m++
        }
        k = int((m + 1) / 2)
        return m % 2 ? s[k] : (s[k] + s[k + 1]) / 2
    }
    END {
        if (n < 4) { print "FAIL: fewer than four samples after the warm-up"; exit 1 }
        half = int(n / 2)
        first = median(1, half)
        second = median(half + 1, n)
        printf "after the warm-up, %d s to %d s (%d samples): resident %d kB to %d kB, median %d kB in the first half and %d kB in the second;",
            t[1], t[n], n, rss[1], rss[n], first, second
        printf " X resources %d (%d pixmap bytes), all clients %d\n", x[1], px[1], all[1]
        bad = 0
        if (second > first + slack) { print "FAIL: resident memory grew by " second - first " kB"; bad = 1 }
        if (changes(x) || changes(px) || changes(all)) { print "FAIL: the X resources changed"; bad = 1 }
        if (!bad) print "PASS: memory and X resources stayed flat"
        exit bad
    }' "$samples"
