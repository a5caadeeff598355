#!/usr/bin/env python3
"""Runs programs on a pseudo-terminal as a user meets them: keys typed into the line editor
(quadroots1, numerikus) and into the terminal's own line mode (szoveg), interrupts and other
signals, a suspend and resume, type-ahead, broken UTF-8, output redirected while input is the
terminal, a file name typed in accented letters, and control bytes written back as data (typed
keys, a data file's names); a program started in a session of its own, in the background, on a
terminal left non-blocking, without a handle of its own on the terminal; signals at exact
moments of the editor's start and of its wait for a key (traced). After every run the
terminal's settings must be as they were before it.

Usage: terminal_test.py [--stride N] [--sanitized] [--bin DIR] [CASE...]. --sanitized: the
programs are built with the sanitizers, which need /proc. --stride N: the instruction-exact
sweeps send their signal at every N-th instruction of a window (a sanitizer build runs ten
times as many). CASE: the cases to run (all when none is named). Exits 77 (skipped) when no
pseudo-terminal can be had.
"""
import codecs
import ctypes
import fcntl
import os
import resource
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

import testsupport
from testsupport import (ENTERING, PTRACE_CONT, PTRACE_DETACH, PTRACE_EVENT_EXEC, PTRACE_GETREGS,
                         PTRACE_INTERRUPT, PTRACE_O_EXITKILL, PTRACE_O_TRACEEXEC,
                         PTRACE_O_TRACESYSGOOD, PTRACE_PEEKTEXT, PTRACE_SEIZE, PTRACE_SETREGS,
                         PTRACE_SINGLESTEP, PTRACE_SYSCALL, SYS_IOCTL, SYS_POLL, SYS_PPOLL,
                         SYS_READ, SYS_WRITE, SYSCALL_INSTRUCTION, Failure, Registers,
                         deadline_loop)

TIMEOUT = testsupport.DEADLINE
# Seconds within which a signal's work is done "at once": generous, since a signal that is held
# off stays held for good (nothing reads the terminal), so any bound tells the two apart.
PROMPTLY = testsupport.DEADLINE

BIN = testsupport.DEFAULT_BIN


class Terminal:
    """The screen of a VT100-like terminal (as xterm behaves) after the bytes written to it:
    writing into the last column leaves the cursor there with the wrap pending until the next
    character, a backspace never goes back to the row above, and the bottom row's line feed
    scrolls."""

    def __init__(self, rows, cols):
        self.rows, self.cols = rows, cols
        self.cells = [[" "] * cols for _ in range(rows)]
        self.row = self.col = 0
        self.wrap_pending = False
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.sequence = None  # the bytes after an ESC, until the sequence is whole

    def feed(self, data):
        for ch in self.decoder.decode(data):
            self._char(ch)

    def lines(self):
        """The rows as text, trailing blanks and trailing empty rows dropped."""
        rows = ["".join(r).rstrip() for r in self.cells]
        while rows and not rows[-1]:
            rows.pop()
        return rows

    def _line_feed(self):
        if self.row == self.rows - 1:
            self.cells.pop(0)
            self.cells.append([" "] * self.cols)
        else:
            self.row += 1

    def _char(self, ch):
        if self.sequence is not None:
            self.sequence += ch
            if self.sequence == "[" or (self.sequence[0] == "[" and not "\x40" <= ch <= "\x7e"):
                return
            seq, self.sequence = self.sequence, None
            if seq[0] != "[":
                raise Failure(f"unexpected escape sequence ESC {seq!r}")
            self._control_sequence(seq[1:-1], seq[-1])
        elif ch == "\x1b":
            self.sequence = ""
        elif ch == "\r":
            self.col, self.wrap_pending = 0, False
        elif ch == "\n":
            self._line_feed()
            self.wrap_pending = False
        elif ch == "\b":
            self.col, self.wrap_pending = max(0, self.col - 1), False
        elif ch >= " ":
            if self.wrap_pending:
                self.col, self.wrap_pending = 0, False
                self._line_feed()
            self.cells[self.row][self.col] = ch
            if self.col == self.cols - 1:
                self.wrap_pending = True
            else:
                self.col += 1

    def _control_sequence(self, params, final):
        n = [int(p) if p else 0 for p in params.split(";")]
        count = max(1, n[0])
        self.wrap_pending = False
        if final == "A":
            self.row = max(0, self.row - count)
        elif final == "B":
            self.row = min(self.rows - 1, self.row + count)
        elif final == "C":
            self.col = min(self.cols - 1, self.col + count)
        elif final == "D":
            self.col = max(0, self.col - count)
        elif final == "H":
            self.row = min(self.rows, max(1, n[0])) - 1
            self.col = min(self.cols, max(1, n[1] if len(n) > 1 else 1)) - 1
        elif final == "J" and n[0] in (0, 2):
            first = self.row + 1 if n[0] == 0 else 0
            if n[0] == 0:
                self.cells[self.row][self.col:] = [" "] * (self.cols - self.col)
            for r in range(first, self.rows):
                self.cells[r] = [" "] * self.cols
        elif final == "K" and n[0] == 0:
            self.cells[self.row][self.col:] = [" "] * (self.cols - self.col)
        else:
            raise Failure(f"unexpected control sequence ESC [{params}{final}")


def rows_of(lines, cols, rows=None):
    """The screen rows that lines written one below the other fill, each wrapped at cols (as
    Terminal.lines gives them, without trailing blanks); the last rows of them when they
    scroll."""
    filled = []
    for line in lines:
        filled += [line[i:i + cols].rstrip() for i in range(0, max(len(line), 1), cols)]
    return filled[-rows:] if rows else filled


