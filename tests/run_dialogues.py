#!/usr/bin/env python3
"""Runs dialogue cases: each program is started in a fresh folder with the bytes typed on its
standard input, and its standard output, exit code and files are compared byte for byte. Prints
each failure (its first differing line, expected against actual, located at that expected line in
the case file) and a count:

    run_dialogues.py [--bin DIR] [--only TEXT] [-v] [FILE.dlg ...]

The programs are taken from the build/bin folder of the checkout this script stands in, wherever
it is run from. With --only and no file, every file in dialogues/ beside this script is searched.

A case file holds cases separated by "=== name" lines. Inside a case:
  program: NAME...        the program(s) under build/bin; the case runs for each
  exit: N                 the expected exit code (default 0)
  stdin:                  what is typed (section of "|" lines)
  stdin lf:               the same, but each line ends in LF alone
  stdout:                 the exact output ("|" lines, "~" lines are regular expressions
                          matched against one whole output line)
  file NAME:              a text file laid in the folder before the run
  file NAME hex:          the same, its bytes given in hexadecimal
  expect file NAME:       a file expected after the run (text or hex, as above)
  expect file NAME hex:
  expect no file NAME     the file must not exist after the run
A file NAME is UTF-8 on disk, as the programs name their files.
Section lines start with "|" (an optional blank after it is not part of the text). Texts are
UTF-8 in the case file and code page 852 for the program; every line ends in CR LF, except a
line whose last character is a lone "\\", which ends there. Escapes: \\\\ \\t \\r \\n \\e \\xHH.
A run-time error report is compared by form: write its addresses as $########, with one
calling-level line.
"""
import glob
import os
import re
import signal
import subprocess
import sys
import tempfile

import testsupport

HERE = os.path.dirname(os.path.abspath(__file__))
REPORT = testsupport.REPORT


def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            if nxt == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 4
                continue
            out += {"\\": b"\\", "t": b"\t", "r": b"\r", "n": b"\n", "e": b"\x1b"}[nxt]
            i += 2
            continue
        out += ch.encode("cp852")
        i += 1
    return bytes(out)


def line_bytes(body, line_end):
    if body.endswith("\\") and not body.endswith("\\\\"):
        return unescape(body[:-1])
    return unescape(body) + line_end


def section_text(lines, line_end=b"\r\n"):
    return b"".join(line_bytes(body, line_end) for _, body, _ in lines)


def section_hex(lines):
    return bytes.fromhex(" ".join(body for _, body, _ in lines))


class Case:
    """A case; each where is "file:line" of the line that states it, so that a failure can be
    found in the case file."""

    def __init__(self, name, where):
        self.name, self.where = name, where
        self.programs = []
        self.exit, self.exit_where = 0, where
        self.stdin = b""
        self.stdout = None  # list of (kind, body, where)
        self.stdout_where = where
        self.files = {}
        self.expect_files = {}  # name: (bytes, where)
        self.expect_absent = []  # (name, where)


def parse(path):
    cases = []
    case = None
    section = None  # (kind, args, lines, where)

    def close_section():
        nonlocal section
        if section is None:
            return
        kind, arg, lines, where = section
        if kind == "stdin":
            case.stdin = section_text(lines, b"\n" if arg == "lf" else b"\r\n")
        elif kind == "stdout":
            case.stdout, case.stdout_where = lines, where
        elif kind in ("file", "expect file"):
            name, fmt = arg
            data = section_hex(lines) if fmt == "hex" else section_text(lines)
            if kind == "file":
                case.files[name] = data
            else:
                case.expect_files[name] = (data, where)
        section = None

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = f"{path}:{number}"
            if line.startswith("=== "):
                close_section()
                case = Case(line[4:].strip(), where)
                cases.append(case)
                continue
            if section is not None and (line.startswith("|") or line.startswith("~")):
                kind = line[0]
                body = line[1:]
                if body.startswith(" "):
                    body = body[1:]
                section[2].append((kind, body, where))
                continue
            close_section()
            if not line.strip() or line.startswith("#"):
                continue
            if case is None:
                raise SystemExit(f"{where}: text before the first case")
            m = re.fullmatch(r"(program|exit):\s*(\S.*)", line)
            if m:
                if m.group(1) == "program":
                    case.programs = m.group(2).split()
                else:
                    case.exit, case.exit_where = int(m.group(2)), where
                continue
            m = re.fullmatch(r"stdin( lf)?:", line)
            if m:
                section = ("stdin", "lf" if m.group(1) else None, [], where)
                continue
            if line == "stdout:":
                section = ("stdout", None, [], where)
                continue
            m = re.fullmatch(r"(expect file|file) (\S+)( hex)?:", line)
            if m:
                section = (m.group(1), (m.group(2), "hex" if m.group(3) else "text"), [], where)
                continue
            m = re.fullmatch(r"expect no file (\S+)", line)
            if m:
                case.expect_absent.append((m.group(1), where))
                continue
            raise SystemExit(f"{where}: cannot read this line: {line!r}")
    close_section()
    return cases


def normalise_report(out):
    """Replaces a report's addresses by ########, checking that the first calling-level line
    repeats the failing address."""
    def repl(m):
        levels = m.group(3).split(b"\r\n")
        if levels[0] != b"  $" + m.group(2):
            return m.group(0)
        return b"Runtime error " + m.group(1) + b" at $########\r\n  $########\r\n\r\n"
    return REPORT.sub(repl, out)


def show(b):
    return b.decode("cp852").replace("\r", "\\r").replace("\t", "\\t")


