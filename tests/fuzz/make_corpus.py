#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into tests/fuzz/corpus/<name>/.

Run again after a format changes; inputs added by hand (regression inputs, named
crash-*, leak-*, timeout-* or escape-*) are left alone. Ciphered seeds use the build's
default packet key and need the openssl command.
"""
import base64
import gzip
import json
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
CORPUS = os.path.join(HERE, "corpus")
KEY = b"vesk-default-key"
IV = b"vesk-default-iv0"


def put(name, file, data):
    d = os.path.join(CORPUS, name)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(d, file), "wb") as f:
        f.write(data)


def tiny_png(w, h):
    """A w x h opaque white RGBA PNG."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\0" + b"\xff" * 4 * w for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def fixture(rel):
    with open(os.path.join(ROOT, "tests", "fixtures", rel), "rb") as f:
        return f.read()


def cipher(text):
    """The packet cipher: AES-128-CBC, last block zero-filled, standard Base64."""
    raw = text.encode("utf-8")
    raw += b"\0" * ((-len(raw)) % 16)
    out = subprocess.run(["openssl", "enc", "-aes-128-cbc", "-nopad", "-K", KEY.hex(), "-iv", IV.hex()],
                         input=raw, capture_output=True, check=True).stdout
    return base64.b64encode(out).decode("ascii")


def raw_deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def zip_archive(entries):
    out, central = b"", b""
    for name, content, deflate in entries:
        name = name.encode("utf-8")
        data = raw_deflate(content) if deflate else content
        crc = zlib.crc32(content) & 0xFFFFFFFF
        method = 8 if deflate else 0
        offset = len(out)
        out += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0, crc, len(data), len(content), len(name), 0)
        out += name + data
        central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0, crc, len(data),
                               len(content), len(name), 0, 0, 0, 0, 0, offset) + name
    count = len(entries)
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, len(central), len(out), 0)
    return out + central + end


def zip_seeds():
    put("zip", "one_stored", zip_archive([("a.txt", b"hello", False)]))
    put("zip", "deflated_in_folder", zip_archive([("dir/", b"", False), ("dir/b.json", b'{"k":[1,2,3]}' * 8, True)]))
    put("zip", "two_entries", zip_archive([("x/y/z.bin", bytes(range(64)), True), ("top.txt", b"top", False)]))
    put("zip", "climbs_out", zip_archive([("../../../../out.txt", b"no", False)]))
    put("zip", "absolute", zip_archive([("/tmp/vesk-fuzz-absolute.txt", b"no", False)]))  # absolute path on purpose: refused
    put("zip", "empty_archive", zip_archive([]))


def skpk_str(s):
    b = s.encode("utf-8")
    return struct.pack("<H", len(b)) + b


def skpk_transform(x=0.0, y=0.0, r=0.0, sx=1.0, sy=1.0):
    return struct.pack("<5f", x, y, r, sx, sy)


def skpk_body(with_atlas):
    body = b""
    if with_atlas:
        xml = fixture("display_anim/parts.xml")
        png = fixture("display_anim/parts.png")
        body += b"\x01" + struct.pack("<I", len(xml)) + xml + struct.pack("<I", len(png)) + png
    else:
        body += b"\x00"
    body += struct.pack("<H", 1)  # one armature
    body += skpk_str("hero")
    body += struct.pack("<H", 2)  # bones
    body += skpk_str("root") + struct.pack("<h", -1) + skpk_transform()
    body += skpk_str("arm") + struct.pack("<h", 0) + skpk_transform(4, 2, 30)
    body += struct.pack("<H", 1)  # slots
    body += skpk_str("arm_slot") + struct.pack("<HhIh", 1, 0, 0xFFFFFFFF, 0)
    body += struct.pack("<H", 2)
    body += skpk_str("parts/arm") + skpk_transform() + struct.pack("<ff", 0.5, 0.5)
    body += skpk_str("parts/body") + skpk_transform(1, 1) + struct.pack("<ff", 0.0, 1.0)
    body += struct.pack("<H", 2)  # animations
    # A looping walk with every kind of timeline and an event.
    body += skpk_str("walk") + struct.pack("<fH", 1.0, 0)
    body += struct.pack("<H", 3)
    body += struct.pack("<HBH", 1, 0, 2) + struct.pack("<3f", 0, 0, 0) + struct.pack("<3f", 1, 5, 5)
    body += struct.pack("<HBH", 1, 1, 2) + struct.pack("<3f", 0, 0, 0) + struct.pack("<3f", 0.5, 90, 0)
    body += struct.pack("<HBH", 0, 2, 1) + struct.pack("<3f", 0, 2, 2)
    body += struct.pack("<H", 2)
    body += struct.pack("<HBH", 0, 0, 2) + struct.pack("<fi", 0, 0) + struct.pack("<fi", 0.5, 1)
    body += struct.pack("<HBH", 0, 1, 2) + struct.pack("<fI", 0, 0xFFFFFFFF) + struct.pack("<fI", 1, 0xFF0000FF)
    body += struct.pack("<H", 1) + struct.pack("<f", 0.5) + skpk_str("step")
    # A one-shot of no length.
    body += skpk_str("idle") + struct.pack("<fH", 0.0, 1) + struct.pack("<HHH", 0, 0, 0)
    return body