class Session:
    """One program on a fresh pseudo-terminal, run as the foreground job of a tiny job-control
    shell that leads the terminal's session (so that a suspend really stops the program).

    start: how the program is started. "foreground" (the shell's foreground job), "own_session"
    (setsid: the terminal is not its controlling terminal, as under su -c or a service),
    "background" (a job of the shell's with SIGTTOU ignored, as a script's `&` starts one).
    nonblocking: the terminal's file description comes with O_NONBLOCK set. user: the uid and
    gid it runs as. wrapper: the command line it is run under (the program's path last).
    traced: it stops itself just before it becomes the program, for a tracer (Ptrace below)."""

    def __init__(self, program, typeahead=b"", stdout_pipe=False, size=(24, 80), files=None,
                 start="foreground", nonblocking=False, user=None, wrapper=(), traced=False):
        self.how = dict(start=start, nonblocking=nonblocking, user=user, wrapper=list(wrapper),
                        traced=traced)
        self.pid = self.shell = self.out = self.report = None
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", *size, 0, 0))
        self.term = Terminal(*size)
        self.before = termios.tcgetattr(self.slave)
        self.shown = b""   # the bytes the terminal shows
        self.screen = b""  # the same, without the CR that the terminal puts before each LF
        self.mark = 0
        if typeahead:  # typed while "the shell was busy": the terminal echoes it in line mode
            os.write(self.master, typeahead)
            self.expect(typeahead.split(b"\r")[-2] + b"\r\n")
            self.mark = len(self.screen)
        self.work = tempfile.TemporaryDirectory(prefix="terminal-")
        for name, data in (files or {}).items():
            with open(os.path.join(self.work.name, name), "wb") as f:
                f.write(data)
        out_r = out_w = None
        if stdout_pipe:
            out_r, out_w = os.pipe()
        report_r, report_w = os.pipe()
        exe = os.path.abspath(os.path.join(BIN, program))
        self.shell = os.fork()
        if self.shell == 0:
            self._shell(exe, out_w, report_w)
        os.close(report_w)
        if out_w is not None:
            os.close(out_w)
        self.out = out_r
        self.report = os.fdopen(report_r, "rb", buffering=0)
        self.pid = int(self._report_line())

    def _shell(self, exe, out_w, report_w):
        try:
            os.close(self.master)
            os.setsid()
            fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
            pid = os.fork()
            if pid == 0:
                how = self.how
                if how["start"] == "own_session":
                    os.setsid()
                else:
                    os.setpgid(0, 0)
                signal.signal(signal.SIGTTOU, signal.SIG_IGN)
                if how["start"] == "foreground":
                    os.tcsetpgrp(self.slave, os.getpid())
                for sig in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP,
                            signal.SIGTSTP, signal.SIGCONT, signal.SIGTTOU, signal.SIGPIPE):
                    if not (sig == signal.SIGTTOU and how["start"] == "background"):
                        signal.signal(sig, signal.SIG_DFL)
                resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
                os.chdir(self.work.name)
                os.dup2(self.slave, 0)
                os.dup2(out_w if out_w is not None else self.slave, 1)
                os.dup2(self.slave, 2)
                if how["nonblocking"]:
                    fcntl.fcntl(0, fcntl.F_SETFL, fcntl.fcntl(0, fcntl.F_GETFL) | os.O_NONBLOCK)
                if how["user"]:
                    os.setgroups([])
                    os.setgid(how["user"][1])
                    os.setuid(how["user"][0])
                if how["traced"]:
                    os.kill(os.getpid(), signal.SIGSTOP)
                os.execv((how["wrapper"] or [exe])[0], how["wrapper"] + [exe])
            os.write(report_w, f"{pid}\n".encode())
            _, status = os.waitpid(pid, 0)
            os.write(report_w, f"{status}\n".encode())
        finally:
            os._exit(0)

    def _report_line(self):
        line = b""
        for _ in deadline_loop("the job-control shell"):
            if select.select([self.report], [], [], 0.1)[0]:
                c = self.report.read(1)
                if not c:
                    raise Failure("the job-control shell ended early")
                if c == b"\n":
                    return line.decode()
                line += c

    def close(self):
        for pid in (self.pid, self.shell):
            if pid:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        if self.shell:
            try:
                os.waitpid(self.shell, 0)
            except ChildProcessError:
                pass
        for fd in (self.master, self.slave, self.out):
            if fd is not None:
                os.close(fd)
        if self.report:
            self.report.close()
        self.work.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the terminal's side ----
    def _pump(self, wait):
        if select.select([self.master], [], [], wait)[0]:
            try:
                data = os.read(self.master, 4096)
            except OSError:
                return
            self.shown += data
            self.screen = self.shown.replace(b"\r\r\n", b"\r\n")
            self.term.feed(data)

    def expect(self, text):
        """Waits for text (str: shown as UTF-8) on the screen after the mark; returns what came
        between the mark and it, and moves the mark past it."""
        want = text.encode() if isinstance(text, str) else text
        for _ in deadline_loop(lambda: f"{want!r} on the screen; it shows {self.screen[self.mark:]!r}"):
            at = self.screen.find(want, self.mark)
            if at >= 0:
                between = self.screen[self.mark:at]
                self.mark = at + len(want)
                return between
            self._pump(0.05)

    def expect_screen(self, rows, cursor):
        """Waits until the screen's rows (trailing empty ones dropped) and the cursor (row,
        column) are these."""
        rows = list(rows)
        while rows and not rows[-1]:
            rows.pop()

        def shows():
            return f"rows {rows!r}, cursor {cursor}; it shows {self.term.lines()!r}, " \
                   f"cursor {(self.term.row, self.term.col)}"
        for _ in deadline_loop(shows):
            self._pump(0.05)
            if self.term.lines() == rows and (self.term.row, self.term.col) == cursor:
                return

    def type(self, keys):
        os.write(self.master, keys.encode() if isinstance(keys, str) else keys)

    def settings(self):
        return termios.tcgetattr(self.slave)

    def wait_editor_mode(self, raw=True):
        for _ in deadline_loop("the editor's raw mode" if raw else "the terminal's line mode"):
            if bool(self.settings()[3] & termios.ICANON) != raw:
                return

    @staticmethod
    def state_of(pid):
        """The process's state letter (R, S, T...), or None once it has gone."""
        try:
            return testsupport.state(pid)
        except OSError:
            return None

    def wait_stopped(self, timeout=TIMEOUT):
        for _ in deadline_loop("the program to stop", timeout):
            if self.state_of(self.pid) == "T":
                return

    def wait_asleep(self):
        """Waits until the program waits for a key (or is stopped in the background); fails if
        it ends first."""
        for _ in deadline_loop("the program to wait for its input"):
            if select.select([self.report], [], [], 0)[0]:
                raise Failure("the program ended without waiting for its input: status "
                              f"{self._report_line()}")
            if self.state_of(self.pid) in ("S", "T"):
                return

    def writing(self):
        """Whether the program waits in a write to standard output."""
        try:
            return testsupport.asleep_in(self.pid, "write", 1)
        except OSError:
            return False

    def stall(self, first, then):
        """Types `first`, then `then` over and over, as fast as the program takes them, without
        reading what it shows, until it waits in a write to the terminal that takes no more."""
        keys, sent = first, 0
        flags = fcntl.fcntl(self.master, fcntl.F_GETFL)
        fcntl.fcntl(self.master, fcntl.F_SETFL, flags | os.O_NONBLOCK)
        try:
            for _ in deadline_loop("the program to wait in a write to the terminal"):
                if self.writing():
                    return
                while len(keys) - sent < 4096:
                    keys += then
                try:
                    sent += os.write(self.master, keys[sent:sent + 4096])
                except BlockingIOError:
                    pass
        finally:
            fcntl.fcntl(self.master, fcntl.F_SETFL, flags)

    def wait_report(self, what):
        """Waits PROMPTLY seconds at most for the program's end; fails with what otherwise."""
        if not select.select([self.report], [], [], PROMPTLY)[0]:
            raise Failure(what)

    def wait_input_taken(self):
        """Waits until the program has read everything typed so far."""
        for _ in deadline_loop("the program to read what was typed"):
            if int.from_bytes(fcntl.ioctl(self.slave, termios.FIONREAD, b"\0\0\0\0"), "little") == 0:
                return

    def status(self):
        """The program's wait status, once it ended; the screen keeps all it showed."""
        status = int(self._report_line())
        while select.select([self.master], [], [], 0.01)[0]:  # what it wrote before it ended
            before = len(self.shown)
            self._pump(0)
            if len(self.shown) == before:
                break
        return status

    def end(self, exit_code=None, signal_number=None):
        """Checks how the program ended and that the terminal's settings are as they were."""
        st = self.status()
        if signal_number is not None:
            if not os.WIFSIGNALED(st) or os.WTERMSIG(st) != signal_number:
                raise Failure(f"expected the end by signal {signal_number}, got status {st:#x}")
        elif not os.WIFEXITED(st) or os.WEXITSTATUS(st) != exit_code:
            raise Failure(f"expected exit code {exit_code}, got status {st:#x}")
        after = self.settings()
        if after != self.before:
            raise Failure(f"terminal settings not restored:\n  before {self.before}\n  after  {after}")

    def left_typed(self):
        """What the program left unread, as the shell will get it."""
        if not select.select([self.slave], [], [], 1)[0]:
            return b""
        return os.read(self.slave, 4096)


