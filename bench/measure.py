"""Plays the cases in cases/, and prints their table."""
import collections
import pathlib
import runpy
import sys
import tempfile

import benchmark
import jobs

ROUNDS = 3
Cost = collections.namedtuple("Cost", "seconds calls memory")


def measure(case, n):
    """The best of a few rounds: the others measure what else the machine was doing."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        setup, timed = case.prepare(folder, n)
        costs = []
        for _ in range(ROUNDS):
            result = jobs.play(folder, setup + "\n" + timed, "--profile", folder / "profile")
            if result.status or result.of("message"):
                sys.exit(f"{case.name}: {result.error or result.of('message')}")
            steps = [[float(field) for field in line.split()] for line in (folder / "profile").open()]
            steps = [step for step in steps if step[0] > setup.count("\n") + 1]
            costs.append(Cost(sum(step[1] for step in steps), sum(step[2] for step in steps), steps[-1][3]))
        return min(costs)


def main(words):
    for file in sorted((jobs.ROOT / "bench" / "cases").glob("*.py")):
        runpy.run_path(file)
    print("| case | items | at a tenth (s) | time (s) | growth | host calls per item | peak memory (MB) |")
    print("|---|--:|--:|--:|--:|--:|--:|")
    for case in benchmark.CASES:
        if words and not any(word in case.name for word in words):
            continue
        small, large = measure(case, case.items // 10), measure(case, case.items)
        print(f"| {case.name} | {case.items:,} | {small.seconds:.3f} | {large.seconds:.3f} "
              f"| {large.seconds / small.seconds:.1f} | {large.calls / case.items:.1f} | {large.memory / 2**20:.0f} |",
              flush=True)


main(sys.argv[1:])
