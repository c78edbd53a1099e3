"""Bounded waits."""

import time


class TestFailure(AssertionError):
    pass


def wait_until(predicate, timeout, interval=0.005, what="condition"):
    """Polls predicate until it returns something truthy and returns that;
    raises TestFailure after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise TestFailure(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)
