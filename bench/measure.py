"""Plays the cases in cases/, and prints their table."""
import collections
import pathlib
import runpy
import sys
import tempfile

import benchmark
import jobs

ROUNDS = 3
# A step of a few milliseconds is thrown off by anything else the machine does, so it is played more often.
SHORT, SHORT_ROUNDS = 0.05, 9
Cost = collections.namedtuple("Cost", "seconds calls memory")


def measure(case, n, rounds=ROUNDS):
    """The best of a few rounds, more for a short step: the others measure what else the machine was doing.
    Also gives the number of rounds played."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = pathlib.Path(scratch)
        setup, timed = case.prepare(folder, n)
        costs = []
        while len(costs) < rounds or (len(costs) < SHORT_ROUNDS and min(costs).seconds < SHORT):
            result = jobs.play(folder, setup + "\n" + timed, "--profile", folder / "profile")
            if result.status or result.of("message"):
                sys.exit(f"{case.name}: {result.error or result.of('message')}")
            steps = [[float(field) for field in line.split()] for line in (folder / "profile").open()]
            steps = [step for step in steps if step[0] > setup.count("\n") + 1]
            costs.append(Cost(sum(step[1] for step in steps), sum(step[2] for step in steps), steps[-1][3]))
        return min(costs), len(costs)


def main(words):
    for file in sorted((jobs.ROOT / "bench" / "cases").glob("*.py")):
        runpy.run_path(file)
    print("| case | items | at a tenth (s) | time (s) | growth | host calls per item | peak memory (MB) |")
    print("|---|--:|--:|--:|--:|--:|--:|")
    for case in benchmark.CASES:
        if words and not any(word in case.name for word in words):
            continue
        # Both sizes are played as often, so that neither is favoured.
        small, rounds = measure(case, case.items // 10)
        large, _ = measure(case, case.items, rounds)
        print(f"| {case.name} | {case.items:,} | {small.seconds:.3f} | {large.seconds:.3f} "
              f"| {large.seconds / small.seconds:.1f} | {large.calls / case.items:.1f} | {large.memory / 2**20:.0f} |",
              flush=True)


main(sys.argv[1:])
