#!/usr/bin/env python3
"""Extract the named text ids from the design text.

Usage: ids_from_text.py DESIGN.md

The list stands under the heading "**The named ids**": one bullet per leading
word, "- WORD (n): `ID`, `ID`, ...". The script checks each bullet's count and
the total, and writes one id a line to ids.txt.
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOTAL = 1591


def extract(text: str) -> list[str]:
    section = text[text.index("**The named ids**"):]
    section = section[:section.index("**Edge cases worth testing**")]
    ids: list[str] = []
    for line in section.splitlines():
        m = re.match(r"^- (.+?) \((\d+)(?: names)?\): (.*)$", line)
        if not m:
            continue
        names = re.findall(r"`([A-Z0-9_]+)`", m.group(3))
        if len(names) != int(m.group(2)):
            raise SystemExit(f"group {m.group(1)}: {len(names)} names, {m.group(2)} announced")
        ids.extend(names)
    if len(ids) != TOTAL or len(set(ids)) != TOTAL:
        raise SystemExit(f"{len(ids)} ids ({len(set(ids))} distinct), {TOTAL} expected")
    return ids


def main() -> None:
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    source = Path(sys.argv[1])
    ids = extract(source.read_text(encoding="utf-8"))
    (HERE / "ids.txt").write_text("\n".join(ids) + "\n", encoding="utf-8")
    print(f"{len(ids)} ids written to {HERE / 'ids.txt'}")


if __name__ == "__main__":
    main()
