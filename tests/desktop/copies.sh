#!/usr/bin/env bash
# The window's device copies a buffer onto the frame each way that it has, and each gives the same pixels as the
# filtered quad that every picture is drawn with; and a frame drawn at half scale, laid over a letterboxed viewport,
# shows what one drawn at the viewport's pixels does: copies.sh PATH/TO/quorvane-bench
set -euo pipefail

program=$1
source "$(dirname "$0")/scratch.sh"
need Xvfb

start_display 200x300
# Small, and few frames: the figures mean nothing here, only the pixels.
out=$(LIBGL_ALWAYS_SOFTWARE=1 "$program" --pixel-cost --width 96 --height 144 --frames 2 --rounds 1 2>"$log") ||
    fail "the benchmark ended with status $?"
echo "$out"
grep -q "blit between framebuffers" <<<"$out" || fail "no blit was made"
grep -qx "every way of copying the buffer gives the filtered quad's pixels" <<<"$out" ||
    fail "a way of copying gives other pixels"
grep -qx "a frame drawn at half scale shows the full frame's pixels" <<<"$out" ||
    fail "a frame drawn smaller and laid over the window shows other pixels"
