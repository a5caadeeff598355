"""What the test scripts share: the programs' folder on the command line (--bin DIR), the run-time
error report's form, waits that end as soon as a child is where a test needs it (or fail at a
deadline), and the exit code of a test that cannot run here."""
import argparse
import ctypes
import errno
import os
import re
import struct
import sys
import time

CHECKOUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_BIN = os.path.join(CHECKOUT, "build", "bin")

# The exit code of a test that cannot run here (ctest's SKIP_RETURN_CODE).
SKIPPED = 77

# Seconds any wait for a child gives it before the test fails. Each wait ends as soon as the
# child is there; the bound only has to outlast a loaded machine running the sanitizer build,
# where what takes milliseconds can take seconds.
DEADLINE = 30


# ---- The command line ----

def parser(description, required=False):
    """An argument parser that takes the programs' folder as --bin DIR: build/bin of this
    checkout when it is not given (unless required)."""
    p = argparse.ArgumentParser(description=description,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--bin", metavar="DIR", required=required,
                   default=None if required else DEFAULT_BIN,
                   help="the folder of the programs" +
                        ("" if required else " (default: build/bin of this checkout)"))
    return p


def parse(p, rest=False):
    """The arguments by parser p, their bin made absolute; with rest, also those p does not
    know (a unittest script passes them on). A programs' folder that does not exist ends the
    script with one line that names it."""
    if rest:
        args, others = p.parse_known_args()
    else:
        args = p.parse_args()
    if not os.path.isdir(args.bin):
        sys.exit(f"{p.prog}: no folder {args.bin}: build the programs, or name their folder "
                 f"with --bin DIR")
    args.bin = os.path.abspath(args.bin)
    return (args, others) if rest else args


# ---- The run-time error report ----

def report_pattern(number=rb"\d+"):
    """The run-time error report as a regular expression on bytes: "Runtime error N at
    $XXXXXXXX", the calling levels, each on a line of its own, the failing address first, and an
    empty line. Groups: 1 the number, 2 the address, 3 the calling levels."""
    if isinstance(number, int):
        number = b"%d" % number
    return rb"Runtime error (" + number + rb") at \$([0-9A-F]{8})\r\n((?:  \$[0-9A-F]{8}\r\n)+)\r\n"


REPORT = re.compile(report_pattern())


def report_opening(number):
    """How a report of the error number starts, up to its address."""
    return f"Runtime error {number} at $"


# ---- Waits ----

class Failure(AssertionError):
    """A check that failed (unittest counts it a failure, not an error)."""


def deadline_loop(what, timeout=DEADLINE):
    """Yields until the caller breaks out; fails after timeout seconds. what: a text, or a
    function giving it (called only on failure)."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        yield
        time.sleep(0.01)
    raise Failure(f"timed out after {timeout} s waiting for {what() if callable(what) else what}")


def state(pid):
    """The process's state letter (R running, S asleep, T stopped, Z ended...)."""
    with open(f"/proc/{pid}/stat") as f:
        return f.read().rsplit(")", 1)[1].split()[0]


SYSTEM_CALLS = {"read": (0,), "write": (1,), "poll": (7, 271)}  # poll and ppoll


def asleep_in(pid, call, fd):
    """Whether the process sleeps in the system call ("read", "write" or "poll") on descriptor
    fd (for a poll: among those it polls). /proc/<pid>/syscall shows the system call that a
    process which is not running is in: its number, then its arguments in hexadecimal."""
    if state(pid) != "S":
        return False
    with open(f"/proc/{pid}/syscall") as f:
        fields = f.read().split()
    if len(fields) < 3 or not fields[0].isdigit() or int(fields[0]) not in SYSTEM_CALLS[call]:
        return False
    if call != "poll":
        return int(fields[1], 16) == fd
    entries, count = int(fields[1], 16), int(fields[2], 16)
    with open(f"/proc/{pid}/mem", "rb", buffering=0) as mem:
        mem.seek(entries)
        polled = mem.read(8 * count)
    return fd in (struct.unpack_from("i", polled, i)[0] for i in range(0, len(polled) - 7, 8))


def wait_asleep_in(pid, call, fd, what=None):
    """Waits until the process sleeps in the system call on descriptor fd (asleep_in)."""
    what = what or f"process {pid} to sleep in a {call} on descriptor {fd}"
    for _ in deadline_loop(what):
        if state(pid) == "Z":
            raise Failure(f"process {pid} ended while waiting for {what}")
        if asleep_in(pid, call, fd):
            return


# ---- Tracing a program (ptrace) ----
PTRACE_PEEKTEXT, PTRACE_POKETEXT, PTRACE_CONT, PTRACE_SINGLESTEP = 1, 4, 7, 9
PTRACE_GETREGS, PTRACE_SETREGS, PTRACE_DETACH, PTRACE_SYSCALL = 12, 13, 17, 24
PTRACE_SEIZE, PTRACE_INTERRUPT = 0x4206, 0x4207
PTRACE_O_TRACESYSGOOD, PTRACE_O_TRACEEXEC, PTRACE_O_EXITKILL = 1, 0x10, 0x100000
PTRACE_EVENT_EXEC = 4
SYS_READ, SYS_WRITE, SYS_POLL, SYS_IOCTL, SYS_PPOLL = 0, 1, 7, 16, 271
ENTERING = 2**64 - errno.ENOSYS  # rax at a system call's entry
SYSCALL_INSTRUCTION = 0x050F  # `syscall`: the low 16 bits of a word read where it stands


class Registers(ctypes.Structure):
    """The registers as PTRACE_GETREGS gives them on x86-64."""
    _fields_ = [(name, ctypes.c_ulonglong) for name in (
        "r15 r14 r13 r12 rbp rbx r11 r10 r9 r8 rax rcx rdx rsi rdi orig_rax rip cs eflags rsp ss "
        "fs_base gs_base ds es fs gs").split()]


def ptrace_call():
    """The C library's ptrace, errno kept."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
    libc.ptrace.restype = ctypes.c_long
    return libc
