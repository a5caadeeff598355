#!/usr/bin/env python3
"""Runs dialogue cases: each program is started in a fresh folder with the bytes typed on its
standard input, and its standard output, exit code and files are compared byte for byte. Prints
each failure (its first differing line, expected against actual) and a count:

    run_dialogues.py [--bin build/bin] [--only TEXT] [-v] FILE.dlg ...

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
import argparse
import os
import re
import subprocess
import sys
import tempfile

REPORT = re.compile(rb"Runtime error (\d+) at \$([0-9A-F]{8})\r\n((?:  \$[0-9A-F]{8}\r\n)+)\r\n")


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
    return b"".join(line_bytes(body, line_end) for _, body in lines)


def section_hex(lines):
    return bytes.fromhex(" ".join(body for _, body in lines))


class Case:
    def __init__(self, name, where):
        self.name, self.where = name, where
        self.programs = []
        self.exit = 0
        self.stdin = b""
        self.stdout = None  # list of (kind, body)
        self.files = {}
        self.expect_files = {}
        self.expect_absent = []


def parse(path):
    cases = []
    case = None
    section = None  # (kind, args, lines)

    def close_section():
        nonlocal section
        if section is None:
            return
        kind, arg, lines = section
        if kind == "stdin":
            case.stdin = section_text(lines, b"\n" if arg == "lf" else b"\r\n")
        elif kind == "stdout":
            case.stdout = lines
        elif kind in ("file", "expect file"):
            name, fmt = arg
            data = section_hex(lines) if fmt == "hex" else section_text(lines)
            (case.files if kind == "file" else case.expect_files)[name] = data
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
                section[2].append((kind, body))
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
                    case.exit = int(m.group(2))
                continue
            m = re.fullmatch(r"stdin( lf)?:", line)
            if m:
                section = ("stdin", "lf" if m.group(1) else None, [])
                continue
            if line == "stdout:":
                section = ("stdout", None, [])
                continue
            m = re.fullmatch(r"(expect file|file) (\S+)( hex)?:", line)
            if m:
                section = (m.group(1), (m.group(2), "hex" if m.group(3) else "text"), [])
                continue
            m = re.fullmatch(r"expect no file (\S+)", line)
            if m:
                case.expect_absent.append(m.group(1))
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


def compare_stdout(expected, actual):
    """Returns None when they agree, else a message naming the first differing line."""
    act_lines = actual.split(b"\r\n")
    # Build the expected output line by line, so that regex lines can match one line each.
    exp_text = b""
    for kind, body in expected:
        if kind == "|":
            exp_text += line_bytes(body, b"\r\n")
        else:
            exp_text += b"\x00REGEX\x00" + body.encode("utf-8") + b"\r\n"
    exp_lines = exp_text.split(b"\r\n")
    for i in range(max(len(exp_lines), len(act_lines))):
        e = exp_lines[i] if i < len(exp_lines) else None
        a = act_lines[i] if i < len(act_lines) else None
        if e is not None and a is not None and e.startswith(b"\x00REGEX\x00"):
            pattern = e[len(b"\x00REGEX\x00"):].decode("utf-8")
            if re.fullmatch(pattern, a.decode("cp852")):
                continue
            return f"line {i + 1}: expected to match /{pattern}/\n  actual:   [{show(a)}]"
        if e != a:
            es = "(no line)" if e is None else f"[{show(e)}]"
            as_ = "(no line)" if a is None else f"[{show(a)}]"
            return f"line {i + 1}:\n  expected: {es}\n  actual:   {as_}"
    return None


def disk_path(folder, name):
    """A file's path in bytes: its name in UTF-8 whatever the locale."""
    return os.path.join(os.fsencode(folder), name.encode("utf-8"))


def run_case(case, program, bindir):
    exe = os.path.abspath(os.path.join(bindir, program))
    if not os.path.exists(exe):
        return f"no program {program!r} in {bindir}"
    with tempfile.TemporaryDirectory(prefix="dialogue-") as work:
        for name, data in case.files.items():
            with open(disk_path(work, name), "wb") as f:
                f.write(data)
        try:
            proc = subprocess.run([exe], input=case.stdin, cwd=work, capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            return "did not end within 20 seconds"
        problems = []
        if proc.returncode != case.exit:
            problems.append(f"exit code {proc.returncode}, expected {case.exit}")
        if case.stdout is not None:
            diff = compare_stdout(case.stdout, normalise_report(proc.stdout))
            if diff:
                problems.append("standard output differs at " + diff)
        for name, data in case.expect_files.items():
            path = disk_path(work, name)
            if not os.path.exists(path):
                problems.append(f"file {name} was not written")
                continue
            with open(path, "rb") as f:
                got = f.read()
            if got != data:
                problems.append(f"file {name} differs:\n  expected: {data.hex(' ')}\n  actual:   {got.hex(' ')}")
        for name in case.expect_absent:
            if os.path.exists(disk_path(work, name)):
                problems.append(f"file {name} should not exist")
        if proc.stderr:
            problems.append("standard error: " + proc.stderr.decode("utf-8", "replace")[:2000])
        return "\n".join(problems) or None


DETAILED = 10  # failures shown in full; past these, only their names


def main():
    ap = argparse.ArgumentParser(
        description="Runs the dialogue cases of the given files; prints the failures and a count.")
    ap.add_argument("--bin", default="build/bin", help="the folder of the programs")
    ap.add_argument("--only", metavar="TEXT",
                    help="run only the cases whose name or program contains TEXT")
    ap.add_argument("-v", "--verbose", action="store_true", help="name every case that passes too")
    ap.add_argument("files", nargs="+", metavar="FILE.dlg")
    args = ap.parse_args()
    failures = []
    total = 0
    for path in args.files:
        for case in parse(path):
            if not case.programs:
                raise SystemExit(f"{case.where}: the case names no program")
            for program in case.programs:
                if args.only and args.only not in case.name and args.only not in program:
                    continue
                total += 1
                problem = run_case(case, program, args.bin)
                if problem:
                    failures.append(f"{program}: {case.name}")
                    if len(failures) <= DETAILED:
                        print(f"FAIL {program}: {case.name} ({case.where})\n  {problem}", flush=True)
                elif args.verbose:
                    print(f"ok   {program}: {case.name}", flush=True)
    if len(failures) > DETAILED:
        print(f"and {len(failures) - DETAILED} more failing:")
        for name in failures[DETAILED:]:
            print(f"FAIL {name}")
    files = " ".join(os.path.basename(p) for p in args.files)
    if failures:
        print(f"{files}: {len(failures)} of {total} cases failed")
    elif total:
        print(f"{files}: all {total} cases passed")
    else:
        print(f"{files}: no case ran")
    return 1 if failures or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
