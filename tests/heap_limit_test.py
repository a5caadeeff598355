#!/usr/bin/env python3
"""A program whose heap runs out stops with run-time error 203 and its report, never with an
exception, an abort or a signal: the linked-list loaders given a pair file far larger than the
memory they may take.

    heap_limit_test.py [--bin DIR]
"""
import os
import re
import resource
import struct
import subprocess
import sys
import tempfile
import unittest

import testsupport

BIN = None
PAIR = b"\x04Bela" + bytes(16) + b"\x04Juli" + bytes(16) + struct.pack("<h", 20) + bytes(8)
REPORT_203 = re.compile(testsupport.report_pattern(203))


class HeapExhausted(unittest.TestCase):
    def test_loading_past_the_address_space_limit_stops_with_203(self):
        with tempfile.TemporaryDirectory(prefix="heap-") as work:
            with open(os.path.join(work, "par.dat"), "wb") as f:
                f.write(PAIR * 400000)  # 20.8 MB on disk, more than twice that as a list
            for program, limit_mb in (("coupleread2", 20), ("coupleread2", 45),
                                      ("coupledelete", 30)):
                def limit():
                    size = limit_mb << 20
                    resource.setrlimit(resource.RLIMIT_AS, (size, size))
                p = subprocess.run([os.path.join(BIN, program)], input=b"20\r\n\r\n", cwd=work,
                                   capture_output=True, preexec_fn=limit, timeout=60)
                what = f"{program} under {limit_mb} MB"
                self.assertEqual(p.returncode, 203, what)
                # The list is loaded before anything is written: the report is all there is.
                self.assertIsNotNone(REPORT_203.fullmatch(p.stdout), what + ": " + repr(p.stdout))
                self.assertEqual(p.stderr, b"", what)


if __name__ == "__main__":
    args, rest = testsupport.parse(testsupport.parser(__doc__), rest=True)
    BIN = args.bin
    unittest.main(argv=sys.argv[:1] + rest)