def same(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: expected {expected!r}, got {actual!r}")


# ---- the cases ----

def editor_keys():
    """Ctrl-Z and Ctrl-D are ignored; escape sequences are consumed whole; the editing keys edit."""
    with Session("quadroots1") as s:
        s.expect("\x1b[2J\x1b[H   Másodfokú egyenlet megoldása\r\n")
        s.expect("A: ")
        s.wait_editor_mode()
        # Ctrl-Right, Shift-Left, F5, F1 (SS3), Delete, Ctrl-Up, Alt-é: none of them the editor's
        # keys.
        s.type(b"1\x1a\x04\x1b[1;5C\x1b[1;2D\x1b[15~\x1bOP\x1b[3~\x1b[1;5A\x1b\xc3\xa9\r")
        same(s.expect("B: "), b"1\r\n", "echo of A")
        s.type(b"-4\x1b[D3\r")  # Left, then overwrite
        same(s.expect("C: "), b"-4\b3\r\n", "echo of B")
        s.type(b"2\r")
        same(s.expect("X2=  1.0000\r\n"),
             "2\r\nAz egyenlet megoldásai\r\nX1=  2.0000\r\n".encode(), "the roots")
        s.type(b"\r")
        s.end(exit_code=0)


def interrupts():
    """Interrupt and quit keys and ending signals end the editor as they end any program, the
    terminal given back first; a run-time error stop gives it back too."""
    for what, act, sig in (("Ctrl-C", b"\x03", signal.SIGINT), ("Ctrl-\\", b"\x1c", signal.SIGQUIT),
                           ("SIGTERM", signal.SIGTERM, signal.SIGTERM),
                           ("SIGHUP", signal.SIGHUP, signal.SIGHUP)):
        with Session("quadroots1") as s:
            s.expect("A: ")
            s.wait_editor_mode()
            s.type("1")
            s.expect("1")
            if isinstance(act, bytes):
                s.type(act)
            else:
                os.kill(s.pid, act)
            try:
                s.end(signal_number=sig)
            except Failure as e:
                raise Failure(f"{what}: {e}")
    with Session("szoveg") as s:  # the same as in a program without the editor
        s.expect("Szöveg: ")
        s.type("alma\x03")
        s.end(signal_number=signal.SIGINT)
    with Session("quadroots1") as s:
        s.expect("A: ")
        s.type("x\r")
        s.expect("x\r\n" + testsupport.report_opening(106))
        s.end(exit_code=106)


QUADROOTS = ["   Másodfokú egyenlet megoldása", "Ax^2+Bx+C=0 egyenlet együtthatóinak megadása"]
NUMERIKUS = ["Kérek egy max. 80 karakter hosszúságú karaktersorozatot!"]


def suspend():
    """Stopped from outside, the editor gives the terminal back; continued, it takes raw mode
    again (even after a stop it could not see), draws the line being typed again and goes on
    with it, echoing each key once."""
    with Session("quadroots1") as s:
        s.expect("A: ")
        s.wait_editor_mode()
        s.type("1")
        s.expect("1")
        os.kill(s.pid, signal.SIGTSTP)
        s.wait_stopped()
        same(s.settings(), s.before, "settings while stopped")
        os.kill(s.pid, signal.SIGCONT)
        s.wait_editor_mode()
        s.expect_screen(rows_of(QUADROOTS + ["A: 1"], 80), (2, 4))
        s.type("2\r")
        s.expect_screen(rows_of(QUADROOTS + ["A: 12", "B: "], 80), (3, 3))
        s.type("-24\r12\r")
        s.expect("X=  1.0000\r\n")  # A was 12: the line survived the suspend
        s.type("\r")
        s.end(exit_code=0)
    # Stopped with no chance to act, while the shell puts its own settings back.
    with Session("quadroots1") as s:
        s.expect("A: ")
        s.wait_editor_mode()
        os.kill(s.pid, signal.SIGSTOP)
        s.wait_stopped()
        termios.tcsetattr(s.slave, termios.TCSANOW, s.before)
        os.kill(s.pid, signal.SIGCONT)
        s.wait_editor_mode()
        s.type("2\r")
        s.expect_screen(rows_of(QUADROOTS + ["A: 2", "B: "], 80), (3, 3))
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)


