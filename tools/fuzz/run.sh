#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the sanitizers, and runs each in turn.
#
#   tools/fuzz/run.sh [SECONDS | -runs=N] [TARGET...]
#
# Each target runs SECONDS (60 unless given) or N inputs. TARGET is one of settings, property_list, frame_list,
# particle_def, flight, ogg, png and font; all of them unless given. A target starts from its seeds in
# tools/fuzz/seeds/, keeps what it learns in build/fuzz/corpus/, and leaves an input that crashed, hung or upset a
# sanitizer in build/fuzz/findings/. The exit status is 1 if any target found something.
source "$(dirname "$0")/../setup.sh"

limit=-max_total_time=60
if (($#)) && [[ $1 =~ ^(-runs=)?[0-9]+$ ]]; then
    [[ $1 == -runs=* ]] && limit=$1 || limit=-max_total_time=$1
    shift
fi
targets=("$@")
((${#targets[@]})) || targets=(settings property_list frame_list particle_def flight ogg png font)

here=$root/tools/fuzz
out=$root/build/fuzz
install_packages packages-test.txt
cmake -S "$here" -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 --log-level=WARNING >/dev/null
cmake --build "$out" --target "${targets[@]/#/fuzz_}"

dictionary() {
    case $1 in
    settings) echo "$here/json.dict" ;;
    flight) echo "$here/flight.dict" ;;
    ogg) echo "$here/ogg.dict" ;;
    png) echo "$here/png.dict" ;;
    font) echo "$here/font.dict" ;;
    *) echo "$here/plist.dict" ;;
    esac
}

# A sound's headers alone take 3.6 KB.
longest() {
    [[ $1 == ogg ]] && echo 12288 || echo 4096
}

found=0
for target in "${targets[@]}"; do
    mkdir -p "$out/corpus/$target" "$out/findings/$target" "$out/logs"
    log=$out/logs/$target.log
    # The readers' own warnings about damaged files would drown the fuzzer's report, so the target's stderr is closed.
    if "$out/fuzz_$target" "$limit" -timeout=10 -max_len="$(longest "$target")" -close_fd_mask=2 -print_final_stats=1 \
        -dict="$(dictionary "$target")" -artifact_prefix="$out/findings/$target/" \
        "$out/corpus/$target" "$here/seeds/$target" 2>"$log"; then
        echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), nothing found"
    else
        found=1
        tail -n 40 "$log"
        echo "$target: found something; the input is in $out/findings/$target/"
    fi
done
exit "$found"
