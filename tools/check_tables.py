#!/usr/bin/env python3
"""Check the data tables of data/tables against the rules their loaders rely on.

Usage: check_tables.py [TABLE_DIR]

The build embeds every table as it stands and the game reads rows by position, so a
short table, a row at the wrong place or a link to a row that is not there only shows
when that row is asked for in play. This check finds them all at once:
  - every table is a JSON array of flat records (numbers and strings) or nulls;
  - the tables whose row count the game fixes hold exactly that many rows (ROWS), and
    only `item` and `adventure` are empty;
  - in a table whose records carry "i", the record at position p has "i" = p, and no
    position holds null (a loader stores nothing there, so the row is lost);
  - every record of a table has the same keys, but for the keys OPTIONAL allows to be
    absent (the reader then takes its default);
  - every field that names a row of another table (LINKS) names one that exists;
  - every unit whose brain casts its own skill (CASTERS) names an active skill: a passive or
    a monster-skill row is refused by the brain, so such a unit would never cast;
  - every skill a battle rule names by index (RULE_SKILLS) is cast by at least one unit (a
    caster's "sk_i" or a row of the heroine's skill set), or the rule never happens in play;
  - every value listed in tools/table_values.tsv (the values the game is built around: the
    skills each unit casts, the rows rules name by index, the tables shipped whole) is the
    table's, so a regenerated table cannot drift from them.
Text keys are checked by gen_lang/check_texts.py. Needs nothing but python3; CI runs it.
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CARRIED = {"item", "adventure"}  # carried with the game and never loaded: empty

# Row counts the game fixes: index constants that run to the last row (monsters, pets,
# field objects, goods types), one row per record of another table (ring pet stats, big
# boss parts), lists of a fixed length (attendance days, daily missions, PvP shop) and the
# tables the game ships whole (buffs, bullets, animals, item sets, recipes, pet decks).
ROWS = {
    "ability": 474, "animal": 8, "animal_active": 2, "animal_buff": 5, "animal_buff_attack": 1,
    "artifact": 73, "attendance": 20, "buff": 30, "bullet": 56, "equipment_ability": 129,
    "equipment_deck": 18, "equipment_set": 9, "equipment_stat_armor": 11, "expedition": 4,
    "game_object": 21, "hero": 1, "material": 18, "mission_base": 45, "mission_daily": 7, "monster": 73,
    "monster_big": 4, "monster_big_obj": 4, "pet": 65, "pet_deck": 16, "pvp_shop": 21, "ring_pet": 61,
    "ring_pet_stat": 61, "shop_item_data": 73, "skill_hero": 43, "skill_monster": 19, "tap_dragon": 1,
}

# Keys a record may leave out (its reader takes the default): numbered groups that are
# filled only as far as a row needs them, and columns a few rows carry.
OPTIONAL = {
    "game_object": {"d_d"},
    "pet": {"dr_ut", "dr_ust", "dr_pt", "dr_rt", "dr_at", "dr_r"},
    "skill_hero": {"b_c1", "b_v1", "b_c2", "b_v2"},
    "skill_monster": {"bm_t", "bm_c", "bm_i", "a_r", "l_a", "sa_r", "l_sa", "de_r", "l_de", "sd_r", "l_sd", "h_r", "l_h"},
}

DIRECT_ATTACK = 9999  # a lunge of the shooter's own model: a bullet type without a row
ABILITY = re.compile(r"^(?:l_|r_|s_)?ab\d*_i$|^a_i\d?$")
SHOT = re.compile(r"^bu\d_i$")
UNIT_TABLES = ("hero", "pet", "monster", "monster_big", "game_object", "tap_dragon", "animal_active")


def links(table: str, key: str, row: dict) -> str | None:
    """The table whose row the field names, or None when the field names no row."""
    if key == "bu_t" and table in UNIT_TABLES:
        return "bullet_unit"
    if SHOT.match(key) and table in ("bullet_unit", "equipment_sub"):
        return "bullet"
    if key == "sk_i" and table in UNIT_TABLES:
        return "skill"
    if ABILITY.match(key) and table not in ("equipment_deck",):
        return "ability"
    if table == "equipment_set" and re.fullmatch(r"s\d_i", key):
        return "ability"
    if table == "equipment_set" and re.fullmatch(r"i_(w|s|acc|a)\d", key):
        return "equipment_base"
    fixed = {
        ("skill", "u_t_i"): {0: "skill_active", 1: "skill_passive", 2: "skill_monster"}.get(row.get("u_t")),
        ("skill_hero", "s_i"): "skill",
        ("skill_monster", "m_i"): "monster",
        ("equipment", "ba_i"): "equipment_base",
        ("equipment", "o_i"): "equipment_ability",
        ("equipment", "e_s_i"): "equipment_sub",
        ("equipment_base", "d_i"): "dress",
        ("styling", "d_i"): "dress",
        ("ring_pet", "o_i"): "ring_pet_ability",
        ("ring_pet", "p_i"): "pet",
        ("ring_pet_stat", "e_i"): "ring_pet",
        ("equipment_deck", "e_i"): "equipment",
        ("mission", "b_i"): "mission_base",
        ("pet_special_ability", "p_i"): "pet",
        ("monster_special_ability", "m_i"): "monster",
        ("pvp_shop", "s_i"): "artifact" if row.get("t") == 1 else None,
    }
    if (table, key) in fixed:
        return fixed[(table, key)]
    if key == "e_i" and table.startswith("equipment_stat_"):
        return "equipment"
    if key == "an_i" and table.startswith("animal_"):
        return "animal"
    if re.fullmatch(r"op\d_i", key) and table in ("equipment_ability", "ring_pet_ability"):
        return table + "_detail"
    if re.fullmatch(r"sl_\d+", key) and table == "equipment_album":
        return "equipment"
    return None


def read_tables(folder: Path) -> tuple[dict[str, list], list[str]]:
    tables, out = {}, []
    for path in sorted(folder.glob("*.json")):
        if path.stem == "lang_kr":
            continue
        try:
            data = json.loads(path.read_text(encoding="utf-8-sig"))
        except (ValueError, UnicodeDecodeError) as e:
            out.append(f"{path.name}: does not decode: {e}")
            continue
        if not isinstance(data, list):
            out.append(f"{path.name}: not a JSON array")
            continue
        tables[path.stem] = data
    return tables, out


def table_problems(tables: dict[str, list], counts: dict[str, int] = ROWS) -> list[str]:
    out = []
    for name, rows in sorted(tables.items()):
        records = [r for r in rows if isinstance(r, dict)]
        if name in CARRIED:
            if rows:
                out.append(f"{name}: a table nothing loads holds {len(rows)} rows")
            continue
        if not records:
            out.append(f"{name}: holds no rows")
            continue
        if name in counts and len(rows) != counts[name]:
            out.append(f"{name}: {len(rows)} rows, the game has {counts[name]}")
        indexed = any("i" in r for r in records)
        keys = set().union(*(r.keys() for r in records)) - OPTIONAL.get(name, set())
        for pos, row in enumerate(rows):
            if row is None:
                if indexed:
                    out.append(f"{name} row {pos}: null, so the row at that index is missing")
                continue
            if not isinstance(row, dict):
                out.append(f"{name} row {pos}: not a record")
                continue
            nested = sorted(k for k, v in row.items() if isinstance(v, (list, dict)) or v is None)
            if nested:
                out.append(f"{name} row {pos}: {nested} hold no number or string")
            if indexed and row.get("i") != pos:
                out.append(f"{name} row {pos}: \"i\" is {row.get('i')!r}")
            missing = sorted(keys - row.keys())
            if missing:
                out.append(f"{name} row {pos}: lacks {missing}")
    return out + link_problems(tables) + caster_problems(tables)


def link_problems(tables: dict[str, list]) -> list[str]:
    out = []
    for name, rows in sorted(tables.items()):
        for pos, row in enumerate(rows):
            if not isinstance(row, dict):
                continue
            for key, value in row.items():
                target = links(name, key, row)
                if target is None or not isinstance(value, int) or value < 0:
                    continue
                if target == "bullet" and value == DIRECT_ATTACK:
                    continue
                other = tables.get(target, [])
                if value >= len(other) or not isinstance(other[value], dict):
                    out.append(f"{name} row {pos} {key} {value}: no such row in {target}")
    return out


VALUES = ROOT / "tools" / "table_values.tsv"
ABSENT = "<absent>"
# Tables whose records carry no "i": a row of the expected values is the record with that key.
ROW_KEYS = {"expedition": "d_i", "animal_active": "an_i", "animal_buff": "an_i", "animal_buff_attack": "an_i"}


def read_values(path: Path = VALUES) -> list[tuple[str, str, str, object]]:
    """The expected values: (table, row, field, value), the value decoded from JSON."""
    out = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#") or line.startswith("table\t"):
            continue
        table, row, field, value = line.split("\t")
        out.append((table, row, field, json.loads(value)))
    return out


def derived(table: str, field: str, rec: dict):
    """A value the game derives from a record's fields, or the field itself."""
    if table == "bullet" and field == "speed":
        return (2000 if rec.get("m_t") == 1 else 1000) + rec.get("s_o", 0)
    if table == "game_object" and field == "has ability, skill":
        return [rec.get("ab_i", -1) >= 0, rec.get("sk_i", -1) >= 0]
    return rec.get(field, ABSENT)


