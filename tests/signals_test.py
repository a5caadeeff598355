#!/usr/bin/env python3
"""A program ended by a signal: the files it has open keep every whole line and record written so
far and nothing else (no half line or record, nothing twice), and the program ends by that
signal at once, as a shell expects, whatever it was doing when the signal came.

    signals_test.py [--bin DIR] [--stride N] [--deepwrite PROGRAM]

--stride N: the instruction-exact sweeps send their signal at every N-th instruction only (a
sanitizer build runs ten times as many there).
--deepwrite PROGRAM: the test program tests/programs/deepwrite.cpp as built (build/tests), for
the signals and stops where the stack runs out; without it those are skipped.
"""
import array
import collections
import ctypes
import fcntl
import os
import random
import re
import resource
import select
import signal
import stat
import subprocess
import sys
import tempfile
import termios
import time
import unittest

import testsupport
from testsupport import (ENTERING, PTRACE_CONT, PTRACE_DETACH, PTRACE_EVENT_EXEC, PTRACE_GETREGS,
                         PTRACE_O_EXITKILL, PTRACE_O_TRACEEXEC, PTRACE_O_TRACESYSGOOD,
                         PTRACE_PEEKTEXT, PTRACE_POKETEXT, PTRACE_SEIZE, PTRACE_SETREGS,
                         PTRACE_SINGLESTEP, PTRACE_SYSCALL, SYS_READ, SYS_WRITE,
                         SYSCALL_INSTRUCTION, Registers)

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


def typed_lines(typed):
    """The lines of an input, each with its line end."""
    return [line + b"\r\n" for line in typed.split(b"\r\n")[:-1]]


def contents(path):
    """A file's bytes, or none when it does not exist."""
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as f:
        return f.read()


def wait_input_taken(proc):
    """Waits until the program has taken all that was typed into its input pipe and sleeps in a
    read for more: it has done all it can with the lines typed so far."""
    unread = array.array("i", [0])
    for _ in testsupport.deadline_loop(f"{proc.args[0]} to take its input and wait for more"):
        fcntl.ioctl(proc.stdin.fileno(), termios.FIONREAD, unread)
        if unread[0] == 0 and testsupport.asleep_in(proc.pid, "read", 0):
            return


def in_mask(pid, mask, sig):
    """Whether the signal is in one of the masks the process's status shows (SigCgt: caught,
    ShdPnd: sent and not yet taken)."""
    with open(f"/proc/{pid}/status") as f:
        bits = next(int(l.split()[1], 16) for l in f if l.startswith(mask + ":"))
    return bool(bits >> (sig - 1) & 1)


def catches(pid, sig):
    """Whether the process has a handler for the signal."""
    return in_mask(pid, "SigCgt", sig)


def wait_end(pid):
    """The status of a child once it has ended; kills it and fails when it has not within
    20 s."""
    pidfd = os.pidfd_open(pid)
    try:
        if not select.select([pidfd], [], [], 20)[0]:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            raise AssertionError(f"process {pid} has not ended within 20 s")
    finally:
        os.close(pidfd)
    return os.waitpid(pid, 0)[1]


