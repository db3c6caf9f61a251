#!/usr/bin/env python3
"""Write data/tables/ability.json (474 rows) and the ABILITY_n texts of texts.tsv.

The effect type and global flag of every row come from the lists below; the Korean
description is composed from the words of the id's constant name (ability_enum.h).
Run from anywhere; rewrites the ABILITY_n block of tools/gen_lang/texts.tsv.
"""
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ENUM = ROOT / "src" / "logic" / "ability" / "ability_enum.h"
TABLE = ROOT / "data" / "tables" / "ability.json"
TEXTS = ROOT / "tools" / "gen_lang" / "texts.tsv"

names = [None] * 474
for m in re.finditer(r"static constexpr int (TYPE_[A-Z0-9_]+) = (\d+);", ENUM.read_text()):
    if m.group(1) != "TYPE_COUNT":
        names[int(m.group(2))] = m.group(1)
assert all(names)

# Rows 0..92 as they are fixed.
GLOBAL_LOW = {0, 5, 7, 9, 14, 36, 40, 43, 51, 70, 75, 76, 79, 83, 90}
FLAG_LOW = {1, 2, 28, 49, 57, 60, 61, 86, 89}
STAT_LOW = {0, 4, 5, 6, 7, 9, 14, 16, 22, 24, 27, 29, 36, 40, 41, 43, 48, 53, 62, 64, 66, 67, 68, 69, 70, 71, 73, 74,
            77, 79, 80, 81, 82, 83, 87, 88, 90, 91}

# Ids above 92 that features read as flags or as full values.
FLAG_HIGH = {108, 163, 174, 179, 181, 184, 198, 199, 200, 277, 473}
FULL_HIGH = {115, 129, 131, 154, 155, 291, 296, 300, 308, 314, 326, 345, 467}

# Stat-changing ids (the stat converter) and the ids the global stores serve.
STAT_IDS = {80, 91, 161, 272, 312, 40, 150, 151, 192, 204, 206, 207, 208, 209, 210, 211, 230, 238, 242, 9, 122, 260,
            137, 144, 185, 293, 302, 311, 367, 348, 396, 397, 398, 402, 404, 469, 36, 14, 90, 188, 190, 205, 212, 213,
            214, 215, 216, 217, 231, 239, 243, 123, 259, 141, 167, 276, 298, 305, 316, 405, 53, 218, 219, 220, 221,
            222, 223, 232, 234, 236, 240, 244, 246, 143, 176, 330, 399, 224, 225, 226, 227, 228, 229, 233, 237, 235,
            241, 245, 247, 118, 140, 164, 331, 309, 79, 194, 70, 258, 261, 262, 269, 147, 153, 304, 332, 333, 334,
            335, 336, 337, 377, 401, 403, 406, 67, 158, 248, 249, 390, 270, 139, 156, 470, 472, 24, 159, 389, 313,
            250, 251, 252, 142, 408, 77, 263, 264, 265, 149, 195, 393, 394, 465, 178, 255, 256, 257, 146, 391, 392,
            466, 196, 266, 267, 268, 152, 387, 388}
GLOBAL_TO_LOCAL = {201: 6, 168: 6, 197: 6, 317: 6, 395: 6, 400: 6, 407: 6, 43: 22, 183: 4, 145: 4, 253: 4, 254: 4,
                   125: 16, 119: 132, 120: 68, 7: 27, 134: 133, 136: 175, 138: 137, 310: 311, 366: 367, 203: 274,
                   128: 273, 116: 117, 160: 184, 75: 78, 76: 78, 83: 82, 278: 105, 307: 135, 315: 64, 323: 64,
                   318: 114, 322: 19, 361: 362}
LOCAL_IDS = set(GLOBAL_TO_LOCAL.values())
# Ids the stat store files by audience and the ability store's audience and team-level ids.
STAT_AUDIENCE = {150, 14, 304, 159, 234, 235, 387, 390, 391, 393, 90, 151, 236, 237, 269, 270, 388, 389, 392, 394,
                 194, 313, 195, 196, 230, 231, 232, 233, 70, 305, 293, 206, 212, 218, 224, 332, 207, 213, 219, 225,
                 333, 208, 214, 220, 226, 334, 209, 215, 221, 227, 335, 210, 216, 222, 228, 336, 465, 211, 217, 223,
                 229, 337, 238, 239, 240, 241, 248, 250, 255, 261, 263, 266, 242, 243, 244, 245, 249, 251, 256, 262,
                 264, 267, 139, 140, 141, 142, 143, 144, 146, 147, 149, 152, 153, 156, 185, 164, 167, 176, 9, 190, 272,
                 276, 302, 298, 316, 377, 330, 331, 396, 472, 401, 404, 405, 408, 406, 258, 259, 260, 40, 36, 79}
ABILITY_AUDIENCE = {0, 5, 111, 288, 290, 374, 112, 113, 126, 328, 338, 343, 354, 355, 464, 378, 384, 301, 160, 128, 93,
                    51, 197, 76, 168, 75, 145, 253, 254, 299, 307, 317, 315, 318, 322, 361, 395, 400, 407}
