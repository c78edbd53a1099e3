"""Bounded waits, and the end of what a test started."""

import signal
import subprocess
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


def stop_process(process, timeout=5, signal_number=signal.SIGTERM):
    """Ends a process this test started, if it still runs: the signal, and a
    kill if it has not ended within timeout seconds."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal_number)
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout)


class Started:
    """Something a test started and must end: stop() ends it, and so does
    leaving a `with` block. stop() may be called more than once."""

    def stop(self):
        raise NotImplementedError

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
