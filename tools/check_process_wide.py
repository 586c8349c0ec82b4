#!/usr/bin/env python3
"""Fails when a source file keeps process-wide state that the one list does not name.

Process-wide state is a function-static or thread-local variable, or a mutable variable at
namespace scope. Each must be an entry of src/process/process_wide.cpp, written
"folder/file.cpp: variable", with why it is process-wide and how it is reset; everything else
a rule or screen needs it gets from its parameters. An entry whose variable is gone is a fault
too, so the list never names state that no longer exists.

Usage: check_process_wide.py [SRC_FOLDER]   (default: src next to this script's folder)
Prints one line per fault and exits 1 when there is any.
"""
import pathlib
import re
import sys

from source_checks import run_check, source_lines

LIST_FILE = pathlib.PurePosixPath("process/process_wide.cpp")
ENTRY = re.compile(r'"([\w/]+\.(?:cpp|h)): (\w+)"')

# Immutable or not a variable at all: constants, functions, types, aliases.
NOT_STATE = re.compile(r"\b(constexpr|const|consteval|inline\s+constexpr|using|typedef|template|friend)\b")
# An indented `static` (or `thread_local`) declaration: a function-local variable in a .cpp
# file. In a header an indented `static` is mostly a member function; only declarations whose
# name is followed by `=`, `;` or `{` count there.
LOCAL_STATIC = re.compile(r"^\s+(?:static\s+thread_local|thread_local\s+static|static|thread_local)\s+(.*)$")
# A declaration at namespace scope, unindented: type, name, optional initialiser.
NAMESPACE_VARIABLE = re.compile(
    r"^(?:static\s+|thread_local\s+|inline\s+)*[A-Za-z_][\w:<>, *&]*?[\s*&]+(\w+)\s*(?:\[[^\]]*\])?\s*(?:=[^=].*|\{.*\})?;\s*(?://.*)?$")
KEYWORDS = {"return", "namespace", "struct", "class", "enum", "union", "extern", "case", "goto",
            "delete", "throw", "co_return", "public", "private", "protected", "else", "do", "concept"}
NAME_AFTER_TYPE = re.compile(r"(\w+)\s*(?:\[[^\]]*\])?\s*(=[^=]|;|\{)")
NAME_BEFORE_PARENS = re.compile(r"(\w+)\s*\(")


def without_templates(text):
    """`text` with every template argument list removed, so `function<void()> f;` reads `function f;`."""
    previous = None
    while previous != text:
        previous, text = text, re.sub(r"<[^<>]*>", "", text)
    return text


def declared_name(rest, in_header):
    """The variable a local `static`/`thread_local` line declares, or None."""
    rest = without_templates(rest)
    if NOT_STATE.search(rest.split("=")[0].split("{")[0]):
        return None
    parens = rest.find("(")
    match = NAME_AFTER_TYPE.search(rest)
    if match and (parens < 0 or match.start() < parens):
        return match.group(1)
    # `static Type name(arguments);`: a variable in a function body of a .cpp file; in a
    # header, a member function.
    if in_header or parens < 0:
        return None
    head = rest[:parens].split()
    return head[-1] if len(head) >= 2 else None


def find_state(src):
    """(relative path, variable, line number) of every piece of process-wide state."""
    found = []
    for path, lines in source_lines(src, {".cpp", ".h"}):
        relative = path.relative_to(src).as_posix()
        in_header = path.suffix == ".h"
        for number, line in lines:
            code = line.split("//")[0].rstrip()
            local = LOCAL_STATIC.match(code)
            if local:
                name = declared_name(local.group(1), in_header)
                if name:
                    found.append((relative, name, number))
            elif code and not code[0].isspace() and code[0] not in "#}{/*":
                first = code.split()[0]
                if first in KEYWORDS or NOT_STATE.search(code.split("=")[0]) or code.startswith("["):
                    continue
                match = NAMESPACE_VARIABLE.match(without_templates(code))
                if match and "(" not in without_templates(code).split("=")[0]:
                    found.append((relative, match.group(1), number))
    return found


def listed_entries(src):
    text = (src / LIST_FILE).read_text(encoding="utf-8") if (src / LIST_FILE).exists() else ""
    return {(m.group(1), m.group(2)) for m in ENTRY.finditer(text)}


def check(src):
    state = find_state(src)
    listed = listed_entries(src)
    faults = [f"{path}:{number}: \"{name}\" is process-wide but not on the list in {LIST_FILE}"
              for path, name, number in state if (path, name) not in listed]
    present = {(path, name) for path, name, _ in state}
    faults += [f"{LIST_FILE}: lists \"{path}: {name}\", which no longer exists"
               for path, name in sorted(listed - present)]
    return faults


def main(argv):
    return run_check(argv, __file__, check,
                     lambda faults: f"{len(faults)} fault(s): process-wide state belongs on the one list, with why")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
