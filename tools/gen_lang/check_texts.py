#!/usr/bin/env python3
"""Check texts.tsv against what the callers of its keys need (uses.tsv).

Usage: check_texts.py

For every key of uses.tsv: the key has a text; when its callers' placeholder count is
known, the text holds exactly the placeholders {0} to {n-1} (a slot no caller fills
reaches the screen as braces, a slot the text lacks drops the caller's value); when
the design quotes the key's text, the text is one of the quoted ones. Needs nothing
but python3 and this folder; CI runs it.
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PLACEHOLDER = re.compile(r"\{(\d+)\}")


def read_tsv(name: str) -> list[list[str]]:
    rows = []
    for line in (HERE / name).read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            rows.append(line.split("\t"))
    return rows


def problems(texts: dict[str, str], uses: list[list[str]]) -> list[str]:
    out = []
    for cols in uses:
        key, slots, quoted = cols[0], cols[1] if len(cols) > 1 else "", cols[2:]
        if key not in texts:
            out.append(f"{key}: used but not in texts.tsv")
            continue
        text = texts[key]
        if slots:
            have = sorted({int(x) for x in PLACEHOLDER.findall(text)})
            want = list(range(int(slots)))
            if have != want:
                out.append(f"{key}: holds placeholders {have}, its callers fill {want}: {text!r}")
        if quoted and text not in quoted:
            out.append(f"{key}: {text!r}, the quoted text is {quoted}")
    return out


def main() -> None:
    texts = {cols[0].strip(): cols[1] for cols in read_tsv("texts.tsv") if len(cols) > 1}
    uses = read_tsv("uses.tsv")
    found = problems(texts, uses)
    for p in found:
        print(p)
    print(f"check_texts: {len(uses)} used keys checked, {len(found)} problems")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