def suspend_redraw():
    """Stopped in the middle of a wrapped line, the editor leaves the cursor below the line for
    the shell's lines; continued, it draws the prompt and the typed text again below them, the
    cursor where it was, and Enter delivers the line as typed."""
    typed = "Qbő1x2abcdefghijklmnopqrstuvwxyzABCDEFGHIJ"
    shell = ["[1]+  Stopped                 numerikus", "$ fg", "numerikus"]
    with Session("numerikus", size=(12, 40)) as s:
        s.expect("sor: ")
        s.wait_editor_mode()
        s.type(typed + "\x1b[H" + "\x1b[C" * 4)  # Home, then Right to the "x"
        s.expect_screen(rows_of(NUMERIKUS + ["sor: " + typed], 40), (2, 9))
        os.kill(s.pid, signal.SIGTSTP)
        s.wait_stopped()
        s.expect_screen(rows_of(NUMERIKUS + ["sor: " + typed], 40), (3, 7))
        os.write(s.slave, "\n".join([""] + shell + [""]).encode())  # what a shell writes
        s.expect_screen(rows_of(NUMERIKUS + ["sor: " + typed] + shell, 40), (7, 0))
        os.kill(s.pid, signal.SIGCONT)
        s.wait_editor_mode()
        before = NUMERIKUS + ["sor: " + typed] + shell
        s.expect_screen(rows_of(before + ["sor: " + typed], 40), (7, 9))
        s.type("7\r")
        digits = ["4. elem:      1", "5. elem:      7", "6. elem:      2"]
        s.expect_screen(rows_of(before + ["sor: " + typed[:4] + "7" + typed[5:]] + digits + [""], 40,
                                rows=12),
                        (11, 0))
        s.type("\r")
        s.end(exit_code=0)


def line_end():
    """Enter or an interrupt with the cursor above the end of a wrapped line: the cursor first
    goes to the line's end, so that the rows keep the whole typed line and what follows comes
    below it, even when the line's start has scrolled out of the window."""
    number = "1.000000000000000000000000000000000000000000001"
    with Session("quadroots1", size=(12, 40)) as s:
        s.expect("A: ")
        s.wait_editor_mode()
        s.type(number + "\x1b[H")
        s.expect_screen(rows_of(QUADROOTS + ["A: " + number], 40), (3, 3))
        s.type("\r2\r")
        s.expect_screen(rows_of(QUADROOTS + ["A: " + number, "B: 2", "C: "], 40), (6, 3))
        s.type("1\r")
        s.expect("X= -1.0000\r\n")  # A is 1 (the typed number rounds to it), B is 2
        s.type("\r")
        s.end(exit_code=0)
    number = "1." + "2345678901" * 14 + "23456789"
    with Session("quadroots1", size=(6, 20)) as s:
        s.expect("A: ")
        s.wait_editor_mode()
        s.type(number + "\x1b[H\r")
        s.expect_screen(rows_of(QUADROOTS + ["A: " + number, "B: "], 20, rows=6), (5, 3))
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)
    typed = "abcdéfghi0" * 10
    with Session("numerikus") as s:
        s.expect("sor: ")
        s.wait_editor_mode()
        s.type(typed + "\x1b[H")
        s.expect_screen(rows_of(NUMERIKUS + ["sor: " + typed], 80), (1, 5))
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)
        s.expect_screen(rows_of(NUMERIKUS + ["sor: " + typed], 80), (2, 25))