GLOBAL = (set(GLOBAL_TO_LOCAL) | STAT_AUDIENCE | ABILITY_AUDIENCE) - LOCAL_IDS
# Stat ids above 92 that serve a whole side by name.
for i in STAT_IDS:
    if i > 92 and re.search(r"_ALL($|_)|_PET|_HERO|ENEMY", names[i]):
        GLOBAL.add(i)
GLOBAL -= LOCAL_IDS
TEAM_FULL = {343}
TRIGGER = re.compile(r"DURING_ATTACK|AUTO_USE|WHEN_HP_LOW|AFTER_|^TYPE_MAKE_|^TYPE_SKILL_(?!.*(ADD|REDUCE|COUNT|RATIO))|"
                     r"COUNTER_ATTACK|REFLECT|BERSERKER_MODE$|BLOOD_SUCKING|REVIVAL_ONCE")
FLAG = re.compile(r"IMMUNITY|_INFINITY$|CHANGE_TARGET|UNIQUE$|OBSESSION|AGRO")


def effect_type(i):
    if i <= 92:
        return 3 if i in FLAG_LOW else 2 if i in STAT_LOW else 1
    if i in FLAG_HIGH:
        return 3
    if i in FULL_HIGH or i in TEAM_FULL:
        return 1
    if i in STAT_IDS:
        return 2
    if i in GLOBAL_TO_LOCAL:
        return effect_type(GLOBAL_TO_LOCAL[i])
    n = names[i]
    if FLAG.search(n) and not re.search(r"PROB_ADD|RATIO_ADD|COUNT_ADD", n):
        return 3
    if re.search(r"_ADD|_REDUCE|_SUB|_COUNT|_MAX", n):
        return 2
    if TRIGGER.search(n):
        return 1
    return 2


def is_global(i):
    return (i in GLOBAL_LOW) if i <= 92 else (i in GLOBAL)


WORDS = {
    "GOLD": "골드", "ATK": "공격력", "DEF": "방어력", "HP": "체력", "SKILL": "스킬", "ATTACK": "공격", "SPEED": "속도",
    "MOVE": "이동", "CRITICAL": "치명타", "PROB": "확률", "RATIO": "배율", "DODGE": "회피", "COOLTIME": "쿨타임",
    "DURATION": "지속시간", "SEC": "", "ALL": "아군 전체", "HERO": "베스크", "PET": "펫", "SHORT": "근거리",
    "LONG": "원거리", "RANGE": "", "GROUND": "지상", "SKY": "공중", "UNIT": "유닛", "BOSS": "보스", "DRAGON": "드래곤",
    "MONSTER": "몬스터", "DAMAGE": "피해", "HURT": "받는", "REDUCE": "감소", "ADD": "증가", "SUB": "감소",
    "ENEMY": "적", "MAKE": "소환", "SUMMON": "소환수", "COUNT": "수", "BUFF": "버프", "POISON": "독", "IMMUNITY": "면역",
    "SHOCK": "감전", "BLEEDING": "출혈", "DAZZLE": "현혹", "STUN": "기절", "HEAL": "치유", "SHIELD": "보호막",
    "REFLECT": "반사", "REVIVAL": "부활", "INVINCIBLE": "무적", "TIME": "시간", "SLOW": "느림", "WHEN": "일 때",
    "DURING": "중", "AFTER": "후", "AT": "대상", "EXCEPT": "제외", "TYPE": "형", "MAGIC": "마법", "DEFENCE": "방어",
    "SPECIAL": "특수", "REWARD": "보상", "BOX": "상자", "MATERIAL": "재료", "REBIRTH": "환생", "POINT": "포인트",
    "STAGE": "스테이지", "PASS": "통과", "LEVEL": "레벨", "MAX": "최대", "REINFORCEMENT": "강화", "INFINITY": "무한",
    "TOWER": "탑", "EXPEDITION": "원정", "PARTY": "파티", "IS": "", "EQUIP": "장착", "SET": "세트", "USE": "사용",
    "AUTO": "자동", "SELF": "자신", "LOW": "낮음", "TARGET": "대상", "CHANGE": "변경", "THUNDER": "천둥",
    "BLACK": "검은", "FIREBALL": "화염구", "FIRE": "불꽃", "GHOST": "유령", "SLIME": "슬라임", "KING": "킹",
    "SKELETON": "해골", "MARTIN": "마틴", "MINI": "미니", "BALL": "볼", "DWARF": "드워프", "TELEPORT": "순간이동",
    "BERSERKER": "광폭화", "MODE": "모드", "SWORD": "검", "SPIRIT": "정령", "CURSE": "저주", "PUMPKIN": "호박",
    "WIND": "바람", "PRESSURE": "압력", "GRAVITY": "중력", "ROOM": "방", "CAVE": "동굴", "CURSED": "저주받은",
    "DOOR": "문", "FREE": "무료", "DUNGEON": "던전", "GRADE": "등급", "USING": "기반", "TOTAL": "합계",
    "RANDOM": "무작위", "ONCE": "1회", "TWO": "2마리", "THREE": "3회", "MORE": "추가", "GUARD": "수호",
    "OBSESSION": "집착", "AGRO": "도발", "FLAT": "평탄", "MOTION": "동작", "CHARACTER": "캐릭터", "UNIQUE": "고유",
    "TINY": "작아짐", "CLOCKING": "은신", "SILHOUETTE": "분신", "BLOOD": "흡혈", "SUCKING": "", "COUNTER": "반격",
    "JUDGE": "심판", "CLAW": "발톱", "DRAGONS": "드래곤", "SHOWER": "소나기", "TIMES": "연속", "3TIMES": "3연속",
    "ATTCK": "공격", "STATUS": "상태", "RECOVERY": "회복", "DEAD": "즉사", "START": "시작", "BATTLE": "전투",
    "PINK": "핑크", "FLARE": "플레어", "DRUM": "드럼", "BOMB": "폭탄", "BUMB": "폭탄", "STONE": "스톤", "RING": "링",
    "WOOD": "나무", "ARMOR": "갑옷", "3SET": "3세트", "GIANT": "거인", "GOLEM": "골렘", "OBJ": "오브젝트",
    "STAT": "능력치", "LIGHTNING": "번개", "SHADOW": "그림자", "ARROW": "화살", "ROCK": "바위", "ICE": "얼음",
    "MUMU": "무무", "SONATA": "소나타", "KAI": "카이", "LIME": "라임", "LION": "라이온", "RACCOON": "너구리",
    "GOLDY": "골디", "NOAH": "노아", "PRING": "프링", "IRENE": "아이린", "ROSE": "로즈", "MOMO": "모모",
    "MIU": "미우", "RON": "론", "RONI": "로니", "CINDY": "신디", "ANNA": "안나", "ELLY": "엘리", "LENA": "레나",
    "LALA": "라라", "POCHI": "포치", "POBI": "포비", "AKADI": "아카디", "CLARE": "클레어", "SCARLET": "스칼렛",
    "MAY": "메이", "LAHM": "람", "ROEN": "로엔", "GOLDY_GOLD": "골디 골드", "TO": "에게", "ABLE": "",
    "BOOST": "강화", "ALL_STAT": "전 능력치", "SPLASH": "범위", "KNOCK": "넉백", "BACK": "", "SKIP": "건너뛰기",
    "2": "2", "ONE": "1", "CARD": "카드", "EQUIPMENT": "장비", "HIT": "적중", "NORMAL": "일반", "IN": "",
    "AND": "및", "ARE": "", "C": "C", "EXIST": "존재", "GON": "곤", "IF": "", "JENNY": "제니", "PLUS": "추가",
    "TYPE2": "2형", "HEALTH": "체력", "ARTIFACT": "유물", "DECK": "덱", "DOLL": "인형", "ANIMAL": "동물",
}


