#!/usr/bin/env python3
"""Extract from the design text what the callers of each text key need of its text.

Usage: extract_uses.py DESIGN_DIR          write uses.tsv
       extract_uses.py DESIGN_DIR --check  only compare with the uses.tsv on disk

Reads every *.md file of DESIGN_DIR and, for every key of texts.tsv, wherever it is
named (as `KEY`, `lang_enum.KEY`, "KEY" or bare), finds
  - the placeholders the caller fills: "`KEY` with {0} = ..., {1} = ...", "the key
    "KEY" ... replace its {0} with ...", a table row "| `KEY` | ... | {0} = ... |",
    a list "`A`, `B` and `C`: ... each holding the placeholder "{0}"", "the same ...
    `KEY`" after a row that filled a placeholder, and none for "`KEY`, unchanged",
    "`KEY` (none)" or a table row whose last cell is "none";
  - the exact text the design quotes for it: "`KEY` ("텍스트")", "`KEY` "텍스트"", "KEY, "텍스트"",
    ""텍스트" (key `KEY`)".
A key named as the value that fills another text's placeholder ("{0} = `LV`") takes
nothing from that sentence. Over all its uses a key needs the most placeholders any
caller fills. uses.tsv holds the result; check_texts.py compares texts.tsv with it in CI.
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = HERE / "uses.tsv"
HEADER = """# What the callers of a text key need of its text; written by extract_uses.py.
# KEY<TAB>SLOTS<TAB>QUOTED...: SLOTS is how many placeholders {0}, {1}, ... the
# callers fill (empty: not known); each QUOTED is an exact text the key must hold
# (one of them when there are several).
"""
HANGUL = re.compile(r"[\uac00-\ud7a3]")
KEY = re.compile(r"(?<![A-Za-z0-9_.])(?:lang_enum\.)?([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*)(?![A-Za-z0-9_])")
SLOT = re.compile(r"\{(\d)\}")
FORMAT = re.compile(r'"[^"\n]*\{\d\}[^"\n]*"')
LONE_SLOT = re.compile(r'"\{\d\}"')
SENTENCE_END = re.compile(r"\.(\s|$)|;")
AFTER = re.compile(r'(?<![A-Za-z0-9_.])[`"]?(?:lang_enum\.)?([A-Z][A-Z0-9_]+)[`"]?\s*(?:\(|=|,)?\s*(?:text\s*)?"((?:[^"\\]|\\.)*)"')
BEFORE = re.compile(r'"((?:[^"\\]|\\.)*)"\s*\((?:key|text key)\s*`(?:lang_enum\.)?([A-Z][A-Z0-9_]+)`\)')
# A line that only lists keys (the named-id list) says nothing about their use.
LIST_LINE_TICKS = 60


def read_keys() -> dict[str, str]:
    texts = {}
    for line in (HERE / "texts.tsv").read_text(encoding="utf-8").splitlines():
        if "\t" in line and not line.startswith("#"):
            key, text = line.split("\t", 1)
            texts[key.strip()] = text
    return texts


def mask_formats(text: str) -> str:
    """Blank out quoted formats such as "{0}({1}/{2})": their placeholders are no text's."""
    def blank(m: re.Match) -> str:
        q = m.group(0)
        return q if LONE_SLOT.fullmatch(q) else '"' + "_" * (len(q) - 2) + '"'
    return FORMAT.sub(blank, text)


def slot_count(window: str) -> int | None:
    numbers = [int(x) for x in SLOT.findall(window)]
    return max(numbers) + 1 if numbers else None