def typeahead():
    """Lines typed before the program reaches its prompt are read; lines typed past its last
    read are left for the shell."""
    with Session("quadroots1", typeahead=b"1\r-3\r2\r\rnext\r") as s:
        s.expect("X1=  2.0000\r\nX2=  1.0000\r\n")
        s.end(exit_code=0)
        same(s.left_typed(), b"next\n", "type-ahead left after the editor")
    with Session("szoveg", typeahead=b"alma\r\rnext\r") as s:
        s.expect("A beolvasott szöveg hossza: 4 karakter")
        s.end(exit_code=0)
        same(s.left_typed(), b"next\n", "type-ahead left after an ordinary program")


def broken_utf8():
    """An invalid or cut-short sequence gives one "?", and the byte that broke it is its own
    character, a line end included."""
    with Session("numerikus") as s:
        s.expect("sor: ")
        s.wait_editor_mode()
        # C3 cut by a digit; E2 82 cut by a digit; FF never valid; C3 cut by Enter.
        s.type(b"\xc31\xe2\x822\xc5\x91\xff3\xc3\r")
        same(s.expect("2. elem:      1\r\n"), "?1?2ő?3?\r\n".encode(), "echo")
        s.expect("4. elem:      2\r\n7. elem:      3\r\n")
        s.type(b"\r")
        s.end(exit_code=0)
    with Session("szoveg") as s:
        s.expect("Szöveg: ")
        s.type(b"Bela\xc3\r")
        s.expect("A beolvasott szöveg hossza: 5 karakter")
        s.type(b"\r")
        s.end(exit_code=0)


def redirected_output():
    """With output redirected and input the terminal, the editor stays out: the terminal's line
    mode echoes, and the output is byte for byte that of a piped run."""
    typed = [b"1", b"-3", b"2", b""]
    with Session("quadroots1", stdout_pipe=True) as s:
        s.type(typed[0] + b"\r")
        same(s.expect(b"\r\n"), typed[0], "the terminal's echo")
        s.wait_input_taken()
        same(s.settings(), s.before, "settings while the program reads")
        s.type(b"".join(t + b"\r" for t in typed[1:]))
        s.end(exit_code=0)
        out = b""
        while chunk := os.read(s.out, 4096):
            out += chunk
    piped = subprocess.run([os.path.join(BIN, "quadroots1")], capture_output=True,
                           timeout=testsupport.DEADLINE,
                           input=b"".join(t + b"\r\n" for t in typed)).stdout
    same(out, piped, "redirected output")


def typed_file_name():
    """A file name typed in accented letters names the file in UTF-8."""
    with Session("pupilwrite") as s:
        s.expect("A fájl neve: ")
        s.type("Győző.txt\r0\r")
        s.end(exit_code=0)
        names = os.listdir(os.fsencode(s.work.name))
        same(names, ["Győző.txt".encode()], "files written")


