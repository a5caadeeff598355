#!/usr/bin/env python3
"""Start-up benchmark: what a whole short run of a program costs, against a static C program
that writes one line, and, for a program that has one, against a static C program doing the
same work with printf (its C peer).

For each program it counts the instructions from start to exit (callgrind: the same count on
every run, whatever else the machine does) and the peak resident memory, and prints both beside
the C programs' and their ratios. Any program can be measured: its input is given on the command
line, or taken from the dialogue test case that runs it with the least input (that case's files
laid in the folder too). Builds what it needs first; installs valgrind when it is missing and the script
may (root).

    tools/startup_bench.py [PROGRAM[=INPUT] ...]

INPUT is written as a dialogue file's text: \\r \\n \\t \\xHH escapes, UTF-8 turned into code
page 852 (tools/startup_bench.py 'romai=1994\\r\\n\\r\\n'). A run that its input stops with a
run-time error is no measurement of a whole run: its row names the error instead.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = os.path.join(REPO, "build", "bin")
sys.path.insert(0, os.path.join(REPO, "tests"))
import run_dialogues  # noqa: E402  (the dialogue cases' reader)
import testsupport  # noqa: E402  (the run-time error report's form)

PROGRAMS = ["quadroots1", "romai", "szamol", "moneychange", "furniturestock", "travellers",
            "objstep9", "tempscale"]

HELLO_C = '#include <stdio.h>\nint main(void) { puts("Hello"); return 0; }\n'

# Programs whose work a C program can do with printf, written to give the same bytes: what the
# program costs against C doing the same, not against C doing nothing.
PEERS_C = {
    "tempscale": r"""
