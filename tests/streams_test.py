#!/usr/bin/env python3
"""Standard streams a shell or a script can hand a program: closed, broken, limited or
non-blocking. No file may be corrupted and no program may end by a signal.

    streams_test.py [--bin DIR]
"""
import fcntl
import os
import resource
import subprocess
import sys
import tempfile
import unittest

import testsupport

BIN = None
PAIRS = b"Bela\r\n20\r\nJuli\r\nGeza\r\n31\r\nAnna\r\n\r\n"
# Two 52-byte records: length byte and 20 characters for each name, the age, two link fields.
PAR_DAT = (b"\x04Bela" + bytes(16) + b"\x04Juli" + bytes(16) + b"\x14\x00" + bytes(8) +
           b"\x04Geza" + bytes(16) + b"\x04Anna" + bytes(16) + b"\x1f\x00" + bytes(8))
REPORT_101 = testsupport.report_pattern(101) + rb"$"  # the output's end


def run(program, stdin=b"", cwd=None, stdout=subprocess.PIPE, preexec=None, timeout=20):
    return subprocess.run([os.path.join(BIN, program)], input=stdin, cwd=cwd, stdout=stdout,
                          stderr=subprocess.PIPE, preexec_fn=preexec, timeout=timeout)


def close_stdout():
    os.close(1)


def size_limit(size):
    """A file-size limit for the child: a stand-in for a disk that fills up."""
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))


class Streams(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory(prefix="streams-")
        self.dir = self._dir.name

    def tearDown(self):
        self._dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def test_closed_stdout_leaves_the_pair_file_exact_and_fails(self):
        p = run("couplewrite", PAIRS, cwd=self.dir, stdout=None, preexec=close_stdout)
        self.assertEqual(p.returncode, 101)
        self.assertEqual(self.read("par.dat"), PAR_DAT)

    def test_readers_with_closed_stdout_leave_their_files_unchanged(self):
        for program, answers in (("coupleread1", b"25\r\n\r\n"), ("coupledelete", b"\r\n")):
            with open(self.path("par.dat"), "wb") as f:
                f.write(PAR_DAT)
            p = run(program, answers, cwd=self.dir, stdout=None, preexec=close_stdout)
            self.assertEqual(p.returncode, 101, program)
            self.assertEqual(self.read("par.dat"), PAR_DAT, program)

    def test_closed_stdin_is_the_end_of_input(self):
        p = subprocess.run([os.path.join(BIN, "ifdemo2")], stdin=subprocess.DEVNULL,
                           capture_output=True, preexec_fn=lambda: os.close(0), timeout=20)
        self.assertNotIn(p.returncode, (-11, -6, 0), p)  # stops (100), never reads on forever
        self.assertEqual(p.returncode, 100)

    def broken_pipe_run(self, program, typed):
        """Runs the program with standard output a pipe whose reader is gone before it starts."""
        r, w = os.pipe()
        os.close(r)
        try:
            return subprocess.run([os.path.join(BIN, program)], input=typed, stdout=w,
                                  stderr=subprocess.PIPE, cwd=self.dir, timeout=20)
        finally:
            os.close(w)

    def test_broken_pipe_is_a_failed_write(self):
        self.assertEqual(self.broken_pipe_run("tempscale", b"\r\n").returncode, 101)
        # The prompts fill standard output's buffer while the pupil file is still open: the
        # failed write stops the program, and the file's buffered line is written out first.
        line = b"  15   45.3 Kiss Anna\r\n"
        p = self.broken_pipe_run("pupilwrite",
                                 b"diak.txt\r\n20\r\n" + b"Kiss Anna\r\n15\r\n45.25\r\n" * 20)
        self.assertEqual(p.returncode, 101)
        self.assertEqual(p.stderr, b"")
        self.assertEqual(self.read("diak.txt"), line * 12)

    def test_file_size_limit_is_a_failed_write_that_leaves_whole_records(self):
        p = run("couplewrite", PAIRS, cwd=self.dir, preexec=size_limit(60))
        self.assertEqual(p.returncode, 101)
        # The first record only: what fitted of the second is taken out again. Standard output
        # is written out, report included.
        self.assertEqual(self.read("par.dat"), PAR_DAT[:52])
        self.assertTrue(p.stdout.startswith("Fiú neve : ".encode("cp852")), p.stdout)
        self.assertRegex(p.stdout, REPORT_101)

    def test_file_size_limit_leaves_whole_lines(self):
        # 60 pupils of 22-byte lines: the 256-byte buffer goes out in pieces that end inside a
        # line, and the limit falls inside one of them.
        typed = b"p.txt\r\n60\r\n" + b"".join(
            b"Pupil %02d\r\n18\r\n54.5\r\n" % i for i in range(60))
        p = run("pupilwrite", typed, cwd=self.dir, preexec=size_limit(1024))
        self.assertEqual(p.returncode, 101)
        lines = b"".join(b"  18   54.5 Pupil %02d\r\n" % i for i in range(60))
        got = self.read("p.txt")
        self.assertEqual(len(got), 1024 // 22 * 22)
        self.assertEqual(got, lines[:len(got)])

    def test_non_blocking_stdin_waits_for_late_input(self):
        r, w = os.pipe()
        fcntl.fcntl(r, fcntl.F_SETFL, fcntl.fcntl(r, fcntl.F_GETFL) | os.O_NONBLOCK)
        proc = subprocess.Popen([os.path.join(BIN, "ifdemo2")], stdin=r, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
        os.close(r)
        # The input comes late only once the program has met the empty pipe and waits on it.
        testsupport.wait_asleep_in(proc.pid, "poll", 0)
        os.write(w, b"3\r\n5\r\n\r\n")
        os.close(w)
        out, err = proc.communicate(timeout=20)
        self.assertEqual(proc.returncode, 0, out + err)
        expected = run("ifdemo2", b"3\r\n5\r\n\r\n").stdout
        self.assertEqual(out, expected)


if __name__ == "__main__":
    args, rest = testsupport.parse(testsupport.parser(__doc__), rest=True)
    BIN = args.bin
    unittest.main(argv=sys.argv[:1] + rest)
