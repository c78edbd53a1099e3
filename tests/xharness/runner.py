"""Runs a test module's unittest cases from the command line."""

import argparse
import sys
import unittest

# ctest's SKIP_RETURN_CODE: a run whose tests were skipped, and none failed,
# shows as "Skipped" in ctest's summary instead of passing quietly.
SKIPPED = 77


def run_tests(module, options=(("--program", True), ("--probe", True))):
    """Parses the options into module.ARGS (each required or not), runs the
    module's tests and exits: 0 when all passed, 1 on a failure, SKIPPED when
    a test was skipped (its reason is printed)."""
    parser = argparse.ArgumentParser()
    for option, required in options:
        if isinstance(required, dict):
            parser.add_argument(option, **required)
        else:
            parser.add_argument(option, required=required)
    module.ARGS, rest = parser.parse_known_args()
    program = unittest.main(module=module, argv=[sys.argv[0], "-v", *rest], exit=False)
    result = program.result
    if not result.wasSuccessful():
        sys.exit(1)
    if result.skipped:
        for test, reason in result.skipped:
            print(f"SKIPPED {test.id()}: {reason}", file=sys.stderr)
        sys.exit(SKIPPED)
    sys.exit(0)
