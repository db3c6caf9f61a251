#!/usr/bin/env python3
"""Check texts.tsv against what the callers of its keys need (uses.tsv).

Usage: check_texts.py

For every key of uses.tsv: the key has a text; when its callers' placeholder count is
known, the text holds exactly the placeholders {0} to {n-1} (a slot no caller fills
reaches the screen as braces, a slot the text lacks drops the caller's value); when
the design quotes the key's text, the text is one of the quoted ones.

For every text a data table row names (a text field of data/tables/*.json): the key has
a text and the text holds only the placeholders its filler fills (TABLE_FILLS; a field
not listed fills none), and no slot is followed by a second "%" ("{0}%%").
Needs nothing but python3 and this repository; CI runs it.
"""
import json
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


# (table, field) -> the placeholders the code that shows the field fills. Fields not listed
# are names and captions shown as they are.
TABLE_FILLS = {
    # ratio, probability, cooldown, duration, skill name, pet name (ability util_str)
    ("ability.json", "d"): {0, 1, 2, 3, 4, 5},
    # ratio, probability, cooldown, duration, target phrase (skill util_str)
    ("skill.json", "d"): {0, 1, 2, 3, 5},
    # ratio and cooldown of the sub-equipment
    ("equipment_sub.json", "d"): {0, 1},
}
# The fields of table rows that hold text keys.
TEXT_FIELDS = {"n", "d", "j", "jb", "a_d"}
KEY = re.compile(r"^[A-Z][A-Z0-9_]*$")


def table_problems(texts: dict[str, str], tables: dict[str, list]) -> list[str]:
    out = []
    for table, rows in sorted(tables.items()):
        for pos, row in enumerate(rows):
            if not isinstance(row, dict):
                continue
            for field, value in row.items():
                if field not in TEXT_FIELDS or not isinstance(value, str) or not KEY.match(value):
                    continue
                where = f"{table} row {pos} {field} {value}"
                if value not in texts:
                    out.append(f"{where}: names a text that is not in texts.tsv")
                    continue
                text = texts[value]
                held = {int(x) for x in PLACEHOLDER.findall(text)}
                extra = sorted(held - TABLE_FILLS.get((table, field), set()))
                if extra:
                    out.append(f"{where}: holds placeholders {extra} that nothing fills: {text!r}")
                if re.search(r"\{\d+\}%%", text):
                    out.append(f"{where}: a slot followed by two percent signs: {text!r}")
    return out


def read_tables() -> dict[str, list]:
    folder = HERE.parent.parent / "data" / "tables"
    out = {}
    for path in sorted(folder.glob("*.json")):
        if path.name == "lang_kr.json":
            continue
        data = json.loads(path.read_text(encoding="utf-8"))
        out[path.name] = data if isinstance(data, list) else []
    return out


def main() -> None:
    texts = {cols[0].strip(): cols[1] for cols in read_tsv("texts.tsv") if len(cols) > 1}
    uses = read_tsv("uses.tsv")
    tables = read_tables()
    found = problems(texts, uses) + table_problems(texts, tables)
    for p in found:
        print(p)
    named = sum(1 for rows in tables.values() for r in rows if isinstance(r, dict)
                for f, v in r.items() if f in TEXT_FIELDS and isinstance(v, str) and KEY.match(v))
    print(f"check_texts: {len(uses)} used keys and {named} table texts checked, {len(found)} problems")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
