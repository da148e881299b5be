"""How a benchmark case is declared."""
import collections

Case = collections.namedtuple("Case", "name items prepare")
CASES = []


def case(name, items):
    """Declares `prepare(folder, n)`, which writes its files and returns the steps to set up and the steps to time.

    It is played with a tenth of `items`, and with all of them.
    """
    return lambda prepare: CASES.append(Case(name, items, prepare))
