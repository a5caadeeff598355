#!/usr/bin/env python3
"""A program ended by a signal: the files it has open keep every whole line and record written so
far and nothing else (no half line or record, nothing twice), and the program ends by that
signal at once, as a shell expects, whatever it was doing when the signal came.

    signals_test.py BINDIR
"""
import ctypes
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BIN = None
LINE = b"  15   45.3 Kiss Anna\r\n"
ENDING = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)


def pupils(n):
    """pupilwrite's input: n pupils, names of several lengths, so lines straddle its buffer."""
    return b"p.txt\r\n%d\r\n" % n + b"".join(
        b"Tanulo %s\r\n%d\r\n%d.%d\r\n" % (b"x" * (i % 9), 10 + i % 9, 40 + i % 30, i % 10)
        for i in range(n))


def pairs(n):
    """couplewrite's input: n pairs, then the empty name that ends it."""
    typed = b"".join(b"Fiu%d\r\n%d\r\nLany%d\r\n" % (i, 10 + i % 20, i) for i in range(n))
    return typed + b"\r\n\r\n"


def contents(path):
    """A file's bytes, or none when it does not exist."""
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as f:
        return f.read()


def wait_asleep(pid):
    """Waits (10 s at most) until the process sleeps: in a read of its input, or in a write that
    nobody takes."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        with open(f"/proc/{pid}/stat") as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "S":
                return
        time.sleep(0.01)


def catches(pid, sig):
    """Whether the process has a handler for the signal."""
    with open(f"/proc/{pid}/status") as f:
        mask = next(int(l.split()[1], 16) for l in f if l.startswith("SigCgt:"))
    return bool(mask >> (sig - 1) & 1)


class EndingSignals(unittest.TestCase):
    def run_until_signal(self, program, typed, sig, folder):
        proc = subprocess.Popen([os.path.join(BIN, program)], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=folder)
        proc.stdin.write(typed)
        proc.stdin.flush()
        time.sleep(0.05)
        wait_asleep(proc.pid)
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


class SignalsAtAnyMoment(unittest.TestCase):
    """A signal may come at any instruction: during a write, a write-out, a record."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.rand = random.Random(23)

    def tearDown(self):
        self.tmp.cleanup()

    def input_file(self, name, data):
        path = os.path.join(self.dir, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def run_whole(self, program, typed_path, made):
        """The file a run without signals makes."""
        with tempfile.TemporaryDirectory() as folder, open(typed_path, "rb") as typed:
            subprocess.run([os.path.join(BIN, program)], stdin=typed, stdout=subprocess.DEVNULL,
                           cwd=folder, check=True, timeout=60)
            return contents(os.path.join(folder, made))

    def signalled_runs(self, program, typed_path, made, runs, unit_ok):
        """Runs the program with a signal sent at a random moment of its run; each file it leaves
        must be a beginning of the whole file that ends where unit_ok says."""
        full = self.run_whole(program, typed_path, made)
        start = time.monotonic()
        self.run_whole(program, typed_path, made)
        length = time.monotonic() - start
        for i in range(runs):
            sig = ENDING[i % len(ENDING)]
            with tempfile.TemporaryDirectory() as folder, open(typed_path, "rb") as typed:
                proc = subprocess.Popen([os.path.join(BIN, program)], stdin=typed,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        cwd=folder)
                time.sleep(self.rand.uniform(0, length))
                proc.send_signal(sig)
                _, err = proc.communicate(timeout=20)
                self.assertIn(proc.returncode, (-sig, 0), err)
                got = contents(os.path.join(folder, made))
                with self.subTest(run=i, signal=sig.name, size=len(got)):
                    self.assertEqual(got, full[:len(got)])
                    self.assertTrue(unit_ok(got), got[-60:])

    def test_text_writer_keeps_whole_lines(self):
        typed = self.input_file("pupils", pupils(20000))
        self.signalled_runs("pupilwrite", typed, "p.txt", 40,
                            lambda got: got == b"" or got.endswith(b"\r\n"))

    def test_typed_file_writer_keeps_whole_records(self):
        typed = self.input_file("pairs", pairs(6000))
        self.signalled_runs("couplewrite", typed, "par.dat", 40, lambda got: len(got) % 52 == 0)
        # The kernel cuts a write short only for a signal that kills outright: once "par.dat" is
        # open, the program catches the ending signals.
        proc = subprocess.Popen([os.path.join(BIN, "couplewrite")], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, cwd=self.dir)
        try:
            wait_asleep(proc.pid)
            for sig in ENDING:
                self.assertTrue(catches(proc.pid, sig), sig.name)
        finally:
            proc.kill()
            proc.wait()

    def test_stalled_standard_output_holds_no_signal_off(self):
        # Standard output a pipe that nobody reads: the program waits in its write for ever,
        # with "p.txt" open. An ending signal still ends it at once, the file in whole lines.
        typed = self.input_file("pupils", pupils(30000))
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name), tempfile.TemporaryDirectory() as folder, \
                    open(typed, "rb") as stdin:
                proc = subprocess.Popen([os.path.join(BIN, "pupilwrite")], stdin=stdin,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        cwd=folder)
                wait_asleep(proc.pid)
                time.sleep(0.05)
                proc.send_signal(sig)
                try:
                    code = proc.wait(timeout=2)
                finally:
                    proc.kill()
                    proc.stdout.close()
                    proc.wait()
                self.assertEqual(code, -sig)
                got = contents(os.path.join(folder, "p.txt"))
                self.assertTrue(got.endswith(b"\r\n"), got[-60:])


