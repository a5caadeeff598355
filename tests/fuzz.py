#!/usr/bin/env python3
"""A seeded fuzz run over every program: generated dialogues (random and malformed numbers,
overlong lines, binary bytes, CR/LF mixes, input cut anywhere) and, for the programs that read
files, random, truncated and empty data files. A run fails on a death by a signal, a sanitizer
report (anything on standard error), a run past its time limit, or an exit code that is neither
0, 1 nor a run-time error number of the runtime.

    fuzz.py --bin build-sanitize/bin [--seed N] [--count N] [--timeout S] [PROGRAM ...]

The seed and the count are fixed by default, so a failure reproduces; each failing run is printed
with its program, its stdin and its files (as Python bytes), ready to replay. On a terminal, the
count of runs so far and the time left are shown on standard error.
"""
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile
import time

import testsupport

# The exit codes a program may end with: a normal end, a program's own stop, and the run-time
# error numbers (file numbers as the system gives them, 150-162 included).
ALLOWED = ({0, 1, 2, 3, 4, 5, 100, 101, 102, 103, 104, 105, 106, 131, 200, 201, 202, 203, 204,
            205, 207, 210, 215, 216} | set(range(150, 163)))

# Files read under a fixed name, and the names the fuzz types when a program asks for one.
DATA_FILES = ["par.dat", "vonat.txt", "numadat.txt", "gyumolcs.txt", "KOD.TXT", "UZENET.TXT",
              "hdd.TXT", "diak.txt", "f.dat"]
TYPED_NAMES = [b"diak.txt", b"f.dat", b"par.dat", b"hdd.TXT", b"uj.dat", b"", b"/", b"nincs/x.txt",
               b"tanul\xa2k.txt", b"x" * 300, b"a\x00b"]

NUMBERS = [b"0", b"1", b"2", b"3", b"5", b"10", b"20", b"-1", b"-7", b"32767", b"32768", b"-32768",
           b"-32769", b"65536", b"2147483647", b"2147483648", b"-2147483649", b"99999999999",
           b"$FF", b"$FFFFFFFF", b"%101", b"&17", b"0x1f", b"1.5", b"-0.0", b".5", b"5.", b"2,5",
           b"1e308", b"-1e308", b"1e-320", b"1e4000", b"nan", b"inf", b"12abc", b"+", b"-", b"E5",
           b"3.14159", b"1E", b"0.1", b"   7   ", b"\t8"]
TEXTS = [b"alma", b"K\xa2rte fa.", b"Ez egy mondat.", b"Mi ez?", b"Hajr\xa0!", b"a e i o u.",
         b"abc def, ghi.", b".", b"..", b"Kiss Anna", b"Nagy Bendeg\xa3z Aladar", b"  ", b"q",
         b"e", b"i", b"n", b"v", b"x", b"+", b"-", b"*", b"/", b"^", b"4", b"9"]


def number_or_text(rnd):
    k = rnd.random()
    if k < 0.45:
        return rnd.choice(NUMBERS)
    if k < 0.55:
        return str(rnd.randint(-40, 40)).encode()
    if k < 0.8:
        return rnd.choice(TEXTS)
    if k < 0.86:
        return rnd.choice(TYPED_NAMES)
    if k < 0.9:
        return bytes(rnd.randrange(256) for _ in range(rnd.randint(1, 40)))
    if k < 0.93:
        return rnd.choice([b"a", b"9", b" "]) * rnd.choice([255, 256, 300, 100_000])
    return b""


def dialogue(rnd):
    lines = [number_or_text(rnd) for _ in range(rnd.randint(0, 40))]
    ends = [b"\r\n", b"\n", b"\r", b"\n\r", b""]
    weights = [6, 3, 1, 1, 1]
    data = b"".join(line + rnd.choices(ends, weights)[0] for line in lines)
    if data and rnd.random() < 0.3:
        data = data[:rnd.randrange(len(data) + 1)]  # the input ends anywhere
    if rnd.random() < 0.1:
        data += b"\x1a" + data[:10]
    return data


