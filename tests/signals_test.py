#!/usr/bin/env python3
"""A program ended by a signal: the files it has open keep every whole line and record written so
far and nothing else (no half line or record, nothing twice), and the program ends by that
signal at once, as a shell expects, whatever it was doing when the signal came.

    signals_test.py [--stride N] BINDIR

--stride N: the second signal of the instruction-exact sweep is sent at every N-th instruction
only (a sanitizer build runs ten times as many there).
"""
import ctypes
import os
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BIN = None
LINE = b"  15   45.3 Kiss Anna\r\n"
ENDING = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT)
# The other signals whose default action ends a program: they end it the same way.
OTHER_ENDING = (signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF,
                signal.SIGXCPU, signal.SIGIO, signal.SIGPWR, signal.SIGSTKFLT, signal.SIGRTMIN,
                signal.SIGRTMAX)


def no_core():
    """A signal whose default action dumps core leaves no core file behind."""
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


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
    def run_until_signal(self, program, typed, sig, folder, stdout=subprocess.PIPE,
                         ignored=None):
        def prepare():
            no_core()
            if ignored:
                signal.signal(ignored, signal.SIG_IGN)
        proc = subprocess.Popen([os.path.join(BIN, program)], stdin=subprocess.PIPE,
                                stdout=stdout, stderr=subprocess.PIPE, cwd=folder,
                                preexec_fn=prepare)
        proc.stdin.write(typed)
        proc.stdin.flush()
        time.sleep(0.05)
        wait_asleep(proc.pid)
        time.sleep(0.1)  # it has taken every typed line and waits for the next
        proc.send_signal(sig)
        out, err = proc.communicate(timeout=20)
        return proc.returncode, err

    def test_pupil_line_written_before_the_signal_is_kept(self):
        for sig in ENDING + OTHER_ENDING:
            with self.subTest(signal=sig.name), tempfile.TemporaryDirectory() as folder:
                code, err = self.run_until_signal(
                    "pupilwrite", b"p.txt\r\n3\r\nKiss Anna\r\n15\r\n45.25\r\n", sig, folder)
                self.assertEqual(code, -sig, err)
                with open(os.path.join(folder, "p.txt"), "rb") as f:
                    self.assertEqual(f.read(), LINE)

    def test_signal_ignored_at_start_stays_ignored(self):
        with tempfile.TemporaryDirectory() as folder:
            proc = subprocess.Popen([os.path.join(BIN, "pupilwrite")], stdin=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL, cwd=folder,
                                    preexec_fn=lambda: signal.signal(signal.SIGUSR1, signal.SIG_IGN))
            proc.stdin.write(b"p.txt\r\n3\r\nKiss Anna\r\n15\r\n45.25\r\n")
            proc.stdin.flush()
            wait_asleep(proc.pid)
            time.sleep(0.1)
            proc.send_signal(signal.SIGUSR1)
            time.sleep(0.2)
            self.assertIsNone(proc.poll(), "ended by an ignored signal")
            proc.stdin.close()  # the input ends: the program stops at its next read
            self.assertEqual(proc.wait(timeout=20), 100)

    def test_standard_output_on_disk_keeps_what_was_written(self):
        # A program waiting for its input, its standard output a disk file: everything it has
        # written stands in the file when a signal ends it, as at its end.
        cases = (("ifdemo2", b"", "Kérek két egész számot\r\n1. adat: "),
                 ("pupilwrite", pupils(20).rsplit(b"Tanulo", 1)[0], None))
        for program, typed, shown in cases:
            for sig in (signal.SIGTERM, signal.SIGUSR1):
                with self.subTest(program=program, signal=sig.name), \
                        tempfile.TemporaryDirectory() as folder:
                    log = os.path.join(folder, "log")
                    with open(log, "wb") as out:
                        code, err = self.run_until_signal(program, typed, sig, folder, stdout=out)
                    self.assertEqual(code, -sig, err)
                    if shown is None:  # the prompts up to the one it waits at
                        full = subprocess.run([os.path.join(BIN, program)], input=typed,
                                              capture_output=True, cwd=folder).stdout
                        prompt = "Neve: ".encode("cp852")
                        shown_bytes = full[:full.rindex(prompt) + len(prompt)]
                        self.assertGreater(len(shown_bytes), 256)
                    else:
                        shown_bytes = shown.encode("cp852")
                    self.assertEqual(contents(log), shown_bytes)

    def test_new_disk_table_keeps_its_lines(self):
        # diskcatalog's item 1 writes a new table: two disks typed, then the signal.
        with tempfile.TemporaryDirectory() as folder:
            code, err = self.run_until_signal(
                "diskcatalog", b"1\r\n3\r\nA\r\n1440\r\nB\r\n720\r\n", signal.SIGTERM, folder)
            self.assertEqual(code, -signal.SIGTERM, err)
            with open(os.path.join(folder, "hdd.TXT"), "rb") as f:
                self.assertEqual(f.read(), b"1440 A\r\n 720 B\r\n")


