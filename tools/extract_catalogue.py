#!/usr/bin/env python3
"""Builds the translation catalogues from every text the player can see.

    tools/extract_catalogue.py          extract and merge
    tools/extract_catalogue.py --check  report what is missing; exits 1 if anything is

Extraction collects
  * the texts of the C++ code passed to `_("...")` (xgettext over src/),
  * the fields of data/data.json that a table marks in its "gettext" member,
  * "SceneName" of every data/map/**/Scene.json and "MapName" of every Map.json,
  * the few texts of HAND_KEPT below,
into po/velmora.pot. po/zh_CN.po is then rebuilt from it with every translation equal to its
source text (the game needs the full key and value sets of the Chinese catalogue, and Chinese
is the fallback). po/en_US.po is merged with msgmerge, keeping its translations; entries for
new texts come out empty (or fuzzy when msgmerge finds a similar old one) and need English.

The check extracts again into a temporary template and fails when a text is missing from
po/velmora.pot, when po/zh_CN.po or po/en_US.po lack a text of the template, when a Chinese
entry differs from its source, or when an English entry is empty or fuzzy.

Needs Python 3 and the gettext tools xgettext, msgmerge, msginit, msgen and msgattrib.
"""
import json
import re
import os
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PO_DIR = ROOT / "po"
POT = PO_DIR / "velmora.pot"
ZH = PO_DIR / "zh_CN.po"
EN = PO_DIR / "en_US.po"
DOMAIN = "velmora"
CODE_SUFFIXES = {".cpp", ".cc", ".h", ".hpp"}

# Texts of the code that must be in the catalogue even before the code using them is merged.
HAND_KEPT = [
    "开始游戏",
    "读取存档",
    "游戏设置",
    "人类是可以被驯化的",
    "(注意这是一个临时的预览版本)",
    "语言",
    "NSFW",
    "请选择需要切换的语言",
    "是否关闭NSFW内容",
    "是否开启NSFW内容",
    "切换",
    "[返回]",
    "返回",
    "请重启游戏以让设置生效",
    "您输入的选项无效，请重试\n",
    "输入的字符超长，最大{input_max}个英文字符，请重试。",
    "{old_page_index_text} 上一页",
    "{next_page_index_text} 下一页",
    "存档列表",
    "空存档位",
    "游戏时间:",
    "存档时间:",
    "读取",
    "覆盖",
    "删除",
]

# Tables whose texts are translated in a context of their own (msgctxt = the table's name):
# a status and a goal read as what someone is doing ("Singing"), while the same Chinese text
# among the instructions is what to do ("Sing"); a skill is named as a field ("Performing"),
# where the instruction type of the same text is "Perform".
CONTEXT_TABLES = {"Status": "Status", "Target": "Target", "Knowledge": "Knowledge"}

# The title block's default settings (config.ini): the title screen shows them through the
# catalogue, so the English game reads them in English.
SETTING_DEFAULTS = [
    "雾栖学园",
    "Velmora 制作组",
    "2026年冬",
]


EMPTY_ENGLISH = """# English catalogue of Velmora.
msgid ""
msgstr ""
"Project-Id-Version: velmora\\n"
"Language: en_US\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\\n"
"""


class Entry:
    def __init__(self):
        self.msgctxt = None
        self.msgid = None
        self.msgstr = None
        self.flags = set()
        self.obsolete = False


def unquote(text):
    """The value of one PO string literal (without its quotes)."""
    escapes = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def quote(text):
    return '"' + (text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
                  .replace("\t", "\\t").replace("\r", "\\r")) + '"'


def read_po(path):
    """Entries of a PO file (plural forms are not used by this game)."""
    entries, current, field = [], Entry(), None

    def finish():
        nonlocal current
        if current.msgid is not None:
            entries.append(current)
        current = Entry()

    for raw in Path(path).read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        obsolete = line.startswith("#~")
        if obsolete:
            line = line[2:].strip()
        if not line:
            finish()
            field = None
            continue
        if line.startswith("#,"):
            if current.msgid is not None:
                finish()
            current.flags |= {f.strip() for f in line[2:].split(",")}
            continue
        if line.startswith("#"):
            if current.msgid is not None and not line.startswith("#|"):
                finish()
            continue
        match = re.match(r'^(msgctxt|msgid|msgstr)\s+"(.*)"$', line)
        if match:
            key, value = match.groups()
            if key in ("msgctxt", "msgid") and current.msgstr is not None:
                finish()
            field = key
            if key == "msgctxt":
                current.msgctxt = unquote(value)
            elif key == "msgid":
                current.msgid = unquote(value)
                current.obsolete = obsolete
            elif key == "msgstr":
                current.msgstr = unquote(value)
            continue
        if line.startswith('"') and line.endswith('"') and field:
            if field == "msgctxt":
                current.msgctxt += unquote(line[1:-1])
            elif field == "msgid":
                current.msgid += unquote(line[1:-1])
            elif field == "msgstr":
                current.msgstr += unquote(line[1:-1])
    finish()
    return [e for e in entries if not e.obsolete]