def control_bytes():
    """Control bytes a program writes as data are shown the way the terminal's echo shows typed
    ones ("^[" for ESC), never obeyed: keys typed into the terminal's line mode and written back
    (the program's own bytes told from the echo by turning the echo off), and names from a data
    file listed while the line editor has the terminal."""
    # Left, Left, then Ctrl-A, Backspace and DEL taken literally (Ctrl-V first), then Delete.
    typed = "árvíztűrő\x1b[D\x1b[DX\x16\x01\x16\b\x16\x7f\x1b[3~"
    shown = "árvíztűrő^[[D^[[DX^A^H^?^[[3~"
    held = len(typed.replace("\x16", "").encode("cp852"))  # the bytes the program reads
    centred = " " * ((80 - held) // 2) + shown
    with Session("kozepre") as s:
        s.expect("Szöveg: ")
        s.type(typed.encode() + b"\r")
        # The program writes nothing while it waits for its line: up to the line end of Enter
        # all is the terminal's echo, and the rest is the program's.
        s.expect("\r\n")
        same(s.expect("\r\n") + s.expect("\r\n"), centred.encode(), "the text written back")
        s.expect_screen(["Kérek egy max. 40 karakter hosszúságú szöveget!", "Szöveg: " + shown, "",
                         centred], (4, 0))
        s.type("\r")
        s.end(exit_code=0)
    with Session("kozepre") as s:
        s.expect("Szöveg: ")
        quiet = s.settings()
        quiet[3] &= ~termios.ECHO
        termios.tcsetattr(s.slave, termios.TCSANOW, quiet)
        s.type("alma\x1b[D\x1b[HX\r")  # Left, Home
        s.expect("\r\n")
        same(s.expect("\r\n"), (" " * 34 + "alma^[[D^[[HX").encode(), "the text written back")
        if b"\x1b" in s.shown:
            raise Failure(f"the program wrote an ESC byte: {s.shown!r}")
        termios.tcsetattr(s.slave, termios.TCSANOW, s.before)
        s.type("\r")
        s.end(exit_code=0)

    def pair(boy, age, girl):
        return b"".join(bytes([len(t)]) + t.ljust(20, b"\0") for t in (boy, girl)) + \
            age.to_bytes(2, "little") + bytes(8)
    # A clear screen and a window title among the names: with the editor in raw mode the terminal
    # echoes nothing, so every byte it shows is the program's.
    data = pair(b"Kovacs\b\b\x1b[2J", 17, b"\x1b]0;Eva\x07")
    row = "   Kovacs^H^H^[[2J    17       ^[]0;Eva^G"
    with Session("coupleread2", files={"par.dat": data}) as s:
        s.expect("Korhatár: ")
        s.wait_editor_mode()
        s.type("17\r")
        s.expect("száma: 1\r\n")
        s.expect("száma: 1\r\n")
        same(s.term.lines().count(row), 2, f"rows showing {row!r}")
        if b"\x1b" in s.shown:
            raise Failure(f"the program wrote an ESC byte: {s.shown!r}")
        s.type("\r")
        s.end(exit_code=0)


def stalled_terminal():
    """A terminal that stops taking output (its reader stopped, a frozen window) holds no
    signal off: a program whose line editor waits in a write of its echo ends by SIGTERM at
    once, and gives the terminal back."""
    keys = b"7" * 200 + b"\x1b[H\x1b[F" * 1000  # Home and End over a long line: much echo
    for program, prompt in (("quadroots1", "A: "), ("numerikus", "sor: "),
                            ("coupleread2", "Korhatár: ")):
        with Session(program, files={"par.dat": b""}) as s:
            s.expect(prompt)
            s.wait_editor_mode()
            s.type(keys)
            # Nothing is read from the terminal from here on: the program's writes fill it up
            # until it waits in a write to its standard output.
            testsupport.wait_asleep_in(s.pid, "write", 1,
                                       f"{program} to wait in a write to the terminal")
            os.kill(s.pid, signal.SIGTERM)
            # Held off, the signal would stay held, since nothing reads the terminal: a bound as
            # generous as any wait's still tells that from a slow end.
            end = time.monotonic() + testsupport.DEADLINE
            while time.monotonic() < end:
                if select.select([s.report], [], [], 0.05)[0]:
                    break
            else:
                raise Failure(f"{program}: SIGTERM held off by a write to a stalled terminal")
            try:
                s.end(signal_number=signal.SIGTERM)
            except Failure as e:
                raise Failure(f"{program}: {e}")


def given_back_however_started():
    """Started where the terminal is not its controlling terminal (a session of its own, as
    su -c or a service starts it), a line-editing program gives the terminal's settings back
    after its normal end, an error stop and an ending signal. Started as a background job that
    could set them (SIGTTOU ignored, as a script's `&` starts one), it leaves them to the
    foreground and reads in the terminal's line mode."""
    # Each way it ends: what is typed, what it shows then, and what ends it (keys or a signal).
    endings = (("1\r-3\r2\r", "X2=  1.0000\r\n", "\r", dict(exit_code=0)),
               ("x\r", "x\r\nRuntime error 106 at $", "", dict(exit_code=106)),
               ("1", "1", signal.SIGTERM, dict(signal_number=signal.SIGTERM)))
    for typed, shown, last, how in endings:
        with Session("quadroots1", start="own_session") as s:
            s.expect("A: ")
            s.wait_editor_mode()
            s.type(typed)
            s.expect(shown)
            if isinstance(last, str):
                s.type(last)
            else:
                os.kill(s.pid, last)
            s.end(**how)
    with Session("quadroots1", start="background") as s:
        s.expect("A: ")
        s.wait_asleep()
        same(s.settings(), s.before, "settings while a background job waits")
        os.kill(s.pid, signal.SIGTERM)
        os.kill(s.pid, signal.SIGCONT)  # stopped by its read in the background, maybe
        s.end(signal_number=signal.SIGTERM)


def may_hide_proc():
    """Whether a mount namespace with /proc hidden can be had here (it takes privileges)."""
    if not shutil.which("unshare"):
        return False
    try:
        return subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c",
                               "mount -t tmpfs none /proc && test ! -e /proc/self"],
                              capture_output=True, timeout=TIMEOUT).returncode == 0
    except OSError:
        return False


def no_handle_of_its_own():
    """Where a line-editing program cannot open a handle of its own on the terminal (no /proc;
    a terminal another user owns, as under su), its handlers write nothing rather than wait on
    the terminal: on a terminal that takes no output SIGTERM still ends it at once and SIGTSTP
    stops it, the settings given back."""
    ways = []
    if SANITIZED:
        print("  /proc hidden: skipped, the sanitizers' own runtime cannot run without /proc")
    elif may_hide_proc():
        ways.append(("/proc hidden", dict(wrapper=[
            shutil.which("unshare"), "-m", "--propagation", "private", "/bin/sh", "-c",
            'mount -t tmpfs none /proc && exec "$0"'])))
    if os.geteuid() == 0:
        ways.append(("another user's terminal", dict(user=(65534, 65534))))
    if not ways:
        print("  skipped: hiding /proc or running as another user needs privileges this run "
              "lacks")
        return
    for what, how in ways:
        for sig in (signal.SIGTERM, signal.SIGTSTP):
            with Session("quadroots1", **how) as s:
                s.expect("A: ")
                s.wait_editor_mode()
                # A full line, then Home and characters typed over all but its end: whichever
                # echo the terminal stops taking, the cursor stands before the line's end, so
                # a handler has the rest of the line to write.
                s.stall(b"7" * 254, b"\x1b[H" + b"x" * 250)
                os.kill(s.pid, sig)
                try:
                    if sig == signal.SIGTERM:
                        s.wait_report(f"SIGTERM held off by a write to a stalled terminal")
                        s.end(signal_number=sig)
                    else:
                        s.wait_stopped(timeout=PROMPTLY)
                        same(s.settings(), s.before, "settings while stopped")
                except Failure as e:
                    raise Failure(f"{what}, {signal.Signals(sig).name}: {e}")