# The signals sent at random moments: the usual four, and three others that end a program.
SENT = ENDING + (signal.SIGUSR1, signal.SIGALRM, signal.SIGXCPU)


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
            sig = SENT[i % len(SENT)]
            with tempfile.TemporaryDirectory() as folder, open(typed_path, "rb") as typed:
                proc = subprocess.Popen([os.path.join(BIN, program)], stdin=typed,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        cwd=folder, preexec_fn=no_core)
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


PTRACE_SINGLESTEP, PTRACE_CONT = 9, 7


class Tracee:
    """A program under ptrace, stopped at its start; its standard input a file, its output
    discarded."""

    def __init__(self, program, typed_path, folder):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
        self.libc.ptrace.restype = ctypes.c_long
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.dup2(os.open(typed_path, os.O_RDONLY), 0)
                os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
                os.chdir(folder)
                self.libc.ptrace(PTRACE_TRACEME, 0, None, None)
                os.execv(os.path.join(BIN, program), [program])
            finally:
                os._exit(127)
        os.waitpid(self.pid, 0)
        self.libc.ptrace(PTRACE_SETOPTIONS, self.pid, None,
                         ctypes.c_void_p(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL))
        self.status = None
        self.pending = 0  # a signal stopped on its way, delivered at the next resume

    def resume(self, request):
        """Resumes by the request; returns the signal of the stop that follows (SIGTRAP after a
        step, SIGTRAP | 0x80 at a system call), or None once the program has ended."""
        self.libc.ptrace(request, self.pid, None, ctypes.c_void_p(self.pending))
        self.pending = 0
        _, status = os.waitpid(self.pid, 0)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            self.status = status
            return None
        sig = os.WSTOPSIG(status)
        if sig not in (signal.SIGTRAP, signal.SIGTRAP | 0x80):
            self.pending = sig
        return sig

    def registers(self):
        regs = Registers()
        self.libc.ptrace(PTRACE_GETREGS, self.pid, None, ctypes.byref(regs))
        return regs

    def blocked(self, sig):
        with open(f"/proc/{self.pid}/status") as f:
            mask = next(int(l.split()[1], 16) for l in f if l.startswith("SigBlk:"))
        return bool(mask >> (sig - 1) & 1)

    def to_first_signal(self, sig):
        """Runs to the first write to "par.dat" and sends sig at its start; returns once the
        program has taken it (the first instruction of its handler)."""
        entering = True
        while True:
            stop = self.resume(PTRACE_SYSCALL)
            if stop == signal.SIGTRAP | 0x80:
                regs = self.registers()
                if entering and regs.orig_rax == SYS_WRITE and regs.rdi > 2:
                    os.kill(self.pid, sig)
                    break
                entering = not entering
        self.resume(PTRACE_SYSCALL)  # the write's end
        while self.resume(PTRACE_SINGLESTEP) != sig:  # on its way
            pass
        self.resume(PTRACE_SINGLESTEP)  # delivered: at the handler's first instruction

    def finish(self):
        while self.status is None:
            self.resume(PTRACE_CONT)
        return self.status


class SecondSignalSweep(unittest.TestCase):
    def test_second_signal_never_decides_the_end(self):
        # SIGINT comes while a record of "par.dat" is written; SIGTERM follows it at every
        # instruction from there until the program has ended, one run for each. The program
        # always ends by SIGINT, the first signal, "par.dat" in whole records. Where SIGTERM is
        # held off it waits for the instruction that lets it through, so sending it at each
        # instruction where it can be taken covers them all. The sanitizer build takes some
        # 1,700 instructions there, so it sends it at every STRIDE-th of them.
        with tempfile.TemporaryDirectory() as folder:
            typed = os.path.join(folder, "pairs")
            with open(typed, "wb") as f:
                f.write(pairs(3))
            # A first run counts the instructions after the first signal, and notes those where
            # SIGTERM could be delivered at all.
            t = Tracee("couplewrite", typed, folder)
            t.to_first_signal(signal.SIGINT)
            open_at, steps = [], 0
            while t.status is None:
                if not t.blocked(signal.SIGTERM):
                    open_at.append(steps)
                t.resume(PTRACE_SINGLESTEP)
                steps += 1
            self.assertTrue(os.WIFSIGNALED(t.status) and os.WTERMSIG(t.status) == signal.SIGINT)
            self.assertTrue(open_at, "SIGTERM was never deliverable")
            for k in open_at[::STRIDE] + open_at[-1:]:
                t = Tracee("couplewrite", typed, folder)
                t.to_first_signal(signal.SIGINT)
                for _ in range(k):
                    t.resume(PTRACE_SINGLESTEP)
                os.kill(t.pid, signal.SIGTERM)
                status = t.finish()
                with self.subTest(step=k):
                    self.assertTrue(os.WIFSIGNALED(status), status)
                    self.assertEqual(os.WTERMSIG(status), signal.SIGINT)
                self.assertEqual(len(contents(os.path.join(folder, "par.dat"))) % 52, 0)



STRIDE = 1

if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--stride":
        STRIDE = int(sys.argv[2])
        del sys.argv[1:3]
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main()