def skpk_seeds():
    for name, atlas in (("no_atlas", False), ("with_atlas", True)):
        body = skpk_body(atlas)
        # The target reads each input as a whole file and as a body behind a correct header.
        put("skpk", name + "_body", body)
        header = struct.pack("<IHHII", 0x4B504B53, 1, 0, len(body), zlib.crc32(body) & 0xFFFFFFFF)
        put("skpk", name + "_file", header + body)


def table_seeds():
    parent = [{"idx": 1, "name": "slime"}, None, {"idx": 2}, {"idx": 7, "name": "boss"}]
    attach = [{"parent_idx": 1, "stat_type": 3, "value": 1.5}, {"parent_idx": 9, "stat_type": 1},
              {"parent_idx": 7, "stat_type": 2, "value": -4}]
    put("table", "parent_and_attach", json.dumps(parent) + "\0" + json.dumps(attach))
    put("table", "bom_parent_only", "\ufeff" + json.dumps(parent))
    put("table", "wrong_types", json.dumps([{"idx": "one"}, {"idx": 1.5}]) + "\0" + json.dumps([{"parent_idx": []}]))
    put("table", "not_an_array", '{"idx":1}\0[1,2]')


def json_seeds():
    put("json", "object", '{"a":1,"b":[true,false,null],"c":{"d":"\\u00e9\\ud83d\\ude00"},"e":-1.5e-3}')
    put("json", "bom_array", "\ufeff[1,2,3]")
    put("json", "duplicate_keys", '{"k":1,"k":2}')
    put("json", "big_numbers", "[18446744073709551615,-9223372036854775808,1e308]")
    put("json", "deep", "[" * 40 + "]" * 40)


def inflate_seeds():
    for name, data in (("text", b"the quick brown fox " * 20), ("bytes", bytes(range(256))), ("empty", b"")):
        d = raw_deflate(data)
        put("inflate", name, struct.pack("<I", len(data)) + d)
    put("inflate", "stored_block", struct.pack("<I", 3) + b"\x01\x03\x00\xfc\xffabc")
    put("inflate", "gzip", gzip.compress(b"the quick brown fox " * 20, mtime=0))


def xml_seeds():
    put("atlas", "fixture", fixture("display/atlas.xml"))
    put("atlas", "parts", fixture("display_anim/parts.xml"))
    put("atlas", "out_of_picture",
        '<TextureAtlas imagePath="a.png"><SubTexture name="far" x="1000000" y="-5" width="40" height="99999"/>'
        '<SubTexture name="neg" x="3" y="3" width="-8" height="4" frameX="-1" frameY="-1" frameWidth="2" frameHeight="2"/>'
        '</TextureAtlas>')
    put("bmfont", "fixture", fixture("display/digits.fnt"))
    put("bmfont", "kerning_and_huge",
        '<font><info face="x" size="-12"/><common lineHeight="0" base="9"/><chars>'
        '<char id="65" x="30" y="10" width="100" height="100" xoffset="1" yoffset="1" xadvance="5"/>'
        '<char id="4294967295" x="0" y="0" width="1" height="1"/></chars>'
        '<kernings><kerning first="65" second="65" amount="-2"/></kernings></font>')
    put("pex", "fixture", fixture("display_anim/spark.pex"))
    put("pex", "radial_many",
        '<particleEmitterConfig><emitterType value="1"/><maxParticles value="100000"/>'
        '<particleLifeSpan value="0"/><duration value="2"/><maxRadius value="50"/><minRadius value="1"/>'
        '<rotatePerSecond value="360"/><blendFuncDestination value="1"/></particleEmitterConfig>')
    put("pex", "embedded_texture",
        '<particleEmitterConfig><texture name="dot.png" data="%s"/><maxParticles value="5"/>'
        '</particleEmitterConfig>' % base64.b64encode(gzip.compress(tiny_png(2, 2), mtime=0)).decode("ascii"))