def wait_reading(pid, ready):
    """Waits until the process sleeps in a read of its standard input with ready() true; fails
    after 30 s."""
    deadline = time.monotonic() + 30
    while True:
        with open(f"/proc/{pid}/syscall") as f:
            call = f.read().split()
        if call[:2] == ["%d" % SYS_READ, "0x0"] and ready():
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"not waiting for input after 30 s: {call[:2]}")
        time.sleep(0.001)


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
        wait_input_taken(proc)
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
            wait_input_taken(proc)
            proc.send_signal(signal.SIGUSR1)
            time.sleep(0.2)
            self.assertIsNone(proc.poll(), "ended by an ignored signal")
            proc.stdin.close()  # the input ends: the program stops at its next read
            self.assertEqual(proc.wait(timeout=20), 100)

    def test_signal_blocked_at_start_stays_blocked(self):
        # pupilwrite started with SIGTERM blocked: sent while the program waits for the count of
        # pupils (its file open, so that it catches the ending signals), the signal waits. A
        # letter where the number is wanted then stops the program with run-time error 106, its
        # report on standard output, as though no signal had come.
        with tempfile.TemporaryDirectory() as folder:
            proc = subprocess.Popen(
                [os.path.join(BIN, "pupilwrite")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                stderr=subprocess.PIPE, cwd=folder,
                preexec_fn=lambda: signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM}))
            try:
                proc.stdin.write(b"p.txt\r\n")
                proc.stdin.flush()
                wait_reading(proc.pid, lambda: catches(proc.pid, signal.SIGTERM))
                proc.send_signal(signal.SIGTERM)
                self.assertTrue(in_mask(proc.pid, "ShdPnd", signal.SIGTERM))
                out, err = proc.communicate(b"x\r\n", timeout=20)
            finally:
                if proc.poll() is None:
                    proc.kill()
                    proc.communicate()
            self.assertEqual(proc.returncode, 106, err)
            prompts = "A fájl neve: tanulók száma: ".encode("cp852")
            self.assertRegex(out, b"^" + re.escape(prompts) + rb"Runtime error 106 at "
                                  rb"\$([0-9A-F]{8})\r\n  \$\1\r\n(  \$[0-9A-F]{8}\r\n)*\r\n$")
            self.assertEqual(contents(os.path.join(folder, "p.txt")), b"")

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
            testsupport.wait_asleep_in(proc.pid, "read", 0)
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
                testsupport.wait_asleep_in(proc.pid, "write", 1)
                proc.send_signal(sig)
                try:
                    # Held off, the signal would stay held, since nothing reads the pipe: a
                    # bound as generous as any wait's still tells that from a slow end.
                    code = proc.wait(timeout=testsupport.DEADLINE)
                finally:
                    proc.kill()
                    proc.stdout.close()
                    proc.wait()
                self.assertEqual(code, -sig)
                got = contents(os.path.join(folder, "p.txt"))
                self.assertTrue(got.endswith(b"\r\n"), got[-60:])


