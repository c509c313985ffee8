#!/usr/bin/env bash
# make_pictures.sh FOLDER: the picture files of the Windows picture tests, all made from one
# 16 x 8 bitmap of 4 x 4 blocks whose top-left block is magenta.
set -euo pipefail
out=$1
mkdir -p "$out"
{
    echo "P3 16 8 255"
    for ((y = 0; y < 8; y++)); do
        for ((x = 0; x < 16; x++)); do
            bx=$((x / 4)) by=$((y / 4))
            if ((bx == 0 && by == 0)); then echo "255 0 255"; else echo "$((bx * 80)) $((by * 200)) $((255 - bx * 60))"; fi
        done
    done
} >"$out/source.ppm"
convert "$out/source.ppm" BMP3:"$out/source.bmp"
convert "$out/source.bmp" "$out/source.png"
convert "$out/source.bmp" "$out/source.gif"
convert "$out/source.bmp" -quality 100 -sampling-factor 1x1 "$out/source.jpg"
convert "$out/source.bmp" "$out/source.tif"
convert "$out/source.bmp" -transparent magenta PNG32:"$out/transparent.png"
convert "$out/source.bmp" -transparent magenta "$out/transparent.gif"
convert -size 8193x1 xc:white "$out/wide.png"
for f in png gif jpg; do head -c 30 "$out/source.$f" >"$out/broken.$f"; done
printf 'BM not a bitmap' >"$out/broken.bmp"
printf 'not a picture\n' >"$out/text.png"
