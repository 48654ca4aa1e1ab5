#!/usr/bin/env python3
"""Turns the lines of `quorvane-sim fair` at two jitters into the tables of docs/fairness.md.

    tools/fairness_table.py fair-3.jsonl fair-6.jsonl
"""
import json
import sys

# Family, first global number, last, and the family's own number of the first.
FAMILIES = [
    ("The Void", [(1, 40, 1), (130, 149, 41)]),
    ("Turbulent Space", [(41, 70, 1), (150, 169, 31)]),
    ("The Solar System", [(71, 129, 1), (170, 189, 60)]),
]
EXTRAS = [(230, "the final fall"), (1099, "the second Solar System 39, which no menu leads to")]


def load(path):
    with open(path) as lines:
        return {entry["level"]: entry for entry in map(json.loads, lines)}


def cell(low, high, level):
    won = [str(jitter[level]["won"]) if level in jitter else "–" for jitter in (low, high)]
    return " / ".join(won)


def main(low_path, high_path):
    low, high = load(low_path), load(high_path)
    for family, spans in FAMILIES:
        own = {}
        for first, last, number in spans:
            for level in range(first, last + 1):
                if level in low or level in high:
                    own[number + level - first] = level
        if not own:
            continue  # a partial run that never reached this space
        print(f"### {family}\n")
        print("| | " + " | ".join(str(column) for column in range(1, 11)) + " |")
        print("|---" * 11 + "|")
        for row in range(0, max(own) // 10 * 10 + 1, 10):
            cells = [cell(low, high, own[row + column]) if row + column in own else "" for column in range(1, 11)]
            if any(cells):
                print(f"| **{row + 1}–{row + 10}** | " + " | ".join(cells) + " |")
        print()
    for level, name in EXTRAS:
        if level in low or level in high:
            print(f"- Level {level}, {name}: {cell(low, high, level)}.")


if __name__ == "__main__":
    main(*sys.argv[1:3])