def nonblocking_terminal():
    """A program in the terminal's line mode whose terminal comes non-blocking (a program before
    it left its file description so) waits for its line as on any terminal."""
    with Session("romai", nonblocking=True) as s:
        s.expect("Szám: ")
        s.wait_asleep()
        s.type("1994\r")
        s.expect("A szám római alakban: MCMXCIV")
        s.type("\r")
        s.end(exit_code=0)


# ---- Signals at exact moments, by tracing the program ----
TCSETS = 0x5402


class Ptrace:
    """A session's program under ptrace: taken over where it stopped itself before it became
    the program (Session(traced=True)), run to its entry; or taken over as it runs and
    stopped where it is (running=True)."""

    def __init__(self, pid, running=False):
        self.pid = pid
        self.libc = testsupport.ptrace_call()
        if not running:
            for _ in deadline_loop("the program to stop before it starts"):
                if Session.state_of(pid) == "T":
                    break
        options = PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL
        if self.libc.ptrace(PTRACE_SEIZE, pid, None, ctypes.c_void_p(options)) != 0:
            raise Failure(f"cannot trace the program: errno {ctypes.get_errno()}")
        if running:
            self.libc.ptrace(PTRACE_INTERRUPT, pid, None, None)
            self._wait()
            return
        os.kill(pid, signal.SIGCONT)
        while True:
            status = self._wait()
            if status >> 8 == signal.SIGTRAP | PTRACE_EVENT_EXEC << 8:
                break
            self.libc.ptrace(PTRACE_CONT, pid, None, None)

    def _wait(self):
        _, status = os.waitpid(self.pid, 0x40000000)  # __WALL: not the tracer's own child
        if not os.WIFSTOPPED(status):
            raise Failure(f"the traced program ended: status {status:#x}")
        return status

    def resume(self, request):
        """Resumes by the request (a signal stopped on its way is let through); returns the
        registers at the next stop."""
        status = 0
        while True:
            sig = os.WSTOPSIG(status) if status else 0
            if sig in (signal.SIGTRAP, signal.SIGTRAP | 0x80) or status >> 16:
                sig = 0
            self.libc.ptrace(request, self.pid, None, ctypes.c_void_p(sig))
            status = self._wait()
            if os.WSTOPSIG(status) in (signal.SIGTRAP, signal.SIGTRAP | 0x80):
                return self.registers()

    def registers(self):
        regs = Registers()
        self.libc.ptrace(PTRACE_GETREGS, self.pid, None, ctypes.byref(regs))
        return regs

    def about_to_call(self, regs, *numbers):
        """Whether the next instruction makes one of these system calls."""
        ctypes.set_errno(0)
        word = self.libc.ptrace(PTRACE_PEEKTEXT, self.pid, ctypes.c_void_p(regs.rip), None)
        return regs.rax in numbers and not ctypes.get_errno() and \
            word & 0xFFFF == SYSCALL_INSTRUCTION

    def to_syscall(self, found):
        """Runs from stop to stop of system calls until found(registers) holds."""
        while True:
            regs = self.resume(PTRACE_SYSCALL)
            if found(regs):
                return regs

    def steps_until(self, found, limit=10**5):
        """Single steps until found(registers) holds; returns how many."""
        n = 0
        while not found(self.registers()):
            self.resume(PTRACE_SINGLESTEP)
            n += 1
            if n > limit:
                raise Failure("the traced program never got there")
        return n

    def detach(self):
        self.libc.ptrace(PTRACE_DETACH, self.pid, None, None)


def setting_raw_mode(regs):
    """Back from the terminal mode's first change (the editor's raw mode)."""
    return regs.orig_rax == SYS_IOCTL and regs.rdi == 0 and regs.rsi == TCSETS and \
        regs.rax != ENTERING


def moments(n):
    """The moments of a window of n instructions a sweep sends its signal at: every STRIDE-th
    of them, and its end."""
    return sorted(set(range(0, n, STRIDE)) | {n})


def blocks(pid, sig):
    """Whether the process holds the signal off."""
    with open(f"/proc/{pid}/status") as f:
        mask = next(int(line.split()[1], 16) for line in f if line.startswith("SigBlk:"))
    return bool(mask >> (sig - 1) & 1)


