#!/usr/bin/env python3
"""Start-up benchmark: what a whole short run of a program costs, against a static C program
that writes one line.

For each program below, fed a short dialogue, it counts the instructions from start to exit
(callgrind: the same count on every run, whatever else the machine does) and the peak resident
memory, and prints both beside the C program's and their ratios. Builds what it needs first;
installs valgrind when it is missing and the script may (root).

    tools/startup_bench.py [PROGRAM ...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(REPO, "build", "bin")

# Programs and a short dialogue for each (piped bytes, code page 852).
DIALOGUES = {
    "quadroots1": b"1\r\n-3\r\n2\r\n\r\n",
    "romai": b"1994\r\n\r\n",
    "szamol": b"2\r\n\r\n",
    "moneychange": b"12345\r\n\r\n",
    "furniturestock": b"1\r\nasztal\r\n2\r\n100\r\n1\r\n\r\n",
    "travellers": b"1\r\nKiss\r\nPecs\r\n200\r\n3500\r\n\r\nPecs\r\n\r\n",
    "objstep9": b"\r\n",
}

HELLO_C = '#include <stdio.h>\nint main(void) { puts("Hello"); return 0; }\n'

# Runs a command and reports the child's peak resident memory in KB. A small static launcher,
# so that no interpreter's memory is counted with the child's.
PEAK_C = r"""
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char **argv) {
  (void)argc;
  pid_t p = fork();
  if (p == 0) { execv(argv[1], argv + 1); _exit(127); }
  int st; struct rusage ru;
  wait4(p, &st, 0, &ru);
  fprintf(stderr, "%ld\n", ru.ru_maxrss);
  return 0;
}
"""


def sh(*cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def ensure_valgrind():
    if shutil.which("valgrind"):
        return
    if os.geteuid() != 0:
        raise SystemExit("valgrind is missing: apt-get install valgrind")
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    sh("apt-get", "update", "-q", stdin=subprocess.DEVNULL, env=env)
    sh("apt-get", "install", "-y", "-q", "valgrind", stdin=subprocess.DEVNULL, env=env)


def instructions(exe, stdin, cwd):
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", exe],
                         input=stdin, cwd=cwd, capture_output=True).stderr.decode()
    m = re.search(r"Collected : (\d+)", out)
    if not m:
        raise SystemExit(f"callgrind gave no count for {exe}:\n{out}")
    return int(m.group(1))


def peak_kb(launcher, exe, stdin, cwd):
    out = subprocess.run([launcher, exe], input=stdin, cwd=cwd, capture_output=True).stderr
    return int(out.split()[-1])


def main():
    names = sys.argv[1:] or list(DIALOGUES)
    for n in names:
        if n not in DIALOGUES:
            raise SystemExit(f"no dialogue for {n}; known: {' '.join(DIALOGUES)}")
    ensure_valgrind()
    if not os.path.exists(os.path.join(REPO, "build", "build.ninja")):
        sh("cmake", "--preset", "default", cwd=REPO, stdout=subprocess.DEVNULL)
    sh("cmake", "--build", os.path.join(REPO, "build"), "--target", *names,
       stdout=subprocess.DEVNULL)

    with tempfile.TemporaryDirectory(prefix="startup-") as work:
        hello, launcher = os.path.join(work, "hello"), os.path.join(work, "peak")
        for src, exe in ((HELLO_C, hello), (PEAK_C, launcher)):
            with open(exe + ".c", "w") as f:
                f.write(src)
            sh("gcc", "-O2", "-static", exe + ".c", "-o", exe)
        base_i = instructions(hello, b"", work)
        base_m = peak_kb(launcher, hello, b"", work)
        print(f"{'program':16} {'instructions':>12} {'ratio':>6} {'peak KB':>8} {'ratio':>6}")
        print(f"{'static C':16} {base_i:12d} {1:6.2f} {base_m:8d} {1:6.2f}")
        worst = 0.0
        for n in names:
            exe = os.path.join(BIN, n)
            i = instructions(exe, DIALOGUES[n], work)
            m = peak_kb(launcher, exe, DIALOGUES[n], work)
            worst = max(worst, i / base_i)
            print(f"{n:16} {i:12d} {i / base_i:6.2f} {m:8d} {m / base_m:6.2f}")
        print(f"largest instruction ratio: {worst:.2f}")


if __name__ == "__main__":
    main()
