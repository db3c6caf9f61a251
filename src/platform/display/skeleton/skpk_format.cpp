/*
 * Converts a skeleton package to and from its binary form: a 16-byte header with magic, version,
 * flags, body length and CRC-32, then the body, with numbers stored low byte first. The format has
 * no field tags, so write_armature and read_armature must handle the same fields in the same
 * order, and a change to one needs the same change in the other. Writing finishes the body before
 * the header, which needs its size and checksum. Reading checks the header, then parses the body
 * with a second reader; damage found at any depth is thrown as parse_error and becomes an empty
 * result in read.
 */
#include "platform/display/skeleton/skpk_format.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vesk::platform {

namespace {

// ---- writing ----------------------------------------------------------------

class byte_writer {
 public:
  void u8(uint8_t in_v) { out_.push_back(in_v); }
  void u16(uint16_t in_v) {
    u8(static_cast<uint8_t>(in_v));
    u8(static_cast<uint8_t>(in_v >> 8));
  }
  // Takes an int so that a value outside 16 bits is refused instead of wrapping. The -1 for "no
  // parent" or "no display" is stored as 0xFFFF, and the reader's i16 turns it back by its signed
  // cast.
  void i16(int in_v) {
    if (in_v < std::numeric_limits<int16_t>::min() || in_v > std::numeric_limits<int16_t>::max())
      throw std::length_error("skpk: index out of range");
    u16(static_cast<uint16_t>(static_cast<int16_t>(in_v)));
  }
  void u32(uint32_t in_v) {
    u16(static_cast<uint16_t>(in_v));
    u16(static_cast<uint16_t>(in_v >> 16));
  }
  void i32(int32_t in_v) { u32(static_cast<uint32_t>(in_v)); }
  void f32(float in_v) { u32(std::bit_cast<uint32_t>(in_v)); }
  // Lists and strings hold at most 65535 items or bytes. A longer one throws std::length_error,
  // which passes through write to its caller.
  void count(size_t in_n) {
    if (in_n > 0xFFFF) throw std::length_error("skpk: list too long");
    u16(static_cast<uint16_t>(in_n));
  }
  // The length counts bytes and no terminator follows: "arm" becomes 03 00 61 72 6D.
  void str(const std::string& in_s) {
    count(in_s.size());
    out_.insert(out_.end(), in_s.begin(), in_s.end());
  }
  // A 32-bit length, because an atlas picture or its XML can outgrow the 65535 bytes that str
  // allows.
  void blob(const void* in_data, size_t in_size) {
    if (in_size > 0xFFFFFFFFu) throw std::length_error("skpk: block too long");
    u32(static_cast<uint32_t>(in_size));
    auto p = static_cast<const uint8_t*>(in_data);
    out_.insert(out_.end(), p, p + in_size);
  }
  void transform(const skeleton_transform& in_t) {
    f32(in_t.x);
    f32(in_t.y);
    f32(in_t.rotation);
    f32(in_t.scale_x);
    f32(in_t.scale_y);
  }
  std::vector<uint8_t>& bytes() { return out_; }

 private:
  std::vector<uint8_t> out_;
};

// ---- reading ----------------------------------------------------------------

struct parse_error {
  // What read passes on as out_error. With a type of its own, the catch there leaves other
  // exceptions, such as a failed allocation, to the caller.
  std::string reason;
};

class byte_reader {
 public:
  explicit byte_reader(std::span<const uint8_t> in_bytes) : bytes_(in_bytes) {}