def reply_seeds():
    put("reply", "plain_fields", "ok|1|hello|")
    put("reply", "plain_crlf", "\r\nfail|-1|\n\r")
    put("reply", "bare_word", "notexist")
    put("reply", "ciphered", cipher("ok|5|t1234567890123456|"))
    put("reply", "empty", "")
    # What a server prints before its header: blank lines, a byte-order mark, a space.
    put("reply", "led_by_blank_lines", "\r\n\r\nh|1|-1|")
    put("reply", "led_by_byte_order_mark", "\ufeff h|{\"user\":{\"i\":{\"n\":\"a\\\\\\\"}}}b\"}}}|")
    put("reply", "led_bare_header", "\n\nh")


def reply_handler_seeds():
    # First byte: the request (its place in the target's table), plus 0x80 when the
    # target is to cipher the answer; the rest is the answer text.
    doc = json.dumps({"user": {"i": {"l_s_t": 1767225600000, "uid": "u42"}}, "hero": {"i": {"1": {"lv": 9}}}},
                     separators=(",", ":"))
    answers = [
        ("login", "login_req|ok|7"),
        ("account_register", "account_register_req|1|u9001"),
        ("server_ip_get", "server_ip_get_req|ok|1|10.0.0.1|10.0.0.2"),
        ("current_version", "game_version|1.7.19"),
        ("maintenance", "maintenance_get_req|2026-12-29-03-00|2026-12-29-05-00"),
        ("platform_get", "platform_get_req|u77|5|1|pid"),
        ("platform_add", "platform_add2_req|u77"),
        ("platform_version_set", "platform_version_set_req|ok"),
        ("platform_version_get", "platform_version_get_req|5"),
        ("platform_remove", "platform_remove_req|ok"),
        ("platform_remove_done", "platform_remove_req|ok"),
        ("save_data_save", "save_data_save4_req|ok"),
        ("my_info", "get_my_info2_req|1767225600"),
        ("ban_get", "ban_get_req|1"),
        ("basic_info", "save_data_reserve_get_req|" + doc),
        ("reward_reserve", "reward_reserve_get_req|1|2|100|0|3|50"),
        ("save_data_get", "save_data_get2_req|" + doc),
        ("purchase_reserve_remove", "purchase_goods_reserve_remove_req|ok"),
        ("rebirth_buff", "rebirth_buff_enable2_req|20"),
        ("hero_rebirth_point_reset", "hero_rebirth_point_reset_req|1"),
        ("infinity_tower_restore", "infinity_tower_restore_req|0"),
        ("pet_deck_refund", "pet_deck_refund_req|1"),
        ("tnkad_get", "tnkad_get_req|30"),
        ("game_end_time_get", "game_end_time_get_req|3600"),
        ("iap_payload", "payload-7f3a9c"),
    ]
    for kind, (name, text) in enumerate(answers):
        put("reply_handlers", name, bytes([kind]) + text.encode())
        put("reply_handlers", name + "_ciphered", bytes([0x80 | kind]) + text.encode())
    put("reply_handlers", "platform_get_new", bytes([5]) + b"platform_get_req|-1|0|1|pid")
    put("reply_handlers", "login_notexist", bytes([0]) + b"login_req|fail|notexist")
    put("reply_handlers", "save_data_get_led", bytes([16]) + b"\n\nh|" + doc.encode() + b"|")
    put("reply_handlers", "save_data_get_none", bytes([16]) + b"h|-1|")
    put("reply_handlers", "basic_info_none", bytes([14]) + b"\xef\xbb\xbfh|-1|")


