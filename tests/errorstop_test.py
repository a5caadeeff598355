#!/usr/bin/env python3
"""The run-time error stop of real programs as a shell meets it: the same report from one start
to the next, and the stop's own exit code whatever becomes of standard output. With --lto, the
report's calling levels in a link-time optimised build (fiveintstats and deepstop), whose
folder --bin names then.

    errorstop_test.py [--bin DIR]
    errorstop_test.py --lto --bin LTO_DIR
"""
import os
import re
import subprocess
import sys
import unittest

import testsupport

BIN = None
# ifdemo2 reads 40000 into a 16-bit variable: the range check stops it with 201.
PROGRAM, TYPED, NUMBER = "ifdemo2", b"40000\n", 201
REPORT = re.compile(testsupport.report_pattern() + rb"$")  # the output's end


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


def functions(program):
    """The program's functions as (start, end, name) relative to its load address, the name
    without parameters or clone suffix."""
    listing = subprocess.run(["nm", "-C", "-S", "--defined-only", program], capture_output=True,
                             text=True, check=True).stdout
    load, found = None, []
    for line in listing.splitlines():
        fields = line.split(maxsplit=3)
        if len(fields) == 3 and fields[2] == "__executable_start":
            load = int(fields[0], 16)
        elif len(fields) == 4 and fields[2] in "tTW":
            start = int(fields[0], 16)
            found.append((start, start + int(fields[1], 16), fields[3].split("(")[0]))
    return [(start - load, end - load, name) for start, end, name in found]


class CallLevelsLinkTimeOptimised(unittest.TestCase):
    """The start is inlined into the entry point here; the report still finds the stack's top."""

    def stop(self, program, typed, number):
        """Runs program on typed, which must stop it with run-time error `number`; returns the
        report's addresses, the failing point first (the same as the first level)."""
        path = os.path.join(BIN, program)
        p = subprocess.run([path], input=typed, stdout=subprocess.PIPE, timeout=20)
        self.assertEqual(p.returncode, number, p.stdout[-300:])
        m = REPORT.search(p.stdout)
        self.assertTrue(m, p.stdout[-300:])
        self.assertEqual(int(m.group(1)), number)
        levels = [int(a, 16) for a in re.findall(rb"\$([0-9A-F]{8})", m.group(3))]
        self.assertEqual(int(m.group(2), 16), levels[0], m.group(0))
        size = os.path.getsize(path)
        for address in levels:
            self.assertTrue(0 < address < size, m.group(0))
        return levels

    def test_stack_overflow_stops_with_202(self):
        self.stop("deepstop", b"0\n", 202)

    def test_stop_three_calls_deep_names_each_level(self):
        path = os.path.join(BIN, "deepstop")
        table = functions(path)
        names = [next((name for start, end, name in table if start <= a < end), hex(a))
                 for a in self.stop("deepstop", b"40000\n", 201)]
        self.assertEqual(names[:3], ["THREE", "TWO", "ONE"], names)
        # main_body's level, which may be inlined into main
        self.assertIn(names[3:4], (["main_body"], ["main"]), names)

    def test_real_program_reports_its_levels(self):
        self.assertGreater(len(self.stop("fiveintstats", b"10\n" * 5, 201)), 1)


if __name__ == "__main__":
    parser = testsupport.parser(__doc__)
    parser.add_argument("--lto", action="store_true",
                        help="the folder is the link-time optimised build's (tests/lto)")
    args, rest = testsupport.parse(parser, rest=True)
    BIN = args.bin
    suite = CallLevelsLinkTimeOptimised if args.lto else ErrorStop
    unittest.main(argv=sys.argv[:1] + rest, defaultTest=suite.__name__)
