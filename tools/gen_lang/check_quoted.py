#!/usr/bin/env python3
"""Check texts.tsv against the Korean texts that the design text quotes.

Usage: check_quoted.py DESIGN_DIR

Finds every "`KEY` ("텍스트")", "`KEY` "텍스트"" and ""텍스트" (key `KEY`)" in the
*.md files of DESIGN_DIR and reports a key whose text in texts.tsv differs.
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
HANGUL = re.compile(r"[\uac00-\ud7a3]")
AFTER = re.compile(r'`([A-Z][A-Z0-9_]+)`\s*(?:\(|=|,)?\s*(?:text\s*)?"((?:[^"\\]|\\.)*)"')
BEFORE = re.compile(r'"((?:[^"\\]|\\.)*)"\s*\((?:key|text key)\s*`([A-Z][A-Z0-9_]+)`\)')


def main() -> None:
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    texts = {}
    for line in (HERE / "texts.tsv").read_text(encoding="utf-8").splitlines():
        if "\t" in line and not line.startswith("#"):
            key, text = line.split("\t", 1)
            texts[key] = text
    quoted: dict[str, set[str]] = {}
    for md in sorted(Path(sys.argv[1]).glob("*.md")):
        for line in md.read_text(encoding="utf-8").splitlines():
            pairs = [(m.group(1), m.group(2)) for m in AFTER.finditer(line)]
            pairs += [(m.group(2), m.group(1)) for m in BEFORE.finditer(line)]
            for key, text in pairs:
                if key in texts and HANGUL.search(text):
                    quoted.setdefault(key, set()).add(text)
    bad = 0
    for key, found in sorted(quoted.items()):
        if texts[key] not in found:
            bad += 1
            print(f"{key}: table {texts[key]!r}, quoted {sorted(found)}")
    print(f"{len(quoted)} quoted keys checked, {bad} differ")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