# ---- A second signal at an exact moment, by tracing the program's system calls ----
PTRACE_TRACEME, PTRACE_GETREGS, PTRACE_SYSCALL, PTRACE_SETOPTIONS = 0, 12, 24, 0x4200
PTRACE_O_TRACESYSGOOD, PTRACE_O_EXITKILL = 1, 0x100000
SYS_WRITE = 1


class Registers(ctypes.Structure):
    _fields_ = [(name, ctypes.c_ulonglong) for name in (
        "r15 r14 r13 r12 rbp rbx r11 r10 r9 r8 rax rcx rdx rsi rdi orig_rax rip cs eflags rsp ss "
        "fs_base gs_base ds es fs gs").split()]


def traced_run(program, typed_path, folder, on_syscall):
    """Runs the program under ptrace; on_syscall(pid, entering, registers) is called at every
    system call's entry and exit. Returns the wait status."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
    libc.ptrace.restype = ctypes.c_long
    pid = os.fork()
    if pid == 0:
        try:
            fd = os.open(typed_path, os.O_RDONLY)
            os.dup2(fd, 0)
            out = os.open(os.devnull, os.O_WRONLY)
            os.dup2(out, 1)
            os.chdir(folder)
            libc.ptrace(PTRACE_TRACEME, 0, None, None)
            os.execv(os.path.join(BIN, program), [program])
        finally:
            os._exit(127)
    _, status = os.waitpid(pid, 0)  # stopped at its start
    libc.ptrace(PTRACE_SETOPTIONS, pid, None,
                ctypes.c_void_p(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL))
    entering = True
    inject = 0
    regs = Registers()
    while True:
        libc.ptrace(PTRACE_SYSCALL, pid, None, ctypes.c_void_p(inject))
        inject = 0
        _, status = os.waitpid(pid, 0)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            return status
        sig = os.WSTOPSIG(status)
        if sig == signal.SIGTRAP | 0x80:
            libc.ptrace(PTRACE_GETREGS, pid, None, ctypes.byref(regs))
            on_syscall(pid, entering, regs)
            entering = not entering
        else:
            inject = sig  # a signal on its way: delivered as it came


class SecondSignal(unittest.TestCase):
    def test_second_signal_during_the_write_out_writes_nothing_twice(self):
        # The first signal comes while standard output is being written, the second right after
        # the write-out of "p.txt" has written its buffered lines: those lines stand once, and
        # the program ends by the first.
        with tempfile.TemporaryDirectory() as folder:
            typed = os.path.join(folder, "pupils")
            with open(typed, "wb") as f:
                f.write(b"p.txt\r\n40\r\n" + b"A\r\n1\r\n2\r\n" * 40)
            sent = []

            def on_syscall(pid, entering, regs):
                if regs.orig_rax != SYS_WRITE:
                    return
                if not sent and entering and regs.rdi == 1:
                    os.kill(pid, signal.SIGTERM)
                    sent.append("first")
                elif sent == ["first"] and not entering and regs.rdi > 2:
                    os.kill(pid, signal.SIGINT)
                    sent.append("second")

            status = traced_run("pupilwrite", typed, folder, on_syscall)
            self.assertEqual(sent, ["first", "second"])
            self.assertTrue(os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGTERM,
                            status)
            got = contents(os.path.join(folder, "p.txt"))
            line = b"   1    2.0 A\r\n"
            self.assertTrue(got and got == line * (len(got) // len(line)), got)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main()