def same(want, got) -> bool:
    if isinstance(want, dict) and set(want) == {"not"}:
        return got != ABSENT and not same(want["not"], got)
    if isinstance(want, bool) or isinstance(got, bool):
        return want is got
    if isinstance(want, (int, float)) and isinstance(got, (int, float)):
        return abs(want - got) <= 1e-9 * max(1.0, abs(want))
    return want == got


def value_problems(tables: dict[str, list], values) -> list[str]:
    out = []
    for table, row, field, want in values:
        rows = tables.get(table)
        where = f"{table} row {row} {field}"
        if rows is None:
            out.append(f"{where}: no table {table}")
            continue
        records = [r for r in rows if isinstance(r, dict)]
        if field == "row count":
            got = len(rows)
        elif field == "row exists":
            key, _, number = row.partition(" ")
            got = any(r.get(key) == int(number) for r in records)
        elif field == "ab_i set":
            first, _, last = row.partition("-")
            got = sorted({r.get("ab_i") for r in rows[int(first):int(last) + 1] if isinstance(r, dict)})
        else:
            pos = int(row)
            if table in ROW_KEYS:
                rec = next((r for r in records if r.get(ROW_KEYS[table]) == pos), None)
            else:
                rec = rows[pos] if pos < len(rows) else None
            if not isinstance(rec, dict):
                out.append(f"{where}: no such row")
                continue
            if table == "skill" and field == "monster brought":
                monsters = tables.get("skill_monster", [])
                link = rec.get("u_t_i", -1)
                ok = rec.get("u_t") == 2 and 0 <= link < len(monsters) and isinstance(monsters[link], dict)
                got = monsters[link].get("m_i") if ok else None
            else:
                got = derived(table, field, rec)
        if not same(want, got):
            out.append(f"{where}: {json.dumps(got, ensure_ascii=False)}, the game expects "
                       f"{json.dumps(want, ensure_ascii=False)}")
    return out