def text_lines(rnd):
    return b"".join(number_or_text(rnd) + rnd.choice([b" ", b"\r\n", b"\n", b"\t"])
                    + rnd.choice([b"", number_or_text(rnd) + b"\r\n"])
                    for _ in range(rnd.randint(0, 30)))


def records(rnd, size):
    n = rnd.randint(0, 8)
    data = b""
    for _ in range(n):
        rec = bytearray(rnd.randrange(256) for _ in range(size))
        if rnd.random() < 0.6:  # mostly sane lengths and small numbers
            rec[0] = rnd.randint(0, 20)
        data += bytes(rec)
    if data and rnd.random() < 0.3:
        data = data[:rnd.randrange(len(data))]
    return data


def data_file(rnd, name):
    k = rnd.random()
    if k < 0.3:
        return None  # absent
    if k < 0.4:
        return b""
    if name.endswith(".dat"):
        return records(rnd, 52 if name == "par.dat" else 32)
    if k < 0.5:
        return bytes(rnd.randrange(256) for _ in range(rnd.randint(1, 300)))
    return text_lines(rnd)


def case(seed, program, i):
    rnd = random.Random(f"{seed}/{program}/{i}")
    files = {}
    for name in DATA_FILES:
        content = data_file(rnd, name)
        if content is not None:
            files[name] = content
    return dialogue(rnd), files


def run(exe, stdin, files, timeout):
    """Returns a problem, or None."""
    with tempfile.TemporaryDirectory(prefix="fuzz-") as work:
        for name, content in files.items():
            with open(os.path.join(work, name), "wb") as f:
                f.write(content)
        try:
            p = subprocess.run([exe], input=stdin, cwd=work, capture_output=True,
                               timeout=timeout)
        except subprocess.TimeoutExpired:
            return f"still running after {timeout} s"
    if p.returncode < 0:
        return f"killed by signal {-p.returncode}"
    if p.stderr:
        return "standard error: " + p.stderr.decode("utf-8", "replace")[:3000]
    if p.returncode not in ALLOWED:
        return f"exit code {p.returncode}"
    return None


class Progress:
    """The count so far, the program at hand and the time left, on one line of standard error
    rewritten in place; only on a terminal, so that a log holds the failures and the count."""

    def __init__(self, total):
        self.total, self.start, self.shown = total, time.monotonic(), 0.0
        self.on = sys.stderr.isatty()

    def show(self, done, program, failed):
        now = time.monotonic()
        if not self.on or (now - self.shown < 0.5 and done < self.total):
            return
        self.shown = now
        left = (now - self.start) / done * (self.total - done)
        sys.stderr.write(f"\rfuzz: {done}/{self.total} runs ({program}), {failed} failed, "
                         f"about {int(left // 60)} min {int(left % 60):02d} s left\033[K")
        sys.stderr.flush()

    def clear(self):
        if self.on:
            sys.stderr.write("\r\033[K")
            sys.stderr.flush()


def main():
    ap = testsupport.parser(__doc__, required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--count", type=int, default=10, help="dialogues per program")
    ap.add_argument("--timeout", type=float, default=20)
    ap.add_argument("programs", nargs="*")
    args = testsupport.parse(ap)
    bindir = args.bin
    programs = args.programs or sorted(
        n for n in os.listdir(bindir) if os.access(os.path.join(bindir, n), os.X_OK))
    if not programs:
        raise SystemExit(f"no programs in {bindir}")
    jobs = [(p, i) for p in programs for i in range(args.count)]

    def one(job):
        program, i = job
        stdin, files = case(args.seed, program, i)
        return program, i, stdin, files, run(os.path.join(bindir, program), stdin, files,
                                             args.timeout)

    progress = Progress(len(jobs))
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 4) as pool:
        for done, (program, i, stdin, files, problem) in enumerate(pool.map(one, jobs), 1):
            if problem:
                failed += 1
                progress.clear()
                print(f"FAIL {program} case {i} (seed {args.seed}): {problem}\n"
                      f"  stdin: {stdin!r}\n  files: {files!r}", flush=True)
            progress.show(done, program, failed)
    progress.clear()
    print(f"{len(programs)} programs, {len(jobs)} runs, seed {args.seed}: {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