def compare_stdout(expected, actual, where):
    """Returns None when they agree, else (the case file's line that expects the first differing
    line, a message naming that line); where locates the section when it has no line."""
    act_lines = actual.split(b"\r\n")
    # Build the expected output line by line, so that regex lines can match one line each; each
    # section line's bytes start at an offset of the text.
    exp_text = b""
    starts = []  # (offset, where)
    for kind, body, line_where in expected:
        starts.append((len(exp_text), line_where))
        if kind == "|":
            exp_text += line_bytes(body, b"\r\n")
        else:
            exp_text += b"\x00REGEX\x00" + body.encode("utf-8") + b"\r\n"
    exp_lines = exp_text.split(b"\r\n")

    def expecting(i):
        """The section line whose bytes hold the start of output line i (the last one past the
        end)."""
        offset = sum(len(line) + 2 for line in exp_lines[:i])
        found = where
        for start, line_where in starts:
            if start > offset:
                break
            found = line_where
        return found

    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e is not None and a is not None and e.startswith(b"\x00REGEX\x00"):
            pattern = e[len(b"\x00REGEX\x00"):].decode("utf-8")
            if re.fullmatch(pattern, a.decode("cp852")):
                continue
            return expecting(i), \
                f"its line {i + 1}: expected to match /{pattern}/\n  actual:   [{show(a)}]"
        if e != a:
            es = "(no line)" if e is None else f"[{show(e)}]"
            as_ = "(no line)" if a is None else f"[{show(a)}]"
            return expecting(i), f"its line {i + 1}:\n  expected: {es}\n  actual:   {as_}"
    return None


def disk_path(folder, name):
    """A file's path in bytes: its name in UTF-8 whatever the locale."""
    return os.path.join(os.fsencode(folder), name.encode("utf-8"))


def run_case(case, program, bindir):
    """Returns None when the case passes, else (where the case file states the first thing that
    differs, what differs)."""
    exe = os.path.abspath(os.path.join(bindir, program))
    if not os.path.exists(exe):
        return case.where, f"no program {program!r} in {bindir}"
    with tempfile.TemporaryDirectory(prefix="dialogue-") as work:
        for name, data in case.files.items():
            with open(disk_path(work, name), "wb") as f:
                f.write(data)
        try:
            proc = subprocess.run([exe], input=case.stdin, cwd=work, capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            return case.where, "did not end within 20 seconds"
        problems = []  # (where, text); the output's first, as it tells most
        if case.stdout is not None:
            diff = compare_stdout(case.stdout, normalise_report(proc.stdout), case.stdout_where)
            if diff:
                problems.append((diff[0], "standard output differs at " + diff[1]))
        if proc.returncode != case.exit:
            problems.append((case.exit_where, f"exit code {proc.returncode}, expected {case.exit}"))
        for name, (data, where) in case.expect_files.items():
            path = disk_path(work, name)
            if not os.path.exists(path):
                problems.append((where, f"file {name} was not written"))
                continue
            with open(path, "rb") as f:
                got = f.read()
            if got != data:
                problems.append((where, f"file {name} differs:\n  expected: {data.hex(' ')}\n"
                                        f"  actual:   {got.hex(' ')}"))
        for name, where in case.expect_absent:
            if os.path.exists(disk_path(work, name)):
                problems.append((where, f"file {name} should not exist"))
        if proc.stderr:
            problems.append((case.where,
                             "standard error: " + proc.stderr.decode("utf-8", "replace")[:2000]))
        if not problems:
            return None
        return problems[0][0], "\n".join(text for _, text in problems)


DETAILED = 10  # failures shown in full; past these, only their names


def main():
    ap = testsupport.parser(
        "Runs the dialogue cases of the given files; prints the failures and a count.")
    ap.add_argument("--only", metavar="TEXT",
                    help="run only the cases whose name or program contains TEXT; with no file "
                         "named, every dialogue file is searched")
    ap.add_argument("-v", "--verbose", action="store_true", help="name every case that passes too")
    ap.add_argument("files", nargs="*", metavar="FILE.dlg")
    args = testsupport.parse(ap)
    searching = not args.files
    if searching:
        if not args.only:
            ap.error("name a dialogue file, or give --only TEXT to search every one")
        args.files = sorted(glob.glob(os.path.join(HERE, "dialogues", "*.dlg")))
    failures = []
    total = 0
    ran = []  # the files that had a case to run
    for path in args.files:
        for case in parse(path):
            if not case.programs:
                raise SystemExit(f"{case.where}: the case names no program")
            for program in case.programs:
                if args.only and args.only not in case.name and args.only not in program:
                    continue
                total += 1
                if path not in ran:
                    ran.append(path)
                problem = run_case(case, program, args.bin)
                if problem:
                    failures.append(f"{program}: {case.name}")
                    if len(failures) <= DETAILED:
                        where, text = problem
                        print(f"FAIL {program}: {case.name} ({where})\n  {text}", flush=True)
                elif args.verbose:
                    print(f"ok   {program}: {case.name}", flush=True)
    if len(failures) > DETAILED:
        print(f"and {len(failures) - DETAILED} more failing:")
        for name in failures[DETAILED:]:
            print(f"FAIL {name}")
    files = " ".join(os.path.basename(p) for p in (ran if searching else args.files))
    if failures:
        print(f"{files}: {len(failures)} of {total} cases failed")
    elif total:
        print(f"{files}: all {total} cases passed")
    elif searching:
        print(f"no case in {os.path.join(HERE, 'dialogues')} matches {args.only!r}")
    else:
        print(f"{files}: no case ran")
    return 1 if failures or total == 0 else 0


if __name__ == "__main__":
    try:
        status = main()
        sys.stdout.flush()
    except BrokenPipeError:
        # The reader went away (| head). SIGPIPE stays ignored while the cases run, so that a
        # program that stops before reading all it is given cannot end the runner; only now end
        # by it, as any program whose reader went away does.
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        os.kill(os.getpid(), signal.SIGPIPE)
    sys.exit(status)