#include <stdio.h>
int main(void) {
  printf("%15s%20s%20s\r\n\r\n", "Celsius", "Fahrenheit", "Reaumur");
  for (int c = -30; c <= 50; c += 5) printf("%13d%20.2f%20.2f\r\n", c, c * 1.8 + 32, c * 0.8);
  int ch;
  while ((ch = getchar()) != EOF && ch != '\n') {
  }
  return 0;
}
""",
}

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


def note(text):
    print(text, file=sys.stderr, flush=True)


def sh(*cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def ensure_valgrind():
    if shutil.which("valgrind"):
        return
    if os.geteuid() != 0:
        raise SystemExit("valgrind is missing: apt-get install valgrind")
    note("installing valgrind ...")
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    sh("apt-get", "update", "-q", stdin=subprocess.DEVNULL, stdout=sys.stderr, env=env)
    sh("apt-get", "install", "-y", "-q", "valgrind", stdin=subprocess.DEVNULL, stdout=sys.stderr,
       env=env)


def dialogue_input(program):
    """The stdin and files of the dialogue case that runs the program with the least input,
    preferring one that ends normally; None when no case runs it."""
    cases = [case for path in sorted(glob.glob(os.path.join(REPO, "tests", "dialogues", "*.dlg")))
             for case in run_dialogues.parse(path) if program in case.programs]
    cases.sort(key=lambda case: (case.exit != 0, len(case.stdin)))
    return (cases[0].stdin, cases[0].files) if cases else None


def inputs(args, known):
    """(program, stdin, files) for each PROGRAM[=INPUT] argument."""
    runs = []
    for arg in args:
        program, given, text = arg.partition("=")
        if program not in known:
            raise SystemExit(f"no program named {program!r}")
        if given:
            runs.append((program, run_dialogues.unescape(text), {}))
            continue
        found = dialogue_input(program)
        if found is None:
            raise SystemExit(f"no dialogue case runs {program}: give its input, "
                             f"{program}='...\\r\\n'")
        runs.append((program, *found))
    return runs


def in_folder(files, work):
    """A fresh folder inside work holding the files."""
    folder = tempfile.mkdtemp(dir=work)
    for name, data in files.items():
        with open(run_dialogues.disk_path(folder, name), "wb") as f:
            f.write(data)
    return folder


def instructions(exe, stdin, cwd):
    """The instructions of a run, and the run-time error number that stopped it (None when
    none did)."""
    run = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", exe],
                         input=stdin, cwd=cwd, capture_output=True)
    out = run.stderr.decode()
    m = re.search(r"Collected : (\d+)", out)
    if not m:
        raise SystemExit(f"callgrind gave no count for {exe}:\n{out}")
    stop = testsupport.REPORT.search(run.stdout)
    return int(m.group(1)), int(stop.group(1)) if stop else None


def peak_kb(launcher, exe, stdin, cwd):
    out = subprocess.run([launcher, exe], input=stdin, cwd=cwd, capture_output=True).stderr
    return int(out.split()[-1])


def compile_c(source, exe):
    with open(exe + ".c", "w") as f:
        f.write(source)
    sh("gcc", "-O2", "-static", exe + ".c", "-o", exe)


def main():
    args = sys.argv[1:]
    if args and args[0] in ("-h", "--help"):
        print(__doc__.strip())
        return
    lists = [path for folder in ("feladatok", "par")
             for path in glob.glob(os.path.join(REPO, folder, "**", "CMakeLists.txt"),
                                   recursive=True)]
    known = {name for path in lists
             for name in re.findall(r"course_program\(([a-z0-9]+)", open(path).read())}
    runs = inputs(args or PROGRAMS, known)
    ensure_valgrind()
    if not os.path.exists(os.path.join(REPO, "build", "build.ninja")):
        note("setting up the build in build/ ...")
        sh("cmake", "--preset", "default", cwd=REPO, stdout=sys.stderr)
    note("building " + " ".join(sorted({program for program, _, _ in runs})) + " ...")
    sh("cmake", "--build", os.path.join(REPO, "build"), "--target",
       *sorted({program for program, _, _ in runs}), stdout=sys.stderr)

    with tempfile.TemporaryDirectory(prefix="startup-") as work:
        hello, launcher = os.path.join(work, "hello"), os.path.join(work, "peak")
        compile_c(HELLO_C, hello)
        compile_c(PEAK_C, launcher)

        def measure(label, exe, stdin, files):
            """The instructions and peak memory of a run, and the run-time error number that
            stopped it (None when none did; then nothing else is measured)."""
            note(f"measuring {label} ...")
            i, stop = instructions(exe, stdin, in_folder(files, work))
            if stop is not None:
                return None, None, stop
            return i, peak_kb(launcher, exe, stdin, in_folder(files, work)), None

        base_i, base_m, _ = measure("the static C program", hello, b"", {})
        rows = [("static C, one line", base_i, base_m, None, None)]
        for program, stdin, files in runs:
            exe = os.path.join(BIN, program)
            i, m, stop = measure(program, exe, stdin, files)
            peer = None
            if program in PEERS_C and stop is None:
                peer_exe = os.path.join(work, program + "_peer")
                compile_c(PEERS_C[program], peer_exe)
                ours = subprocess.run([exe], input=stdin, cwd=in_folder(files, work),
                                      capture_output=True).stdout
                theirs = subprocess.run([peer_exe], input=stdin, cwd=work,
                                        capture_output=True).stdout
                if ours != theirs:
                    raise SystemExit(f"the C peer of {program} writes other bytes than it")
                peer = measure(f"the C peer of {program}", peer_exe, stdin, {})
            rows.append((program, i, m, peer[0] if peer else None, stop))
            if peer:
                rows.append(("  its C peer, printf", *peer[:2], None, None))

    print(f"{'program':20} {'instructions':>12} {'ratio':>6} {'peak KB':>8} {'ratio':>6} "
          f"{'to C peer':>9}")
    for label, i, m, peer_i, stop in rows:
        if stop is not None:  # a run cut short measures no whole run
            print(f"{label:20} stopped with run-time error {stop}: not measured")
            continue
        to_peer = f"{i / peer_i:9.2f}" if peer_i else ""
        print(f"{label:20} {i:12d} {i / base_i:6.2f} {m:8d} {m / base_m:6.2f} {to_peer}".rstrip())

if __name__ == "__main__":
    main()
