"""Figures for the closing note: what a test measured, one line each.
scripts/test collects every line that starts with "figure: " from the test
logs and prints it without that prefix."""
import sys


def figure(text):
    """Prints "figure: " + text ("NAME: what was measured")."""
    print("figure: " + text)
    sys.stdout.flush()