CASTERS = ("pet", "monster", "monster_big", "game_object", "tap_dragon")
USE_ACTIVE = 0


def caster_problems(tables: dict[str, list]) -> list[str]:
    out = []
    skills = tables.get("skill", [])
    for name in CASTERS:
        for pos, row in enumerate(tables.get(name, [])):
            if not isinstance(row, dict):
                continue
            skill = row.get("sk_i", -1)
            if not isinstance(skill, int) or skill < 0 or skill >= len(skills) or not isinstance(skills[skill], dict):
                continue
            if skills[skill].get("u_t") != USE_ACTIVE:
                out.append(f"{name} row {pos} sk_i {skill}: not an active skill, so it is never cast")
    return out


# Skills the battle rules name by index and find on the unit that casts them. (The trial's
# thunder 93 is cast by its stage and pet 47's iron ball 67 by its attacks: no rule looks
# for a unit holding them.)
RULE_SKILLS = {
    3: "the support pick draws the shield to a unit with an agro ability",
    15: "the support pick draws the defence-up to a unit with an agro ability",
    25: "the side's unit with the revival raises a fallen ally",
    44: "the side's unit with the heroine's revival raises her",
    45: "the side's unit with the agro skill draws the opponents' all-target attacks",
    94: "the tornado's caster moves in its own state",
    104: "the support pick draws Pochi's shield to a unit with an agro ability",
    105: "the once-a-fight skill that passes the stage",
    113: "the take-over forced when an opponent revives",
}
HERO_SKILLS = ("skill_hero", "s_i")


def rule_skill_problems(tables: dict[str, list], rules: dict[int, str] = RULE_SKILLS) -> list[str]:
    cast = set()
    for name in CASTERS:
        cast |= {r.get("sk_i") for r in tables.get(name, []) if isinstance(r, dict)}
    table, key = HERO_SKILLS
    cast |= {r.get(key) for r in tables.get(table, []) if isinstance(r, dict)}
    return [f"skill {skill} ({rule}): no unit casts it, so the rule never happens in play"
            for skill, rule in sorted(rules.items()) if skill not in cast]


def main() -> None:
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "data" / "tables"
    tables, found = read_tables(folder)
    found += table_problems(tables) + rule_skill_problems(tables)
    values = read_values()
    found += value_problems(tables, values)
    for p in found:
        print(p)
    rows = sum(len(t) for t in tables.values())
    print(f"check_tables: {len(tables)} tables, {rows} rows and {len(values)} expected values checked, "
          f"{len(found)} problems")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
