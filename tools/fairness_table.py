#!/usr/bin/env python3
"""Turns the lines of `quorvane-sim fair` at two jitters into the tables of docs/fairness.md: a summary, then each
space's levels as its menus number them.

    tools/fairness_table.py fair-3.jsonl fair-6.jsonl
"""
import json
import statistics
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


def family_of(level):
    for family, spans in FAMILIES:
        if any(first <= level <= last for first, last, _ in spans):
            return family
    return dict(EXTRAS).get(level, "other")


def summary(low, high):
    """The sums over the levels that each jitter measured."""
    columns = [jitter for jitter in (low, high) if jitter]
    rows = [
        ("Levels measured", lambda j: str(len(j))),
        ("Runs won", lambda j: f"{sum(e['won'] for e in j.values())} of {sum(e['runs'] for e in j.values())}"),
        ("Levels won in every run; in 8 of 10 or more", lambda j: "{}; {}".format(
            sum(e["won"] == e["runs"] for e in j.values()), sum(e["won"] >= 0.8 * e["runs"] for e in j.values()))),
        ("Levels won in none", lambda j: "{}: {}".format(
            sum(e["won"] == 0 for e in j.values()),
            ", ".join(str(level) for level in sorted(j) if j[level]["won"] == 0) or "none")),
        ("Runs won of 10, median level", lambda j: f"{statistics.median(e['won'] for e in j.values()):.1f}"),
    ]
    print("| | " + " | ".join(f"K = {next(iter(j.values()))['jitter']}" for j in columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    for name, value in rows:
        print(f"| {name} | " + " | ".join(value(j) for j in columns) + " |")
    print()
    for jitter in columns:
        means = {}
        for level, entry in jitter.items():
            means.setdefault(family_of(level), []).append(entry["won"])
        print(f"Mean runs won of 10 by space at K = {next(iter(jitter.values()))['jitter']}: " + "; ".join(
            f"{family} ({len(won)}) {statistics.mean(won):.1f}" for family, won in means.items()) + ".")
    print()


def main(low_path, high_path):
    low, high = load(low_path), load(high_path)
    summary(low, high)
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