class Scan:
    def __init__(self, text: str, keys: set[str]):
        self.t = mask_formats(text)
        self.keys = keys
        self.mentions = [m for m in KEY.finditer(self.t) if m.group(1) in keys and len(m.group(1)) > 1]
        self.found: list[tuple[str, int]] = []
        self.last: dict[str, tuple[int, int]] = {}  # key -> (slots, mention start) of its last use here

    def add(self, key: str, slots: int, at: int) -> None:
        self.found.append((key, slots))
        self.last[key] = (slots, at)

    def is_value(self, m: re.Match, floor: int) -> bool:
        """The key fills a placeholder named just before it ("{0} = `LV`", "{0} for `A`")."""
        back = self.t[max(floor, m.start() - 120):m.start()]
        ends = [x.end() for x in SLOT.finditer(back)]
        if not ends:
            return False
        rest = KEY.sub("", back[ends[-1]:])
        if re.fullmatch(r'[\s`"(),]*for[\s`"(),andor]*', rest):
            return True
        if not re.search(r"[a-z]{2,}|=", rest):
            return False
        return len(rest) <= 100 and not re.search(r"\b(when|otherwise|else|if)\b|;", rest)

    def run(self) -> None:
        t = self.t
        for i, m in enumerate(self.mentions):
            key = m.group(1)
            ls = t.rfind("\n", 0, m.start()) + 1
            le = t.find("\n", m.end())
            le = len(t) if le < 0 else le
            line = t[ls:le]
            if line.count("`") > LIST_LINE_TICKS:
                continue
            later = [n for n in self.mentions[i + 1:] if n.start() < le]
            bound = le
            if line.startswith("|"):
                first_cell_end = t.find("|", ls + 1)
                if m.start() < first_cell_end:
                    self.table_row(m, ls, first_cell_end, le)
                    continue
                cell_end = t.find("|", m.end())
                bound = cell_end if 0 <= cell_end < le else le
            own = re.match(r'[`"]?\s*\(([^()]*)\)', t[m.end():bound])
            if own and SLOT.search(own.group(1)):
                # "`KEY` (its {0} = ...)", "`KEY` ("{0}" lowest, "{1}" highest)"
                self.add(key, slot_count(own.group(1)), m.start())
                continue
            if self.is_value(m, ls):
                continue
            self.prose(i, m, ls, bound, later)

    def table_row(self, m: re.Match, ls: int, first_cell_end: int, le: int) -> None:
        """A row that names keys in its first cell: the other cells give the slots of the
        first key, or "none" in the last cell for all of them."""
        rest = self.t[first_cell_end:le]
        cells = [c.strip() for c in rest.strip().strip("|").split("|")]
        slots = slot_count(rest)
        firsts = [n for n in self.mentions if ls <= n.start() < first_cell_end]
        if slots is not None and firsts[0] is m:
            self.add(m.group(1), slots, m.start())
        elif slots is None and cells and cells[-1].lower() == "none":
            self.add(m.group(1), 0, m.start())

    def prose(self, i: int, m: re.Match, ls: int, bound: int, later: list[re.Match]) -> None:
        t = self.t
        key = m.group(1)
        # The first placeholder must follow close behind the key, before any other key
        # or quoted format.
        head_end = min(bound, m.end() + 90)
        if later and later[0].start() < head_end:
            head_end = later[0].start()
        fmt = re.search(r'"_+"', t[m.end():head_end])
        if fmt:
            head_end = m.end() + fmt.start()
        head = t[m.end():head_end]
        if re.match(r'^[`"]?,?\s*(unchanged|as it stands|\(none\))', head):
            self.add(key, 0, m.start())
            return
        if re.match(r'^[`"]?\s*and\b', head):
            return
        if re.search(r"the same[^.|;]{0,60}$", t[max(ls, m.start() - 60):m.start()]):
            # "the same with ... `KEY`": the placeholders of the key used just before
            previous_line = t.rfind("\n", 0, max(0, ls - 1)) + 1
            before = [p.group(1) for p in self.mentions[:i]
                      if p.start() >= previous_line and p.group(1) in self.last
                      and self.last[p.group(1)][1] >= previous_line]
            if before:
                self.add(key, self.last[before[-1]][0], m.start())
            return
        if not SLOT.search(t, m.end(), head_end):
            return
        end = bound
        stop = SENTENCE_END.search(t, m.end(), bound)
        if stop:
            end = stop.start()
        for n in later:
            if n.start() >= end:
                break
            if self.is_value(n, m.end()):
                continue
            if SLOT.search(t[n.end():min(bound, n.end() + 40)]):
                end = n.start()  # the next key with placeholders of its own
                break
        slots = slot_count(t[m.end():end])
        if slots is None:
            return
        self.add(key, slots, m.start())
        if re.search(r"\beach\b", t[m.end():end]):
            # "`A`, `B` and `C`: ... each holding ...": the whole list shares them
            j = i - 1
            while j >= 0:
                gap = t[self.mentions[j].end():self.mentions[j + 1].start()]
                if not re.fullmatch(r'[`"]?\s*(,|, and|and)\s*[`"]?(lang_enum\.)?', gap.strip()):
                    break
                self.add(self.mentions[j].group(1), slots, self.mentions[j].start())
                j -= 1


