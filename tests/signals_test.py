#!/usr/bin/env python3
"""A program ended by a signal while it waits for input: the text files it has open keep every
line written so far, and the program ends by that signal, as a shell expects.

    signals_test.py BINDIR
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BIN = None
LINE = b"  15   45.3 Kiss Anna\r\n"


def waiting_for_input(pid):
    """Whether the process sleeps (in its read of standard input)."""
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0] == "S"


class EndingSignals(unittest.TestCase):
    def run_until_signal(self, program, typed, sig, folder):
        proc = subprocess.Popen([os.path.join(BIN, program)], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=folder)
        proc.stdin.write(typed)
        proc.stdin.flush()
        deadline = time.monotonic() + 10
        time.sleep(0.05)
        while not waiting_for_input(proc.pid) and time.monotonic() < deadline:
            time.sleep(0.02)
        time.sleep(0.1)  # it has taken every typed line and waits for the next
        proc.send_signal(sig)
        out, err = proc.communicate(timeout=20)
        return proc.returncode, err

    def test_pupil_line_written_before_the_signal_is_kept(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT):
            with self.subTest(signal=sig.name), tempfile.TemporaryDirectory() as folder:
                code, err = self.run_until_signal(
                    "pupilwrite", b"p.txt\r\n3\r\nKiss Anna\r\n15\r\n45.25\r\n", sig, folder)
                self.assertEqual(code, -sig, err)
                with open(os.path.join(folder, "p.txt"), "rb") as f:
                    self.assertEqual(f.read(), LINE)

    def test_new_disk_table_keeps_its_lines(self):
        # diskcatalog's item 1 writes a new table: two disks typed, then the signal.
        with tempfile.TemporaryDirectory() as folder:
            code, err = self.run_until_signal(
                "diskcatalog", b"1\r\n3\r\nA\r\n1440\r\nB\r\n720\r\n", signal.SIGTERM, folder)
            self.assertEqual(code, -signal.SIGTERM, err)
            with open(os.path.join(folder, "hdd.TXT"), "rb") as f:
                self.assertEqual(f.read(), b"1440 A\r\n 720 B\r\n")


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main()