def words(name):
    out = []
    for tok in name[5:].split("_"):
        w = WORDS.get(tok)
        if w is None:
            w = tok.capitalize() if not tok.isdigit() else tok
            w = UNKNOWN.setdefault(tok, w)
        if w:
            out.append(w)
    return " ".join(out)


UNKNOWN = {}
PETS = [None] * 65


def text(i):
    n = names[i]
    et = effect_type(i)
    if 410 <= i <= 463 or i == 471:
        return "{5}의 모든 공격으로 받는 피해 {0}% 감소"
    pct = "%" if i not in {7, 27, 29, 48, 66, 69, 81, 97, 104, 105, 112, 113, 193, 278, 296, 341, 378, 383, 384, 409,
                           468} else ""
    unit = "초" if "SEC" in n or "DURATION" in n else ""
    body = words(n).replace(" 증가", "").replace(" 감소", "")
    verb = "감소" if re.search(r"REDUCE|_SUB", n) else "증가"
    if et == 3:
        return f"{words(n)} 효과"
    if et == 1:
        return f"{{1}}% 확률로 {body} 발동 (효과 {{0}}{pct}{unit}, 지속 {{3}}초, 쿨타임 {{2}}초)"
    return f"{body} {{0}}{pct}{unit} {verb}"


rows = []
for i in range(474):
    row = {"i": i, "d": f"ABILITY_{i + 1}", "g_b": 1 if is_global(i) else 0, "e_t": effect_type(i)}
    rows.append(row)
TABLE.write_text("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n", encoding="utf-8")

lines = TEXTS.read_text(encoding="utf-8").split("\n")
lines = [l for l in lines if not re.match(r"ABILITY_\d+\t", l) and l != "# ability descriptions (table \"ability\")"]
while lines and lines[-1] == "":
    lines.pop()
lines.append("# ability descriptions (table \"ability\")")
for i in range(474):
    lines.append(f"ABILITY_{i + 1}\t{text(i)}")
TEXTS.write_text("\n".join(lines) + "\n", encoding="utf-8")
if UNKNOWN:
    print("words kept as written:", " ".join(sorted(UNKNOWN)))
