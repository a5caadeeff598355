#!/usr/bin/env python3
"""The run-time error stop of real programs as a shell meets it: the same report from one start
to the next, and the stop's own exit code whatever becomes of standard output.

    errorstop_test.py BINDIR
"""
import os
import re
import subprocess
import sys
import unittest

BIN = None
# ifdemo2 reads 40000 into a 16-bit variable: the range check stops it with 201.
PROGRAM, TYPED, NUMBER = "ifdemo2", b"40000\n", 201
REPORT = re.compile(rb"Runtime error (\d+) at \$([0-9A-F]{8})\r\n((?:  \$[0-9A-F]{8}\r\n)+)\r\n$")


def start(stdout, preexec=None):
    return subprocess.run([os.path.join(BIN, PROGRAM)], input=TYPED, stdout=stdout,
                          stderr=subprocess.PIPE, preexec_fn=preexec, timeout=20)


class ErrorStop(unittest.TestCase):
    def test_report_is_the_same_from_start_to_start(self):
        reports = []
        for _ in range(2):
            p = start(subprocess.PIPE)
            self.assertEqual(p.returncode, NUMBER)
            m = REPORT.search(p.stdout)
            self.assertTrue(m, p.stdout)
            reports.append(m.group(0))
        self.assertEqual(reports[0], reports[1])
        # The addresses are places in the program's file, not where this start loaded it.
        size = os.path.getsize(os.path.join(BIN, PROGRAM))
        for address in re.findall(rb"\$([0-9A-F]{8})", reports[0]):
            self.assertLess(int(address, 16), size, reports[0])

    def test_exit_code_survives_a_failed_report(self):
        def closed():
            os.close(1)

        with open("/dev/full", "wb") as full:
            self.assertEqual(start(full).returncode, NUMBER, "full")
        self.assertEqual(start(None, preexec=closed).returncode, NUMBER, "closed")
        r, w = os.pipe()
        os.close(r)
        try:
            p = start(w)
        finally:
            os.close(w)
        self.assertEqual(p.returncode, NUMBER, "broken pipe")
        self.assertEqual(p.stderr, b"")


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main()
