#!/usr/bin/env python3
"""Fails when a test's name is too long for ctest's progress line on an 80-column terminal:

    test_names.py CTEST BUILD_DIR

On a terminal, ctest rewrites one progress line in place ("297/297 Test #297: NAME"); a line that
wraps leaves its first row behind, so the run ends in a list of lines instead of one. The prefix
takes 19 columns while there are fewer than 1000 tests, and the line must end before the last
column, so a name may take 60.
"""
import os
import re
import subprocess
import sys
import tempfile

LONGEST = 79 - len("297/297 Test #297: ")


def main():
    ctest, build = sys.argv[1:]
    # ctest -N writes its own log beside the tests it lists; listing them from a folder of its
    # own keeps the log of the run this test belongs to intact.
    with tempfile.TemporaryDirectory(prefix="test-names-") as folder:
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w") as f:
            f.write(f'subdirs("{os.path.abspath(build)}")\n')
        listing = subprocess.run([ctest, "-N"], cwd=folder, capture_output=True, text=True,
                                 check=True).stdout
    names = re.findall(r"^ *Test +#\d+: (.*)$", listing, re.M)
    if "test_names" not in names:
        sys.exit(f"ctest -N did not list this test; its listing:\n{listing}")
    too_long = [name for name in names if len(name) > LONGEST]
    for name in too_long:
        print(f"{len(name)} characters, {LONGEST} at most: {name}")
    return 1 if too_long else 0


if __name__ == "__main__":
    sys.exit(main())