  size_t remaining() const { return bytes_.size() - pos_; }
  void need(size_t in_n, const char* in_what) const {
    // Compares with the bytes left instead of adding in_n to pos_, so a huge length cannot
    // overflow the sum. Since pos_ moves only after this test, it stays within the data and
    // remaining() cannot wrap.
    if (remaining() < in_n) throw parse_error{std::string("truncated at ") + in_what};
  }
  uint8_t u8(const char* in_what) {
    need(1, in_what);
    return bytes_[pos_++];
  }
  uint16_t u16(const char* in_what) {
    need(2, in_what);
    uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  int i16(const char* in_what) { return static_cast<int16_t>(u16(in_what)); }
  uint32_t u32(const char* in_what) {
    // Two statements, because the operands of | have no fixed order of evaluation and the low half
    // must be read first.
    uint32_t lo = u16(in_what);
    uint32_t hi = u16(in_what);
    return lo | (hi << 16);
  }
  int32_t i32(const char* in_what) { return static_cast<int32_t>(u32(in_what)); }
  float f32(const char* in_what) {
    float v = std::bit_cast<float>(u32(in_what));
    // Infinity and NaN stop here, so the times and transforms in a parsed package are finite.
    if (!std::isfinite(v)) throw parse_error{std::string("not a finite number in ") + in_what};
    return v;
  }
  // A count of items that each take at least in_min_size bytes: more than the bytes left
  // could hold is damage, caught before anything is allocated.
  size_t count(const char* in_what, size_t in_min_size) {
    size_t n = u16(in_what);
    // Dividing rounds down to the number of whole items that fit: with 100 bytes left and items of
    // at least 24, a count of 4 passes and 5 is refused.
    if (in_min_size > 0 && n > remaining() / in_min_size)
      throw parse_error{std::string("count too large in ") + in_what};
    return n;
  }
  std::string str(const char* in_what) {
    size_t n = u16(in_what);
    need(n, in_what);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  // A view into the source bytes, not a copy: it is valid only while they are, so read copies what
  // it keeps.
  std::span<const uint8_t> blob(const char* in_what) {
    size_t n = u32(in_what);
    need(n, in_what);
    auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  skeleton_transform transform(const char* in_what) {
    skeleton_transform t;
    t.x = f32(in_what);
    t.y = f32(in_what);
    t.rotation = f32(in_what);
    t.scale_x = f32(in_what);
    t.scale_y = f32(in_what);
    return t;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

void check(bool in_ok, const std::string& in_reason) {
  if (!in_ok) throw parse_error{in_reason};
}

void write_armature(byte_writer& w, const skeleton_armature_data& a) {
  w.str(a.name);
  w.count(a.bones.size());
  for (const auto& b : a.bones) {
    w.str(b.name);
    w.i16(b.parent);
    w.transform(b.transform);
  }
  w.count(a.slots.size());
  for (const auto& s : a.slots) {
    w.str(s.name);
    w.u16(static_cast<uint16_t>(s.bone));
    w.i16(s.default_display);
    w.u32(s.color);
    w.i16(s.draw_order);
    w.count(s.displays.size());
    for (const auto& d : s.displays) {
      w.str(d.texture_name);
      w.transform(d.transform);
      w.f32(d.pivot_x);
      w.f32(d.pivot_y);
    }
  }
  w.count(a.animations.size());
  for (const auto& an : a.animations) {
    w.str(an.name);
    w.f32(an.duration);
    w.u16(static_cast<uint16_t>(an.play_times));
    w.count(an.bone_timelines.size());
    for (const auto& tl : an.bone_timelines) {
      w.u16(static_cast<uint16_t>(tl.bone));
      w.u8(static_cast<uint8_t>(tl.kind));
      w.count(tl.keys.size());
      for (const auto& k : tl.keys) {
        w.f32(k.time);
        w.f32(k.a);
        w.f32(k.b);
      }
    }
    w.count(an.slot_timelines.size());
    for (const auto& tl : an.slot_timelines) {
      w.u16(static_cast<uint16_t>(tl.slot));
      w.u8(static_cast<uint8_t>(tl.kind));
      w.count(tl.keys.size());
      for (const auto& k : tl.keys) {
        w.f32(k.time);
        // Both kinds share one 32-bit field, and the kind byte written before the keys tells the
        // reader which it is. A colour crosses as its bare bits; display -1 becomes 0xFFFFFFFF.
        w.i32(tl.kind == slot_timeline_kind::color ? static_cast<int32_t>(k.color) : k.display);
      }
    }
    w.count(an.events.size());
    for (const auto& e : an.events) {
      w.f32(e.time);
      w.str(e.name);
    }
  }
}

// Besides decoding, this settles that the indices in the result point at something: parents, slot
// bones, displays and timeline targets are checked against the lists read before them. The order
// of the sections matters for that, as slots need the bone count and animations need both.
skeleton_armature_data read_armature(byte_reader& r) {
  skeleton_armature_data a;
  a.name = r.str("armature name");
  check(!a.name.empty(), "armature without a name");

  // The smallest bone: two bytes of name length for an empty name, two of parent, and 20 for the
  // five floats of a transform. The sums at the other counts work the same way, and must follow
  // the format, as one set too high would refuse good packages.
  size_t bone_count = r.count("bone count", 2 + 2 + 20);
  a.bones.resize(bone_count);
  for (size_t i = 0; i < bone_count; ++i) {
    auto& b = a.bones[i];
    b.name = r.str("bone name");
    b.parent = r.i16("bone parent");
    b.transform = r.transform("bone transform");
    // A parent comes before its children, which rules out cycles and lets one forward pass resolve
    // the tree. Bone 0 can only be a root, and bone 2 may name -1, 0 or 1.
    check(b.parent >= -1 && b.parent < static_cast<int>(i), "bone '" + b.name + "' has a parent that is not before it");
  }

  size_t slot_count = r.count("slot count", 2 + 2 + 2 + 4 + 2 + 2);
  a.slots.resize(slot_count);
  for (auto& s : a.slots) {
    s.name = r.str("slot name");
    s.bone = r.u16("slot bone");
    s.default_display = r.i16("slot display");
    s.color = r.u32("slot colour");
    s.draw_order = r.i16("slot draw order");
    check(s.bone < static_cast<int>(bone_count), "slot '" + s.name + "' names a missing bone");
    size_t display_count = r.count("display count", 2 + 20 + 8);
    s.displays.resize(display_count);
    for (auto& d : s.displays) {
      d.texture_name = r.str("display texture");
      d.transform = r.transform("display transform");
      d.pivot_x = r.f32("display pivot");
      d.pivot_y = r.f32("display pivot");
    }
    // Checked after the displays, since the index is stored ahead of the list it points into. A
    // slot without displays passes only with -1.
    check(s.default_display >= -1 && s.default_display < static_cast<int>(display_count),
          "slot '" + s.name + "' shows a missing display");
  }

  size_t animation_count = r.count("animation count", 2 + 4 + 2 + 2 + 2 + 2);
  a.animations.resize(animation_count);
  for (auto& an : a.animations) {
    an.name = r.str("animation name");
    check(!an.name.empty(), "animation without a name");
    an.duration = r.f32("animation duration");
    check(an.duration >= 0, "animation '" + an.name + "' has a negative duration");
    an.play_times = r.u16("animation play times");

    size_t btl = r.count("bone timeline count", 2 + 1 + 2);
    an.bone_timelines.resize(btl);
    for (auto& tl : an.bone_timelines) {
      tl.bone = r.u16("timeline bone");
      uint8_t kind = r.u8("timeline kind");
      check(tl.bone < static_cast<int>(bone_count), "bone timeline of a missing bone in '" + an.name + "'");
      // Tested before the cast, so that the enum holds one of its named values.
      check(kind <= 2, "unknown bone timeline kind in '" + an.name + "'");
      tl.kind = static_cast<bone_timeline_kind>(kind);
      size_t keys = r.count("key count", 12);
      tl.keys.resize(keys);
      // Starting from 0 also refuses a negative first time. Equal times pass, so 0, 0.5, 0.5 is
      // accepted while 0.5, 0.2 is not.
      float last = 0;
      for (auto& k : tl.keys) {
        k.time = r.f32("key time");
        k.a = r.f32("key value");
        k.b = r.f32("key value");
        check(k.time >= last, "bone keys out of time order in '" + an.name + "'");
        last = k.time;
      }
    }

    size_t stl = r.count("slot timeline count", 2 + 1 + 2);
    an.slot_timelines.resize(stl);
    for (auto& tl : an.slot_timelines) {
      tl.slot = r.u16("timeline slot");
      uint8_t kind = r.u8("timeline kind");
      check(tl.slot < static_cast<int>(slot_count), "slot timeline of a missing slot in '" + an.name + "'");
      check(kind <= 1, "unknown slot timeline kind in '" + an.name + "'");
      tl.kind = static_cast<slot_timeline_kind>(kind);
      // Display keys are checked against the slot this timeline drives: with three displays, -1 to
      // 2 are accepted.
      int displays = static_cast<int>(a.slots[tl.slot].displays.size());
      size_t keys = r.count("key count", 8);
      tl.keys.resize(keys);
      float last = 0;
      for (auto& k : tl.keys) {
        k.time = r.f32("key time");
        int32_t v = r.i32("key value");
        if (tl.kind == slot_timeline_kind::color) {
          // Colours take the full 32 bits, so there is no range to check; k.display keeps its
          // default.
          k.color = static_cast<uint32_t>(v);
        } else {
          check(v >= -1 && v < displays, "display key shows a missing display in '" + an.name + "'");
          k.display = v;
        }
        check(k.time >= last, "slot keys out of time order in '" + an.name + "'");
        last = k.time;
      }
    }

    size_t events = r.count("event count", 4 + 2);
    an.events.resize(events);
    float last = 0;
    for (auto& e : an.events) {
      e.time = r.f32("event time");
      e.name = r.str("event name");
      check(e.time >= last, "events out of time order in '" + an.name + "'");
      last = e.time;
    }
  }
  return a;
}

}  // namespace

std::vector<uint8_t> skpk_format::write(const skeleton_package& in_package) {
  byte_writer body;
  // One part is enough to write both blocks; the empty one is stored with length zero.
  bool has_atlas = !in_package.atlas_xml.empty() || !in_package.atlas_png.empty();
  body.u8(has_atlas ? 1 : 0);
  if (has_atlas) {
    body.blob(in_package.atlas_xml.data(), in_package.atlas_xml.size());
    body.blob(in_package.atlas_png.data(), in_package.atlas_png.size());
  }
  body.count(in_package.armatures.size());
  for (const auto& a : in_package.armatures) write_armature(body, a);

  auto& b = body.bytes();
  byte_writer out;
  out.u32(kMagic);
  out.u16(kVersion);
  out.u16(0);
  out.u32(static_cast<uint32_t>(b.size()));
  // The checksum covers the body alone, not the header.
  out.u32(static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
  auto& o = out.bytes();
  o.insert(o.end(), b.begin(), b.end());
  // o is a reference, so returning it plainly would copy the buffer; the move hands it over.
  return std::move(o);
}

std::optional<skeleton_package> skpk_format::read(std::span<const uint8_t> in_bytes, std::string* out_error) {
  try {
    byte_reader h(in_bytes);
    check(h.u32("magic") == kMagic, "not a skeleton package");
    uint16_t version = h.u16("version");
    check(version == kVersion, "unsupported package version " + std::to_string(version));
    h.u16("flags");
    uint32_t length = h.u32("length");
    uint32_t crc = h.u32("checksum");
    // The length has to match exactly. For a stated 100, 90 bytes left means a truncated package
    // and 110 means extra bytes; both are refused.
    check(h.remaining() == length, h.remaining() < length ? "truncated package" : "bytes after the package");
    // kHeaderSize must equal the bytes h has just consumed, or the body would start in the wrong
    // place.
    auto body = in_bytes.subspan(kHeaderSize);
    // Checked before parsing, so accidental damage is reported as such and not as some odd field.
    // The checks in read_armature are still needed for a body whose checksum fits but whose
    // content is inconsistent.
    check(crc32(0L, body.data(), static_cast<uInt>(body.size())) == crc, "checksum mismatch");

    byte_reader r(body);
    skeleton_package p;
    uint8_t atlas = r.u8("atlas kind");
    check(atlas <= 1, "unknown atlas kind");
    if (atlas == 1) {
      auto xml = r.blob("atlas xml");
      p.atlas_xml.assign(reinterpret_cast<const char*>(xml.data()), xml.size());
      auto png = r.blob("atlas png");
      p.atlas_png.assign(png.begin(), png.end());
    }
    size_t armatures = r.count("armature count", 2 + 2 + 2 + 2);
    p.armatures.reserve(armatures);
    for (size_t i = 0; i < armatures; ++i) p.armatures.push_back(read_armature(r));
    // The header's length matched, so bytes left here mean that the body's counts do not account
    // for its content.
    check(r.remaining() == 0, "bytes after the last armature");
    return p;
  } catch (const parse_error& e) {
    if (out_error) *out_error = e.reason;
    return std::nullopt;
  }
}

}  // namespace vesk::platform