def extract(design: Path, texts: dict[str, str]) -> tuple[dict[str, int], dict[str, set[str]]]:
    slots: dict[str, int] = {}
    quoted: dict[str, set[str]] = {}
    for md in sorted(design.glob("*.md")):
        raw = md.read_text(encoding="utf-8")
        scan = Scan(raw, set(texts))
        scan.run()
        for key, n in scan.found:
            slots[key] = max(n, slots.get(key, 0))
        for line in raw.splitlines():
            pairs = [(q.group(1), q.group(2)) for q in AFTER.finditer(line)]
            pairs += [(q.group(2), q.group(1)) for q in BEFORE.finditer(line)]
            for key, text in pairs:
                if key in texts and HANGUL.search(text):
                    quoted.setdefault(key, set()).add(text)
    return slots, quoted


# Keys whose placeholders the design states in sentence forms the scan does not read
# ("`A` (when ...) or `B` (...), with "{0}" replaced by ...", "keys "X1" to "X4" ... each
# holds", "the title to `A` and the description to `B`, each with ...", "`A` whose {0}
# is ...", a list of replacements under the key).
GIVEN = {
    "ANIMAL_PIECE_HAVE": 1, "DISASSEMBLE_CONFIRM": 1, "DUNGEON_TIME_ATTACK_RECORD2": 1,
    "EQUIPMENT_SUB_TITLE1": 2, "EQUIPMENT_SUB_TITLE2": 2, "EQUIPMENT_SUB_TITLE3": 2, "EQUIPMENT_SUB_TITLE4": 2,
    "FLOOR": 1, "FLOOR_ING": 1, "GOODS_PERIOD_REWARD_RUBY": 2, "INFINITY_MODE": 1, "LEVEL_UP_LOCK": 1,
    "MATERIAL_TAKE_PATH": 3, "PARTY_DUNGEON": 1, "PET_COMPOSE_CONFIRM": 1, "PET_PICK_CHOICE_NOT_HAVE": 2,
    "REBIRTH_STONE_RESTORE_TITLE": 1, "UNIT_REINFORCEMENT_RESULT": 3,
}


def render(slots: dict[str, int], quoted: dict[str, set[str]]) -> str:
    slots = {**slots, **{k: max(n, slots.get(k, 0)) for k, n in GIVEN.items()}}
    rows = []
    for key in sorted(set(slots) | set(quoted)):
        cols = [key, str(slots[key]) if key in slots else ""] + sorted(quoted.get(key, ()))
        rows.append("\t".join(cols))
    return HEADER + "\n".join(rows) + "\n"


def main() -> None:
    args = [a for a in sys.argv[1:] if a != "--check"]
    if len(args) != 1:
        raise SystemExit(__doc__)
    slots, quoted = extract(Path(args[0]), read_keys())
    text = render(slots, quoted)
    if "--check" in sys.argv[1:]:
        old = OUT.read_text(encoding="utf-8") if OUT.exists() else ""
        if old != text:
            raise SystemExit("extract_uses: uses.tsv is out of date; run without --check")
        print("uses.tsv is up to date")
        return
    OUT.write_text(text, encoding="utf-8")
    print(f"{len(slots)} keys with known placeholders, {len(quoted)} quoted texts, written to {OUT.name}")


if __name__ == "__main__":
    main()
