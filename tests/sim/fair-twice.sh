#!/bin/sh
# Measures two levels twice, one at a time and then both at once, and compares all but the timings.
set -e
sim=$1
flights=$2
measure() {
    "$sim" fair 77 161 --jitter 6 --runs 2 --ticks 20000 --flights "$flights" --jobs "$1" |
        sed 's/,"seconds":[0-9.]*//' | sort
}
first=$(measure 1)
second=$(measure 2)
echo "$first"
echo "$first" | grep -q '"runs":2,"won":[0-2],'
echo "$first" | grep -q '"level":161,'
if [ "$first" != "$second" ]; then
    echo "measured again with two jobs:"
    echo "$second"
    exit 1
fi