# ---- Signals at exact moments, by tracing the program (class Tracee below) ----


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
            t = Tracee("pupilwrite", typed, folder)
            while t.status is None:
                if t.resume(PTRACE_SYSCALL) != signal.SIGTRAP | 0x80:
                    continue
                regs = t.registers()
                if regs.orig_rax != SYS_WRITE:
                    continue
                entering = regs.rax == ENTERING
                if not sent and entering and regs.rdi == 1:
                    os.kill(t.pid, signal.SIGTERM)
                    sent.append("first")
                elif sent == ["first"] and not entering and regs.rdi > 2:
                    os.kill(t.pid, signal.SIGINT)
                    sent.append("second")
            status = t.status
            self.assertEqual(sent, ["first", "second"])
            self.assertTrue(os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGTERM,
                            status)
            got = contents(os.path.join(folder, "p.txt"))
            line = b"   1    2.0 A\r\n"
            self.assertTrue(got and got == line * (len(got) // len(line)), got)


SYS_CLONE, SYS_PIDFD_GETFD = 56, 438
CLONE_PTRACE, CLONE_PARENT = 0x2000, 0x8000
ADDR_NO_RANDOMIZE = 0x0040000
WORD = 2**64 - 1
AT_ENTRY = 9


class Tracee:
    """A program under ptrace, stopped at its entry point (its libraries loaded), its output
    discarded or written to the file `output`. Its standard input is a file (typed: its path) or
    the lines typed (typed: a list) through a pipe: the first `ahead` lines stand in it from the
    start, and a read that finds it empty gets the next line alone. `setup` is shell commands run
    before it starts (a limit, a signal ignored); `env` its environment, when not this process's.
    Its address space is laid out the same in every run, so that an address names the same
    instruction in each."""

    def __init__(self, program, typed, folder, ahead=0, setup="", output=os.devnull, env=None):
        self.libc = testsupport.ptrace_call()
        self.lines = None if isinstance(typed, str) else list(typed)
        self.typed = 0  # the lines handed over so far
        self.keyboard = None
        self.status = None
        self.pending = 0  # a signal stopped on its way, delivered at the next resume
        if self.lines is None:
            stdin = (os.POSIX_SPAWN_OPEN, 0, typed, os.O_RDONLY, 0)
        else:
            self.pipe, self.keyboard = os.pipe()
            stdin = (os.POSIX_SPAWN_DUP2, self.pipe, 0)
            self.type(ahead)
        # A shell that stops itself is taken over before it becomes the program: spawning it
        # costs a fraction of a fork of this interpreter, which each run of a sweep would pay.
        persona = self.libc.personality(0xFFFFFFFF)
        try:
            self.libc.personality(persona | ADDR_NO_RANDOMIZE)  # inherited by the program
            if not self.libc.personality(0xFFFFFFFF) & ADDR_NO_RANDOMIZE:
                # A sandbox that forbids it (some container profiles) cannot run the sweeps.
                raise unittest.SkipTest("address space randomisation cannot be turned off here")
            self.pid = os.posix_spawn(
                "/bin/sh", ["sh", "-c", setup + 'cd "$1" && kill -STOP $$ && exec "$0"',
                            os.path.join(BIN, program), folder],
                os.environ if env is None else env,
                file_actions=[stdin, (os.POSIX_SPAWN_OPEN, 1, output,
                                      os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)])
        finally:
            self.libc.personality(persona)
        _, status = os.waitpid(self.pid, os.WUNTRACED)
        if not os.WIFSTOPPED(status):
            raise AssertionError(f"{program} did not start: {status}")
        if self.libc.ptrace(PTRACE_SEIZE, self.pid, None, ctypes.c_void_p(
                PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC)) != 0:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
            raise AssertionError(f"cannot trace {program}: errno {ctypes.get_errno()}")
        os.kill(self.pid, signal.SIGCONT)
        while status >> 8 != signal.SIGTRAP | PTRACE_EVENT_EXEC << 8:  # the stop and SIGCONT
            self.libc.ptrace(PTRACE_CONT, self.pid, None, None)
            _, status = os.waitpid(self.pid, 0)
            if not os.WIFSTOPPED(status):
                raise AssertionError(f"{program} did not start: {status}")
        with open(f"/proc/{self.pid}/auxv", "rb") as f:
            auxv = array.array("Q", f.read())
        self.run_to(next(auxv[i + 1] for i in range(0, len(auxv), 2) if auxv[i] == AT_ENTRY), 1)

    def resume(self, request):
        """Resumes by the request; returns the signal of the stop that follows (SIGTRAP after a
        step or at a breakpoint, SIGTRAP | 0x80 at a system call), or None once the program has
        ended."""
        self.libc.ptrace(request, self.pid, None, ctypes.c_void_p(self.pending))
        self.pending = 0
        _, status = os.waitpid(self.pid, 0)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            self.status = status
            self.stop_typing()
            if self.lines is not None:
                os.close(self.pipe)
            return None
        sig = os.WSTOPSIG(status)
        if sig == signal.SIGTRAP | 0x80:
            self.type_line()
        elif sig != signal.SIGTRAP:
            self.pending = sig
        return sig

    def type(self, n):
        """Puts the next n lines in the pipe; after the last, the input ends."""
        os.write(self.keyboard, b"".join(self.lines[self.typed:self.typed + n]))
        self.typed += n
        if self.typed >= len(self.lines):
            self.stop_typing()

    def type_line(self):
        """At the entry of a read of standard input that finds the pipe empty, the next line."""
        if self.keyboard is None:
            return
        regs = self.registers()
        if regs.orig_rax != SYS_READ or regs.rdi != 0 or regs.rax != ENTERING:
            return
        waiting = array.array("i", [0])
        fcntl.ioctl(self.pipe, termios.FIONREAD, waiting)
        if waiting[0] == 0:
            self.type(1)

    def stop_typing(self):
        if self.keyboard is not None:
            os.close(self.keyboard)
            self.keyboard = None

    def registers(self):
        regs = Registers()
        self.libc.ptrace(PTRACE_GETREGS, self.pid, None, ctypes.byref(regs))
        return regs

    def word(self, address):
        ctypes.set_errno(0)
        word = self.libc.ptrace(PTRACE_PEEKTEXT, self.pid, ctypes.c_void_p(address), None)
        if ctypes.get_errno():
            raise AssertionError(f"nothing at {address:#x}")
        return word & WORD

    def put_word(self, address, word):
        if self.libc.ptrace(PTRACE_POKETEXT, self.pid, ctypes.c_void_p(address),
                            ctypes.c_void_p(word)) != 0:
            raise AssertionError(f"cannot write at {address:#x}")

    def set_registers(self, regs, pid=None):
        self.libc.ptrace(PTRACE_SETREGS, pid or self.pid, None, ctypes.byref(regs))

    def inject(self, number, *args):
        """Has the program make the system call `number` with `args` where it stands, its
        instruction there turned into a system call for one step; then puts the instruction and
        the registers back, so that it goes on as if nothing had happened. Returns the call's
        result, with the registers and the instruction's word it stood at."""
        regs = self.registers()
        code = self.word(regs.rip)
        call = Registers.from_buffer_copy(regs)
        call.rax = number
        for name, value in zip(("rdi", "rsi", "rdx", "r10", "r8", "r9"), args):
            setattr(call, name, value)
        self.put_word(regs.rip, code & ~0xFFFF | SYSCALL_INSTRUCTION)
        self.set_registers(call)
        stop = self.resume(PTRACE_SINGLESTEP)
        result = self.registers().rax
        self.put_word(regs.rip, code)
        self.set_registers(regs)
        if stop != signal.SIGTRAP:
            raise AssertionError(f"system call {number} put in stopped at {stop}")
        if result > WORD - 4096:
            raise AssertionError(f"system call {number} put in failed: errno {2**64 - result}")
        return result, regs, code

    def copy(self):
        """A copy of the program as it stands (a fork it is made to call there), stopped at the
        same instruction and traced; returns its pid. The copy is this process's own child, and
        shares the program's open files, their offsets too."""
        pid, regs, code = self.inject(SYS_CLONE, CLONE_PTRACE | CLONE_PARENT | signal.SIGCHLD, 0,
                                      0, 0, 0)
        _, status = os.waitpid(pid, 0)  # it stops before its first instruction
        if not os.WIFSTOPPED(status):
            raise AssertionError(f"the copy did not start: {status}")
        # Made by the system call put in for it: that instruction and the registers back.
        self.libc.ptrace(PTRACE_POKETEXT, pid, ctypes.c_void_p(regs.rip), ctypes.c_void_p(code))
        self.set_registers(regs, pid)
        return pid

    def shared_files(self):
        """Handles of this process's own to the disk files the program has open (the standard
        ones aside): each shares its offset with the program's."""
        pidfd = os.pidfd_open(self.pid)
        try:
            got = []
            for fd in os.listdir(f"/proc/{self.pid}/fd"):
                if int(fd) > 2 and stat.S_ISREG(os.stat(f"/proc/{self.pid}/fd/{fd}").st_mode):
                    mine = self.libc.syscall(SYS_PIDFD_GETFD, pidfd, int(fd), 0)
                    if mine < 0:
                        raise AssertionError(f"no handle to {fd}: errno {ctypes.get_errno()}")
                    got.append(mine)
            return got
        finally:
            os.close(pidfd)

    def blocked(self, sig):
        with open(f"/proc/{self.pid}/status") as f:
            mask = next(int(l.split()[1], 16) for l in f if l.startswith("SigBlk:"))
        return bool(mask >> (sig - 1) & 1)

    def to_write(self, nth):
        """Runs to the entry of the nth write to a file the program opened; returns how many
        times its system call instruction has run."""
        entered = []
        while True:
            stop = self.resume(PTRACE_SYSCALL)
            if stop is None:
                raise AssertionError(f"ended before its write number {nth}")
            regs = self.registers()
            if stop != signal.SIGTRAP | 0x80 or regs.rax != ENTERING:
                continue
            entered.append(regs.rip)
            if regs.orig_rax == SYS_WRITE and regs.rdi > 2:
                nth -= 1
                if nth == 0:
                    return entered.count(regs.rip)

    def to_first_signal(self, sig):
        """Runs to the first write to "par.dat" and sends sig at its start; returns once the
        program has taken it (the first instruction of its handler)."""
        self.to_write(1)
        os.kill(self.pid, sig)
        self.resume(PTRACE_SYSCALL)  # the write's end
        while self.resume(PTRACE_SINGLESTEP) != sig:  # on its way
            pass
        self.resume(PTRACE_SINGLESTEP)  # delivered: at the handler's first instruction

    def run_to(self, address, hits):
        """Runs until the instruction at the address is to run for the hits-th time from here:
        a breakpoint, stepped over on every earlier hit. System calls do not stop it, so no
        read on the way may find its pipe empty."""
        code = self.word(address)
        for hit in range(hits):
            if hit:
                self.resume(PTRACE_SINGLESTEP)
            self.put_word(address, code & ~0xFF | 0xCC)
            while True:
                stop = self.resume(PTRACE_CONT)
                if stop is None:
                    raise AssertionError(f"ended before {address:#x} ran {hits} times")
                regs = self.registers()
                if stop == signal.SIGTRAP and regs.rip == address + 1:
                    break
            self.put_word(address, code)
            regs.rip = address
            self.libc.ptrace(PTRACE_SETREGS, self.pid, None, ctypes.byref(regs))

    def own_code(self):
        """The address ranges of the program's own instructions, a shared library's aside."""
        path = os.readlink(f"/proc/{self.pid}/exe")
        ranges = []
        with open(f"/proc/{self.pid}/maps") as f:
            for line in f:
                fields = line.split()
                if len(fields) > 5 and fields[5] == path and "x" in fields[1]:
                    low, high = (int(a, 16) for a in fields[0].split("-"))
                    ranges.append(range(low, high))
        return ranges

    def step_own(self, own):
        """Runs one instruction of the program's own code (`own`: its ranges); a call into a
        shared library is run through to its return. Returns False once the program has
        ended."""
        if self.resume(PTRACE_SINGLESTEP) is None:
            return False
        regs = self.registers()
        if any(regs.rip in r for r in own):
            return True
        back = self.word(regs.rsp)
        if any(back in r for r in own):  # the library routine's return address
            try:
                self.run_to(back, 1)
            except AssertionError:
                if self.status is None:
                    raise
        return self.status is None

    def finish(self):
        """Runs the program to its end, all the lines still to be typed given at once."""
        if self.keyboard is not None:
            self.type(len(self.lines) - self.typed)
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


class FirstSignalSweep(unittest.TestCase):
    """SIGTERM at each instruction around a write to a disk file, one run for each, from the
    entry of the write of a buffer or record until the program asks for its next input line
    (the write has returned to the program, the line or record is done)."""

    # The program, the lines typed (each unit, a line or record, takes three of them, after
    # `header` lines), the file it makes, and the whole units a file holds (None when it ends
    # inside one).
    CASES = (
        ("pupilwrite", typed_lines(pupils(30)), "p.txt", 2,
         lambda got: got.count(b"\n") if got == b"" or got.endswith(b"\r\n") else None),
        ("couplewrite", typed_lines(pairs(4)), "par.dat", 0,
         lambda got: len(got) // 52 if len(got) % 52 == 0 else None),
    )
    SWEPT_WRITE = 2  # the second, so that a part of the file already stands on disk

    def window(self, program, lines, folder):
        """A run without a signal, each read given one line: the lines read before the write,
        the write's system call instruction and how often it runs until then, and the addresses
        of the instructions from the write's end until the read of the next line, that read's
        own system call the last."""
        t = Tracee(program, lines, folder)
        writes = t.to_write(self.SWEPT_WRITE)
        typed, write = t.typed, t.registers().rip - 2
        t.resume(PTRACE_SYSCALL)  # the write's end
        at = []
        while True:
            regs = t.registers()
            at.append(regs.rip)
            if (t.word(regs.rip) & 0xFFFF == SYSCALL_INSTRUCTION and regs.rax == SYS_READ
                    and regs.rdi == 0):
                break
            self.assertLess(len(at), 10**6, "no read after the write")
            t.resume(PTRACE_SINGLESTEP)
        self.assertEqual(t.finish(), 0)
        return typed, write, writes, at

    def test_first_signal_keeps_whole_units_at_every_instruction(self):
        # Stepping to every moment would take steps as many as the square of the window's
        # length; breakpoints, counting the hits of an address, bring each run to its moment
        # at about the cost of a run of the program: one on the write's system call finds the
        # write, one on the moment's instruction the moment. The lines read before the write
        # stand in the pipe from the start: fewer, longer reads, the same instructions from
        # the write on.
        for program, lines, made, header, units in self.CASES:
            with tempfile.TemporaryDirectory() as folder:
                typed, write, writes, at = self.window(program, lines, folder)
                full = contents(os.path.join(folder, made))
                # Moment 0 is the write's entry, moment m >= 1 the instruction at at[m - 1]
                # about to run: reached as the instruction at an address run for the nth time
                # since the write, then some steps. A string instruction stops a step at each
                # of its rounds, a breakpoint only before the first.
                reach, seen = [None], collections.Counter()
                for m, address in enumerate(at, 1):
                    if m > 1 and address == at[m - 2]:
                        start, nth, steps = reach[-1]
                        reach.append((start, nth, steps + 1))
                    else:
                        seen[address] += 1
                        reach.append((address, seen[address], 0))
                unit = (typed - header) // 3  # the one written
                moments = list(range(0, len(at) + 1, STRIDE))
                if moments[-1] != len(at):
                    moments.append(len(at))
                for m in moments:
                    t = Tracee(program, lines, folder, ahead=typed)
                    t.run_to(write, writes)
                    t.resume(PTRACE_SYSCALL)
                    regs = t.registers()
                    self.assertEqual((regs.orig_rax, regs.rax), (SYS_WRITE, ENTERING))
                    if m:
                        start, nth, steps = reach[m]
                        t.run_to(start, nth)
                        for _ in range(steps):
                            t.resume(PTRACE_SINGLESTEP)
                    os.kill(t.pid, signal.SIGTERM)
                    status = t.finish()
                    got = contents(os.path.join(folder, made))
                    # Every unit before the one written was done, and that one too once the
                    # next input line is asked for.
                    done = unit if m == len(at) else unit - 1
                    with self.subTest(program=program, moment=m, size=len(got)):
                        self.assertTrue(os.WIFSIGNALED(status), status)
                        self.assertEqual(os.WTERMSIG(status), signal.SIGTERM)
                        self.assertEqual(got, full[:len(got)])
                        self.assertIsNotNone(units(got), got[-60:])
                        self.assertGreaterEqual(units(got), done)


class IgnoredSignalSweep(unittest.TestCase):
    def test_signal_ignored_at_start_never_ends_the_program(self):
        # pupilwrite, its standard output a disk file (so that it catches the ending signals as
        # it starts), started with SIGINT, SIGQUIT and SIGHUP ignored. SIGINT comes at every
        # (STRIDE-th) instruction from its entry until its first read of standard input, and
        # SIGQUIT or SIGHUP (in turn) with it. An ignored signal leaves no trace, so that one run,
        # each signal taken before the next instruction runs, stands for a run for each
        # instruction. The program ends as a run without signals does.
        lines = typed_lines(pupils(3))
        with tempfile.TemporaryDirectory() as folder:
            log, made = os.path.join(folder, "log"), os.path.join(folder, "p.txt")
            with open(log, "wb") as out:
                subprocess.run([os.path.join(BIN, "pupilwrite")], input=b"".join(lines),
                               stdout=out, cwd=folder, check=True, timeout=60)
            expected = contents(log), contents(made)
            os.remove(log)
            os.remove(made)
            # Every line stands in the pipe from the start: the first read finds them there.
            t = Tracee("pupilwrite", lines, folder, ahead=len(lines),
                       setup="trap '' INT QUIT HUP; ", output=log)
            moment, reading = 0, False
            while t.status is None and not reading:
                regs = t.registers()
                reading = (t.word(regs.rip) & 0xFFFF == SYSCALL_INSTRUCTION
                           and regs.rax == SYS_READ and regs.rdi == 0)
                if moment % STRIDE == 0 or reading:
                    os.kill(t.pid, (signal.SIGQUIT, signal.SIGHUP)[moment // STRIDE % 2])
                    t.pending = signal.SIGINT  # given with the step: taken before the instruction
                while t.resume(PTRACE_SINGLESTEP) not in (signal.SIGTRAP, None):
                    pass  # the other signal on its way: given with the next step
                moment += 1
            status = t.finish()
            self.assertTrue(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0,
                            f"ended at instruction {moment}: {status}")
            self.assertTrue(reading)
            self.assertEqual((contents(log), contents(made)), expected)


# deepwrite (tests/programs) with a small stack, by the width of its levels: a few hundred
# small ones, or a few of four kilobytes (in every build, the sanitizers' too). It runs with an
# empty environment, so that how deep it goes does not depend on the one the tests were given.
DEEP_STACK = {0: "ulimit -s 16; ", 1: "ulimit -s 24; "}
DEEP_FILES = ("deep.txt", "deep.dat")
DEEP_RECORD = 260


def deepwrite(folder, depth, width):
    """A traced run of deepwrite to the depth, its levels small (width 0) or four kilobytes wide
    (1), stopped at its entry. Its input is a file in the folder, where it writes its files."""
    typed = os.path.join(folder, "typed")
    with open(typed, "wb") as f:
        f.write(b"%d\r\n%d\r\n" % (depth, width))
    return Tracee(DEEPWRITE, typed, folder, setup=DEEP_STACK[width], env={})


def deep_files(folder):
    return tuple(contents(os.path.join(folder, name)) for name in DEEP_FILES)


class StackEnd(unittest.TestCase):
    """Ending signals and stops where the stack runs out, on deepwrite."""

    def setUp(self):
        if DEEPWRITE is None:
            self.skipTest("no --deepwrite given")

    def assert_whole(self, files, whole):
        """The text file in whole lines and the typed file in whole records, each a beginning of
        what the files hold in `whole`."""
        text, records = files
        self.assertTrue(text == b"" or text.endswith(b"\r\n"), text[-40:])
        self.assertEqual(len(records) % DEEP_RECORD, 0)
        self.assertEqual(files, (whole[0][:len(text)], whole[1][:len(records)]))

    def overflow(self, folder, width):
        """Runs deepwrite until the stack is gone: the levels whose line it finished, and the
        whole lines and records that leaves."""
        t = deepwrite(folder, 0, width)
        status = t.finish()
        self.assertTrue(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 202, status)
        text, records = deep_files(folder)
        text = text[:text.rfind(b"\n") + 1]
        return text.count(b"\n"), (text, records[:len(records) // DEEP_RECORD * DEEP_RECORD])

    def test_stack_overflow_stop_keeps_whole_lines(self):
        # The stop at the stack's end writes out every whole line and record, and leaves out the
        # line the program had not finished: a level stops with half its line in the buffer.
        for width in (0, 1):
            with self.subTest(width=width), tempfile.TemporaryDirectory() as folder:
                proc = subprocess.run(["sh", "-c", DEEP_STACK[width] + 'exec "$0"', DEEPWRITE],
                                      input=b"0\r\n%d\r\n" % width, capture_output=True,
                                      cwd=folder, env={}, timeout=60)
                self.assertEqual(proc.returncode, 202, proc.stderr)
                self.assertRegex(proc.stdout, rb"^Runtime error 202 at \$")
                text, records = deep_files(folder)
                levels = text.count(b"\n")
                self.assertGreater(levels, 0)
                self.assertEqual(text, b"".join(
                    b"szint %c / melyseg\r\n" % (65 + k % 26) for k in range(1, levels + 1)))
                self.assertIn(len(records), (levels * DEEP_RECORD, (levels + 1) * DEEP_RECORD))

    def test_signal_in_a_write_near_the_stack_end(self):
        # Runs to each depth from 8 levels short of where the stack runs out to that level
        # itself, and sends a signal at the entry of the deepest level's record write, and of
        # the text file's last write before it (its buffer written out a few levels up): at one
        # depth or another, the program's own stack has less room left there than writing the
        # files out takes, which the end the signal decides does on the signal stack. The
        # program ends by the signal, its files in whole lines and records.
        sent = 0
        with tempfile.TemporaryDirectory() as folder:
            levels, _ = self.overflow(folder, 0)
            self.assertGreater(levels, 2)
            for depth in range(max(levels - 8, 2), levels + 1):
                t = deepwrite(folder, depth, 0)
                writes = []  # the file each write to a file goes to
                while t.resume(PTRACE_SYSCALL) is not None:
                    regs = t.registers()
                    if regs.orig_rax == SYS_WRITE and regs.rax == ENTERING and regs.rdi > 2:
                        writes.append(os.path.basename(os.readlink(f"/proc/{t.pid}/fd/{regs.rdi}")))
                self.assertEqual(t.status, 0)
                whole = deep_files(folder)
                self.assertEqual(writes.count(DEEP_FILES[1]), depth)
                record = max(n for n, name in enumerate(writes, 1) if name == DEEP_FILES[1])
                text = max(n for n, name in enumerate(writes[:record], 1) if name == DEEP_FILES[0])
                for nth in (text, record):
                    sig = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGUSR1,
                           signal.SIGRTMIN)[sent % 5]
                    sent += 1
                    t = deepwrite(folder, depth, 0)
                    t.to_write(nth)
                    os.kill(t.pid, sig)
                    status = t.finish()
                    with self.subTest(depth=depth, write=nth, signal=sig.name):
                        self.assertTrue(os.WIFSIGNALED(status), status)
                        self.assertEqual(os.WTERMSIG(status), sig)
                        self.assert_whole(deep_files(folder), whole)

    def test_signal_at_each_instruction_of_the_stack_overflow_stop(self):
        # deepwrite runs until the stack is gone, its levels four kilobytes wide, so that the stop
        # lists few levels; SIGTERM comes at each instruction from the fault until the program
        # has ended. The program ends by SIGTERM or with 202, and either way its files hold every
        # whole line and record written, and never the half line. One run is taken to the fault;
        # at each moment a copy of it is made, sent the signal and run to its end, and the files
        # are put back as they stood for the run to go on (a run started afresh for each of
        # these thousands of moments would take minutes). A call into a shared library is run
        # through in one go: the release build has none, and the sanitizer build's stop spends
        # nearly all its instructions in its sanitizers' own.
        with tempfile.TemporaryDirectory() as folder:
            _, whole = self.overflow(folder, 1)
            failed, ends = [], collections.Counter()

            def ended(moment, status):
                ends[status] += 1
                left = deep_files(folder)
                if left != whole or status not in (signal.SIGTERM, 202 << 8):
                    failed.append((moment, status, left[0][-12:], len(left[1])))
                return left

            # At the fault itself.
            t = deepwrite(folder, 0, 1)
            while t.resume(PTRACE_CONT) not in (signal.SIGSEGV, None):
                pass
            os.kill(t.pid, signal.SIGTERM)
            ended("fault", t.finish())
            # At each instruction from the handler's first on.
            t = deepwrite(folder, 0, 1)
            while t.resume(PTRACE_CONT) not in (signal.SIGSEGV, None):
                pass
            t.resume(PTRACE_SINGLESTEP)
            shared, own = t.shared_files(), t.own_code()
            moment, going = 0, True
            while going:
                if moment % STRIDE == 0:
                    files = deep_files(folder)
                    offsets = [os.lseek(fd, 0, os.SEEK_CUR) for fd in shared]
                    copy = t.copy()
                    os.kill(copy, signal.SIGTERM)
                    t.libc.ptrace(PTRACE_DETACH, copy, None, None)
                    if ended(moment, wait_end(copy)) != files:
                        for name, data in zip(DEEP_FILES, files):  # back as the copy found them
                            with open(os.path.join(folder, name), "r+b") as f:
                                f.write(data)
                                f.truncate()
                    for fd, offset in zip(shared, offsets):
                        os.lseek(fd, offset, os.SEEK_SET)
                going = t.step_own(own)
                moment += 1
            for fd in shared:
                os.close(fd)
            ended("none", t.status)  # the stop without a signal
            if failed:
                self.fail(f"{len(failed)} of {sum(ends.values())} runs, the first (moment, status, "
                          f"text's end, record bytes): {failed[:3]}; whole: {whole[0][-12:]}, "
                          f"{len(whole[1])}")
            self.assertEqual(t.status, 202 << 8)
            self.assertIn(signal.SIGTERM, ends)


STRIDE = 1
DEEPWRITE = None

if __name__ == "__main__":
    parser = testsupport.parser(__doc__)
    parser.add_argument("--stride", type=int, default=1, metavar="N",
                        help="the sweeps' signal at every N-th instruction only")
    parser.add_argument("--deepwrite", metavar="PROGRAM",
                        help="the test program deepwrite, as built")
    args, rest = testsupport.parse(parser, rest=True)
    BIN, STRIDE = args.bin, args.stride
    DEEPWRITE = args.deepwrite and os.path.abspath(args.deepwrite)
    unittest.main(argv=sys.argv[:1] + rest)