def key(entry):
    """An entry's identity: its context (or None) and its text."""
    return (entry.msgctxt, entry.msgid)


def run(*args):
    result = subprocess.run([str(a) for a in args], cwd=ROOT, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{args[0]} failed:\n{result.stderr.strip()}")
    return result.stdout


def rel(path):
    return Path(path).relative_to(ROOT).as_posix()


def load_json(path):
    try:
        return json.loads(Path(path).read_text(encoding="utf-8-sig"))
    except (OSError, ValueError) as error:
        sys.exit(f"{rel(path)}: {error}")


def data_texts():
    """(text, reference, comment, context) for every translatable text outside the code."""
    texts = []
    data_file = ROOT / "data" / "data.json"
    if data_file.exists():
        for table, content in load_json(data_file).items():
            marked = [f for f, on in (content.get("gettext") or {}).items() if on]
            for row in content.get("data", []):
                for field in marked:
                    value = row.get(field)
                    if isinstance(value, str) and value:
                        texts.append((value, rel(data_file), f"{table}.{field}", CONTEXT_TABLES.get(table)))
    map_root = ROOT / "data" / "map"
    for file_name, key in (("Scene.json", "SceneName"), ("Map.json", "MapName")):
        for path in sorted(map_root.rglob(file_name)) if map_root.exists() else []:
            value = load_json(path).get(key)
            if isinstance(value, str) and value:
                texts.append((value, rel(path), key, None))
    for path in sorted(map_root.rglob("Map")) if map_root.exists() else []:
        for label in drawing_labels(path.read_text(encoding="utf-8")):
            texts.append((label, rel(path), "a label of a map drawing", None))
    for text in HAND_KEPT:
        texts.append((text, "tools/extract_catalogue.py", "kept by hand until the code has it", None))
    for text in SETTING_DEFAULTS:
        texts.append((text, "src/core/config.cpp", "a default setting of the title block", None))
    return texts


def drawing_labels(drawing):
    """The labels of a map drawing as the game translates them: runs of text between spaces,
    box-drawing characters, the title brackets and buttons."""
    drawing = re.sub(r"<mapbutton>.*?</mapbutton>", " ", drawing)
    labels = []
    for run in re.split(r"[\s\u2500-\u259f\u3010\u3011]+", drawing):
        if run and run not in labels:
            labels.append(run)
    return labels


def write_data_pot(path, texts):
    """A template of the non-code texts; xgettext merges it with the code's texts."""
    merged = {}
    for text, ref, comment, context in texts:
        refs, comments = merged.setdefault((context, text), ([], []))
        if ref not in refs:
            refs.append(ref)
        if comment not in comments:
            comments.append(comment)
    lines = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for (context, text), (refs, comments) in merged.items():
        lines += [f"#. {c}" for c in comments]
        lines += [f"#: {r}" for r in refs]
        lines += [f"msgctxt {quote(context)}"] if context else []
        lines += [f"msgid {quote(text)}", 'msgstr ""', ""]
    path.write_text("\n".join(lines), encoding="utf-8")


def extract(pot):
    """Writes the template of every text to `pot`."""
    sources = sorted(rel(p) for p in (ROOT / "src").rglob("*") if p.suffix in CODE_SUFFIXES)
    with tempfile.TemporaryDirectory() as tmp:
        data_pot = Path(tmp) / "data.pot"
        write_data_pot(data_pot, data_texts())
        file_list = Path(tmp) / "files"
        file_list.write_text("\n".join(sources) + "\n", encoding="utf-8")
        run("xgettext", "--from-code=UTF-8", "--language=C++", "--keyword=", "--keyword=_",
            "--flag=_:1:no-c-format", "--add-comments=TRANSLATORS:", "--no-wrap", "--force-po",
            f"--package-name={DOMAIN}", "--msgid-bugs-address=", "-o", pot, "-f", file_list)
        # xgettext cannot take the C++ files and the data template in one run (one language per
        # run); join the two templates, code first.
        code_pot = Path(tmp) / "code.pot"
        code_pot.write_bytes(Path(pot).read_bytes())
        run("msgcat", "--use-first", "--no-wrap", "-o", pot, code_pot, data_pot)
    header = "# Player-visible texts of Velmora, extracted by tools/extract_catalogue.py. Do not edit.\n"
    body = Path(pot).read_text(encoding="utf-8")
    body = re.sub(r"\A(#.*\n)*", "", body)
    body = body.replace("charset=CHARSET", "charset=UTF-8")
    Path(pot).write_text(header + body, encoding="utf-8")


def drop_dates(path):
    """Creation and revision dates would change every file on every run; git keeps the history."""
    text = Path(path).read_text(encoding="utf-8")
    text = re.sub(r'^"(POT-Creation-Date|PO-Revision-Date): .*"\n', "", text, flags=re.M)
    Path(path).write_text(text, encoding="utf-8")


def rebuild_chinese():
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / "zh_CN.po"
        run("msginit", "--no-translator", "--no-wrap", "-l", "zh_CN.UTF-8", "-i", POT, "-o", fresh)
        run("msgen", "--no-wrap", "-o", ZH, fresh)
    text = ZH.read_text(encoding="utf-8")
    text = re.sub(r"\A(#.*\n)*", "# Chinese catalogue: every translation is its source text.\n", text)
    ZH.write_text(text, encoding="utf-8")


def merge_english():
    if EN.exists():
        run("msgmerge", "--quiet", "--previous", "--no-wrap", "-o", EN, EN, POT)
        run("msgattrib", "--no-obsolete", "--no-wrap", "-o", EN, EN)
    else:
        # Start from a catalogue that holds only its header, so every text comes out untranslated
        # (msginit would copy the source texts into an English catalogue).
        EN.write_text(EMPTY_ENGLISH, encoding="utf-8")
        run("msgmerge", "--quiet", "--no-wrap", "-o", EN, EN, POT)


def shown(entry_key):
    context, text = entry_key
    return quote(text) + (f" (context {quote(context)})" if context else "")


def check():
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / "fresh.pot"
        extract(fresh)
        wanted = [key(e) for e in read_po(fresh) if e.msgid]
    if not POT.exists():
        problems.append(f"{rel(POT)} is missing")
        template = set()
    else:
        template = {key(e) for e in read_po(POT) if e.msgid}
    for wanted_key in wanted:
        if wanted_key not in template:
            problems.append(f"{rel(POT)}: missing {shown(wanted_key)}")
    for path in (ZH, EN):
        if not path.exists():
            problems.append(f"{rel(path)} is missing")
            continue
        # A file msgfmt refuses (a left-over merge conflict, say) fails the build later on.
        compiled = subprocess.run(["msgfmt", "--check-format", "-o", os.devnull, str(path)],
                                  cwd=ROOT, capture_output=True, text=True)
        if compiled.returncode != 0:
            problems.append(f"{rel(path)}: not a valid catalogue: {compiled.stderr.strip()}")
            continue
        entries = {key(e): e for e in read_po(path) if e.msgid}
        for wanted_key in wanted:
            entry = entries.get(wanted_key)
            if entry is None:
                problems.append(f"{rel(path)}: missing {shown(wanted_key)}")
            elif "fuzzy" in entry.flags:
                problems.append(f"{rel(path)}: fuzzy {shown(wanted_key)}")
            elif path == ZH and entry.msgstr != wanted_key[1]:
                problems.append(f"{rel(path)}: translation differs from {shown(wanted_key)}")
            elif not entry.msgstr:
                problems.append(f"{rel(path)}: untranslated {shown(wanted_key)}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} catalogue problem(s); run tools/extract_catalogue.py and translate po/en_US.po")
        return 1
    return 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    PO_DIR.mkdir(exist_ok=True)
    extract(POT)
    rebuild_chinese()
    merge_english()
    for path in (POT, ZH, EN):
        drop_dates(path)
    for path in (POT, ZH, EN):
        run("msgfmt", "--check-format", "-o", "/dev/null", path)
    untranslated = sum(1 for e in read_po(EN) if e.msgid and (not e.msgstr or "fuzzy" in e.flags))
    print(f"{rel(POT)}: {sum(1 for e in read_po(POT) if e.msgid)} texts; "
          f"{rel(EN)}: {untranslated} need English")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