def signal_as_raw_mode_is_set():
    """SIGTERM right after the editor's raw mode is set, and on until the program first writes
    to the terminal: the program ends by it, the settings given back. The editor holds the
    signal off until it stands ready; one sent meanwhile waits for the instruction that lets it
    through, so the moments that matter are those where it can be taken. Each a run of its own,
    the signal comes at each of the first 64 instructions after the mode was set, at 24 of the
    system calls made on the way (catching its signals, opening a handle), and at each
    instruction from the one that lets the signals through until the write (every STRIDE-th)."""
    def started(s):
        t = Ptrace(s.pid)
        t.to_syscall(setting_raw_mode)
        return t

    def writing(r):
        return r.orig_rax == SYS_WRITE and r.rax == ENTERING
    # A moment: so many system call stops after the mode was set, then so many instructions.
    with Session("quadroots1", traced=True) as s:
        t = started(s)
        calls, let_through = 0, 0
        while not writing(t.resume(PTRACE_SYSCALL)):
            calls += 1
            if not blocks(s.pid, signal.SIGTERM) and let_through == 0:
                let_through = calls
        t.detach()
        s.expect("A: ")
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)
    with Session("quadroots1", traced=True) as s:
        t = started(s)
        for _ in range(let_through):
            t.resume(PTRACE_SYSCALL)
        open_steps, steps = [], 0
        while not t.about_to_call(t.registers(), SYS_WRITE):
            if not blocks(s.pid, signal.SIGTERM):
                open_steps.append(steps)
            t.resume(PTRACE_SINGLESTEP)
            steps += 1
        t.detach()
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)
    moments = [(0, k) for k in range(0, 64, STRIDE)] + \
              [(1 + (calls - 1) * i // 23, 0) for i in range(24)] + \
              [(let_through, k) for k in open_steps[::STRIDE]]
    for calls, steps in moments:
        with Session("quadroots1", traced=True) as s:
            t = started(s)
            for _ in range(calls):
                t.resume(PTRACE_SYSCALL)
            for _ in range(steps):
                t.resume(PTRACE_SINGLESTEP)
            os.kill(s.pid, signal.SIGTERM)
            t.detach()
            try:
                s.end(signal_number=signal.SIGTERM)
            except Failure as e:
                raise Failure(f"SIGTERM {steps} instructions after the system call stop {calls} "
                              f"after raw mode was set: {e}")


def editor_that_cannot_start():
    """When the terminal refuses the editor's raw mode, the editor never starts: the program
    reads in the terminal's line mode and catches no signal for an editor (a stop stops it, an
    ending signal ends it as any program without files), the settings as they were."""
    with Session("quadroots1", traced=True) as s:
        t = Ptrace(s.pid)
        regs = t.to_syscall(lambda r: r.orig_rax == SYS_IOCTL and r.rdi == 0 and
                            r.rsi == TCSETS and r.rax == ENTERING)
        regs.orig_rax = 2**64 - 1  # no such call: the change of mode fails with ENOSYS
        t.libc.ptrace(PTRACE_SETREGS, s.pid, None, ctypes.byref(regs))
        t.detach()
        s.expect("A: ")
        s.wait_asleep()
        same(s.settings(), s.before, "settings while it reads")
        with open(f"/proc/{s.pid}/status") as f:
            caught = next(int(line.split()[1], 16) for line in f if line.startswith("SigCgt:"))
        held = [sig.name for sig in (signal.SIGTSTP, signal.SIGCONT, signal.SIGTERM, signal.SIGINT)
                if caught >> (sig - 1) & 1]
        same(held, [], "signals caught")
        s.type("1\r-3\r2\r")
        s.expect("X2=  1.0000\r\n")
        os.kill(s.pid, signal.SIGTSTP)
        s.wait_stopped()
        os.kill(s.pid, signal.SIGTERM)
        os.kill(s.pid, signal.SIGCONT)
        s.end(signal_number=signal.SIGTERM)


def continue_before_the_wait():
    """A continue at each instruction from the read of a key the editor ignores until its wait
    for the next key: the typed line is drawn again at once, not after the next key."""
    with Session("quadroots1") as s:
        s.expect("A: ")
        s.wait_editor_mode()
        s.type("12")
        s.expect("12")

        def traced_at_key():
            s.wait_asleep()
            t = Ptrace(s.pid, running=True)
            s.type(b"\x04")  # Ctrl-D: read and ignored
            t.to_syscall(lambda r: r.orig_rax == SYS_READ and r.rdi == 0 and r.rax == 1)
            return t
        t = traced_at_key()
        n = t.steps_until(lambda r: t.about_to_call(r, SYS_POLL, SYS_PPOLL))
        t.detach()
        # Each moment in turn, in the same run: after its redraw the editor waits as before.
        for k in moments(n):
            t = traced_at_key()
            for _ in range(k):
                t.resume(PTRACE_SINGLESTEP)
            os.kill(s.pid, signal.SIGCONT)
            t.detach()
            try:
                s.expect(b"\r\x1b[J")
                s.expect_screen(rows_of(QUADROOTS + ["A: 12"], 80), (2, 5))
            except Failure as e:
                raise Failure(f"continued {k} instructions after the key was read: {e}")
        s.type("\x03")
        s.end(signal_number=signal.SIGINT)


CASES = [editor_keys, interrupts, suspend, suspend_redraw, line_end, typeahead, broken_utf8,
         redirected_output, typed_file_name, control_bytes, stalled_terminal,
         given_back_however_started, no_handle_of_its_own, nonblocking_terminal,
         signal_as_raw_mode_is_set, editor_that_cannot_start, continue_before_the_wait]
STRIDE = 1
SANITIZED = False  # the programs are built with the sanitizers


def main():
    global BIN, STRIDE, SANITIZED
    p = testsupport.parser(__doc__)
    p.add_argument("--stride", type=int, default=1)
    p.add_argument("--sanitized", action="store_true")
    p.add_argument("cases", nargs="*")
    args = testsupport.parse(p)
    BIN, STRIDE, SANITIZED = args.bin, args.stride, args.sanitized
    try:
        m, sl = os.openpty()
        os.close(m)
        os.close(sl)
    except OSError as e:
        print(f"skipped: no pseudo-terminal can be had here ({e})")
        return testsupport.SKIPPED
    chosen = [c for c in CASES if not args.cases or c.__name__ in args.cases]
    failed = 0
    for case in chosen:
        try:
            case()
            print(f"ok   {case.__name__}")
        except Failure as e:
            failed += 1
            print(f"FAIL {case.__name__}: {case.__doc__.splitlines()[0]}\n  {e}")
    print(f"{len(chosen) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
