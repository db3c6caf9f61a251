#!/usr/bin/env python3
"""Check texts.tsv against what the callers of its keys need (uses.tsv).

Usage: check_texts.py

For every key of uses.tsv: the key has a text; when its callers' placeholder count is
known, the text holds exactly the placeholders {0} to {n-1} (a slot no caller fills
reaches the screen as braces, a slot the text lacks drops the caller's value); when
the design quotes the key's text, the text is one of the quoted ones.

For every text a data table row names (a text field of data/tables/*.json): the key has
a text and the text holds only the placeholders its filler fills (TABLE_FILLS; a field
not listed fills none), no slot is followed by a second "%" ("{0}%%"), and an ability
text's cooltime and duration slots sit in a bracketed note that the filler can drop when
the value is -1; a skill-shop row without a duration or cooltime names no skill text
that shows one.

For every key the game's code names as a string literal (src/, outside the platform
layer, which cannot reach the text table): the key has a text. Code reaches texts by key
in many ways (get_text_using_str, the small wrappers around it, popups that take a key,
lists of tab captions), so every literal of the key form counts, but for the few that
name something else (NOT_TEXT). Keys the code builds at run time would escape this; it
builds none: the keys it reads from the tables are checked with the tables.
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
    # the goal of a mission level and of a daily mission
    ("mission_base.json", "d"): {0},
    ("mission_daily.json", "d"): {0},
}
# The fields of table rows that hold text keys.
TEXT_FIELDS = {"n", "d", "j", "jb", "a_d"}
KEY = re.compile(r"^[A-Z][A-Z0-9_]*$")


def drop_slot(text: str, slot: str) -> str:
    """What the ability filler does to a text when the slot's value is -1 (no cooltime or
    no duration): it removes the comma-separated part of the bracketed note that holds the
    slot, and the brackets with it when the note is left empty; a slot outside a note stays."""
    at = text.find(slot)
    if at < 0:
        return text
    open_, close = text.rfind("(", 0, at), text.find(")", at)
    if open_ < 0 or close < 0:
        return text
    begin, end = text.rfind(", ", 0, at), text.find(", ", at)
    if begin >= 0 and begin > open_:
        end = end if 0 <= end < close else close
    else:
        begin = open_ + 1
        end = end + 2 if 0 <= end < close else close
    text = text[:begin] + text[end:]
    return text.replace(" ()", "", 1)


# (table, field) -> the slots whose value may be -1 and that the filler then drops.
DROPPED = {("ability.json", "d"): ("{2}", "{3}")}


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
                for slot in DROPPED.get((table, field), ()):
                    if slot in drop_slot(text, slot):
                        out.append(f"{where}: {slot} stands outside a bracketed note, so a value of -1 "
                                   f"shows as \"-1\": {text!r}")
    return out + skill_time_problems(texts, tables)


def skill_time_problems(texts: dict[str, str], tables: dict[str, list]) -> list[str]:
    """A skill of the heroine's skill shop without a duration ("dur" -1) or a cooltime
    ("c_time" -1) must not name a description that shows one: the skill filler writes the
    -1 as it is."""
    out = []
    skills = tables.get("skill.json", [])
    for pos, row in enumerate(tables.get("skill_hero.json", [])):
        if not isinstance(row, dict) or not isinstance(row.get("s_i"), int):
            continue
        index = row["s_i"]
        skill = skills[index] if 0 <= index < len(skills) and isinstance(skills[index], dict) else {}
        text = texts.get(skill.get("d", ""), "")
        for field, slot in (("dur", "{3}"), ("c_time", "{2}")):
            if isinstance(row.get(field), (int, float)) and row[field] < 0 and slot in text:
                out.append(f"skill_hero.json row {pos} skill {index} {skill['d']}: {slot} shows its {field} "
                           f"of -1: {text!r}")
    return out


# String literals of the key form that are no text keys: popup kind names, environment
# variables, colours written as RRGGBB, and the Latin words the battle screens draw as they
# are. The command line's usage words and the configuration's codes are not scanned, nor is
# the platform layer, which cannot reach the text table.
NOT_TEXT_PREFIX = ("POPUP_", "SDL_", "VESK_", "XDG_")
NOT_TEXT = {"CLEAR", "START", "VS", "F", "X", "OTTO"}
NOT_SCANNED = {"main.cpp", "conf.cpp"}
# The named ids that gen_lang.py writes from ids.txt: every one of them has a text already.
GENERATED = {"logic/lang/lang_enum.h", "logic/lang/lang_enum.cpp", "logic/lang/lang_enum_ids.inc"}
TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|"((?:[^"\\\n]|\\.)*)"|'(?:[^'\\\n]|\\.)+'""", re.S)
KEY_LITERAL = re.compile(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*")
COLOUR = re.compile(r"[0-9A-F]{6}")


def source_keys(root: Path) -> dict[str, str]:
    """Every string literal of the sources that has the form of a key -> its first place.
    Comments and character literals are stepped over, so a quote inside them starts nothing."""
    out: dict[str, str] = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc") or path.name in NOT_SCANNED:
            continue
        rel = path.relative_to(root)
        if rel.parts[0] == "platform" or rel.as_posix() in GENERATED:
            continue
        text = path.read_text(encoding="utf-8")
        for m in TOKEN.finditer(text):
            key = m.group(1)
            if key is None or not KEY_LITERAL.fullmatch(key):
                continue
            if key in NOT_TEXT or key.startswith(NOT_TEXT_PREFIX) or COLOUR.fullmatch(key):
                continue
            out.setdefault(key, f"src/{rel.as_posix()}:{text.count(chr(10), 0, m.start()) + 1}")
    return out


def source_problems(texts: dict[str, str], keys: dict[str, str]) -> list[str]:
    return [f"{key}: named at {where} but not in texts.tsv" for key, where in sorted(keys.items())
            if key not in texts]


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
    in_code = source_keys(HERE.parent.parent / "src")
    found = problems(texts, uses) + table_problems(texts, tables) + source_problems(texts, in_code)
    for p in found:
        print(p)
    named = sum(1 for rows in tables.values() for r in rows if isinstance(r, dict)
                for f, v in r.items() if f in TEXT_FIELDS and isinstance(v, str) and KEY.match(v))
    print(f"check_texts: {len(uses)} used keys, {named} table texts and {len(in_code)} keys in the code checked, "
          f"{len(found)} problems")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