def save_seeds():
    group = {"i": {"1": {"lv": 3, "exp": 10.5}, "2": {"lv": 1}}, "l_s_t": 1767225600000}
    text = json.dumps(group, separators=(",", ":"))
    # First byte: group index * 2, plus 1 when the rest is to be ciphered by the target.
    put("save_group", "user_plain", bytes([0 * 2 + 1]) + text.encode())
    put("save_group", "dungeon_plain", bytes([2 * 2 + 1]) + b'{"i":{"24":{"c_s":12}}}')
    put("save_group", "pet_ciphered", bytes([18 * 2]) + cipher(text).encode())
    put("save_group", "game_ciphered", bytes([1 * 2]) + cipher('{"i":{"s":1}}').encode())
    put("save_group", "not_json", bytes([5 * 2 + 1]) + b"{broken")
    put("save_group", "not_cipher", bytes([7 * 2]) + b"@@not base64@@")

    doc = {"user": {"i": {"l_s_t": 1767225600000, "uid": "t1234567890123456"}},
           "dungeon": {"i": {"24": {"c_s": 30}}}, "pet_v2": {"i": {"1": {"lv": 2}, "2": {"lv": 4}}},
           "hero": {"i": {"1": {"lv": 9}}}, "pvp_shop": None}
    put("save_document", "document", json.dumps(doc))
    put("save_document", "old_pet_key", json.dumps({"pet": {"i": [1, 2, 3]}, "user": {"i": {"l_s_t": -9999}}}))
    put("save_document", "bad_member", json.dumps({"hero": {"i": {}}, "skill": [1, 2], "user": "x"}))
    put("save_document", "not_object", "[1,2,3]")


def record_reader_seeds():
    # First byte: group index * 2, plus 1 when the JSON is the record's "i" member.
    seeds = [
        ("user", 0, 0, {"i": {"uid": "t1234567890123456", "s_v": 3, "g": 50, "is_s_f": False}}),
        ("game", 1, 0, {"u_b": False, "gs_ti": 300, "gs_ty": 2, "p_r_r": -1}),
        ("dungeon", 2, 1, {"20": {"i": 20, "c_s": 6, "m_s_t": 6, "m_s_a": 9, "p_c": 2, "d_s_p": False}}),
        ("dungeon_party", 2, 1, {"26": {"i": 26, "c_s": 1, "p_i": {"0": 3, "1": -1}, "e_i": {"h": 5.5}}}),
        ("hero", 13, 1, {"l": 12, "r_l": 2147483647, "lv_l": True, "b_i": {"a_a": 0.5}, "st_i": {"e_i": 2}}),
        ("skill", 15, 1, {"3": {"l": 4}, "7": {"l": 1e12}}),
        ("skill_etc", 16, 0, {"h_ps": True}),
        ("skill_set", 17, 0, {"i": {"0": {"s_i": {"0": 3, "1": -1}}}, "e_i": {"c_s_i": 0}}),
        ("pet", 18, 1, {"0": {"i": 0, "st": 99, "l": -3, "t_l": 50, "r_l": 5, "c_c": 4, "lv_l": False}}),
        ("pet_free", 19, 1, {"0": {"t": 1, "c": 2}}),
        ("pet_party", 20, 0, {"i": {"0": {"0": 3, "5": 8}}, "e_i": {"c_p_": 1}}),
        ("pet_fix_free", 22, 1, {"0": {"c": 3}}),
        ("monster", 31, 1, {"5": 120, "6": -4}),
        ("ad", 34, 1, {"0": 1767225600.5, "3": None}),
        ("animal", 42, 1, {"0": {"i": 0, "l": 3, "s_b_i": 1, "p": 7}}),
        ("animal_shop", 43, 1, {"0": {"a_i": 1, "c_t": 0, "v": 30, "d_b": False}}),
        ("wrong_kind", 2, 1, {"20": {"i": 20, "c_s": "six"}}),
    ]
    for name, index, wrapped, record in seeds:
        put("record_reader", name, bytes([index * 2 + wrapped]) + json.dumps(record, separators=(",", ":")).encode())


def main():
    zip_seeds()
    skpk_seeds()
    table_seeds()
    json_seeds()
    inflate_seeds()
    xml_seeds()
    reply_seeds()
    reply_handler_seeds()
    save_seeds()
    record_reader_seeds()
    return 0


if __name__ == "__main__":
    sys.exit(main())
