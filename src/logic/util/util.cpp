/*
 * Reads loosely typed JSON fields and supplies small number, geometry, text and id helpers that
 * keep no state of their own. The field readers share one path: field_of finds the field, then the
 * value's JSON type picks the conversion, and the numeric readers parse strings with
 * text_to_number. They answer null and unreadable values differently, so one cannot simply replace
 * another. Helpers that count or index characters split the text with utf8_chars first, so that a
 * valid multi-byte character is not cut in half.
 */
#include "logic/util/util.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "conf.h"
#include "logic/enums.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/cipher.h"
#include "platform/core/clock.h"
#include "platform/display/display_object.h"

namespace vesk::logic::util {

namespace {

// Null means the field is missing or the record is not an object. The pointer refers into the
// record and is good only while the record stays alive and unchanged.
const nlohmann::json* field_of(const nlohmann::json& in_record, const std::string& in_key) {
  if (!in_record.is_object()) return nullptr;
  auto it = in_record.find(in_key);
  return it == in_record.end() ? nullptr : &*it;
}

// Cuts toward zero and wraps into 32 bits two's complement; not-a-number and the
// infinities give 0.
int32_t wrap_int32(double in_value) {
  if (!std::isfinite(in_value)) return 0;
  double cut = std::trunc(in_value);
  double m = std::fmod(cut, 4294967296.0);
  // fmod keeps the sign of its input, and a negative double must not be cast to an unsigned type.
  // So -1 becomes 4294967295, which the casts turn back into -1, while 3000000000 comes out as
  // -1294967296.
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<uint32_t>(m);
  return static_cast<int32_t>(u);
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A text as a number the way loose conversions read it: surrounding blanks are
// ignored, the empty (or blank) text is 0, anything else that is not a whole decimal
// number gives no value.
std::optional<double> text_to_number(const std::string& in_text) {
  size_t b = 0, e = in_text.size();
  while (b < e && is_space(in_text[b])) ++b;
  while (e > b && is_space(in_text[e - 1])) --e;
  if (b == e) return 0.0;
  std::string_view body(in_text.data() + b, e - b);
  if (body == "Infinity" || body == "+Infinity") return std::numeric_limits<double>::infinity();
  if (body == "-Infinity") return -std::numeric_limits<double>::infinity();
  // from_chars does not accept a leading plus sign.
  if (body.front() == '+') body.remove_prefix(1);
  if (body.empty()) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  // The whole body must be consumed, so "12px" gives no value instead of 12.
  if (ec != std::errc() || p != body.data() + body.size()) return std::nullopt;
  return v;
}

std::string number_text(double in_value) {
  if (std::isnan(in_value)) return "NaN";
  if (std::isinf(in_value)) return in_value > 0 ? "Infinity" : "-Infinity";
  // Whole numbers below 1e21 are written without point or exponent, so 5.0 gives "5"; at most 21
  // digits and a sign fit the buffer. Others get the shortest text that reads back as the same
  // double.
  if (in_value == std::trunc(in_value) && std::fabs(in_value) < 1e21) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value, std::chars_format::fixed, 0);
    (void)ec;
    std::string s(buf, p);
    return s == "-0" ? "0" : s;
  }
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value);
  (void)ec;
  return std::string(buf, p);
}

std::vector<std::string> utf8_chars(const std::string& in_text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < in_text.size();) {
    auto c = static_cast<unsigned char>(in_text[i]);
    // The lead byte gives the length of the character. A byte that cannot start one is taken
    // alone, so the loop always advances.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > in_text.size()) n = in_text.size() - i;
    out.emplace_back(in_text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

int32_t util::get_int_value(const nlohmann::json& in_record, const std::string& in_key, int32_t in_default) {
  const auto* v = field_of(in_record, in_key);
  if (!v) return in_default;
  if (v->is_number_integer()) {
    // Integers keep their low 32 bits without passing through a double, which would lose digits
    // above 2^53; 4294967297 gives 1.
    if (v->is_number_unsigned()) return static_cast<int32_t>(static_cast<uint32_t>(v->get<uint64_t>()));
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v->get<int64_t>())));
  }
  if (v->is_number_float()) return wrap_int32(v->get<double>());
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  if (v->is_string()) {
    auto n = text_to_number(v->get_ref<const std::string&>());
    return n ? wrap_int32(*n) : 0;
  }
  // The default is for a missing field only: null, arrays and objects give 0, as does unreadable
  // text.
  return 0;
}

double util::get_num_value(const nlohmann::json& in_record, const std::string& in_key, double in_default) {
  const auto* v = field_of(in_record, in_key);
  if (!v) return in_default;
  if (v->is_number()) return v->get<double>();
  if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
  if (v->is_null()) return 0;
  if (v->is_string()) {
    auto n = text_to_number(v->get_ref<const std::string&>());
    // Unlike get_int_value, unreadable text gives the default here, not 0.
    return n ? *n : in_default;
  }
  return in_default;
}

std::string util::get_str_value(const nlohmann::json& in_record, const std::string& in_key) {
  const auto* v = field_of(in_record, in_key);
  if (!v) return "";
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer()) return v->dump();
  // dump() would write 5.0 as "5.0"; number_text gives "5".
  if (v->is_number_float()) return number_text(v->get<double>());
  if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
  if (v->is_null()) return "null";
  return v->dump();
}

bool util::get_bool_value(const nlohmann::json& in_record, const std::string& in_key, bool in_default) {
  const auto* v = field_of(in_record, in_key);
  if (!v) return in_default;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_null()) return false;
  if (v->is_number()) {
    double d = v->get<double>();
    return !(d == 0 || std::isnan(d));
  }
  // Only the empty text is false, so "0" and "false" both count as true. Arrays and objects are
  // true even when empty.
  if (v->is_string()) return !v->get_ref<const std::string&>().empty();
  return true;
}

// Malformed text makes parse throw, so the caller has to handle the exception.
nlohmann::json util::decode_json_data(const std::string& in_text, bool /*in_force_decrypt*/) {
  return nlohmann::json::parse(in_text);
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double util::round(double in_value) { return std::floor(in_value + 0.5); }

// The upper bound comes first. The span is computed in double so that it cannot overflow 32 bits;
// with max 10 and min 1, a draw of 0.25 gives 3.25 and so 3.
int32_t util::rand_int(int32_t in_max, int32_t in_min) {
  if (in_max == in_min) return in_max;
  double r = platform::random();
  return static_cast<int32_t>(round(r * (static_cast<double>(in_max) - in_min) + in_min));
}

double util::rand_number(double in_max, double in_min) {
  if (in_max == in_min) return in_max;
  return platform::random() * (in_max - in_min) + in_min;
}

// Returns null so that the caller can assign the result to its own pointer, cancelling and letting
// go in one step. The call is cancelled even if others share the holder.
std::shared_ptr<timeout_obj> util::clear_timeout_obj(const std::shared_ptr<timeout_obj>& in_holder) {
  if (in_holder) in_holder->clear();
  return nullptr;
}

// Keeps one decimal of the percentage: 0.1234 becomes 123.4, then 123, then 12.3.
double util::convert_percent(double in_ratio) { return round(in_ratio * 1000) / 10; }
double util::convert_decimal_point(double in_value) { return round(in_value * 10) / 10; }

// Touching edges do not collide: 0 to 10 against 10 to 20 is false.
bool util::is_collision_horizontal(double in_src_left, double in_src_right, double in_dest_left, double in_dest_right) {
  return !(in_src_left >= in_dest_right || in_src_right <= in_dest_left);
}

// Here touching edges do count, and partial overlap is enough. A reversed range is rejected.
bool util::is_inside_x(double in_src_left, double in_src_right, double in_dest_left, double in_dest_right) {
  if (in_src_left > in_src_right || in_dest_left > in_dest_right) return false;
  return !(in_src_right < in_dest_left || in_src_left > in_dest_right);
}

// Positions are compared as they stand, so both objects must use the same coordinate space.
bool util::is_collision(const platform::display_object* in_a, const platform::display_object* in_b) {
  if (!in_a || !in_b) return false;
  rect a(in_a->x(), in_a->x() + in_a->width(), in_a->y(), in_a->y() + in_a->height());
  rect b(in_b->x(), in_b->x() + in_b->width(), in_b->y(), in_b->y() + in_b->height());
  return is_collision_rect(&a, &b);
}

// Shifts the object by half of its growth so that its centre stays put; in_width and in_height are
// the size at scale 1. With x 100, width 40, origin scale 1 and current scale 2, x becomes 80, and
// 80 to 160 has the same centre as 100 to 140.
bool util::set_center(platform::display_object* in_obj, double in_x, double in_y, double in_width, double in_height,
                      double in_origin_scale_x, double in_origin_scale_y) {
  if (!in_obj) return false;
  in_obj->set_x(static_cast<float>(in_x + (in_origin_scale_x - in_obj->scale_x()) / 2 * in_width));
  in_obj->set_y(static_cast<float>(in_y + (in_origin_scale_y - in_obj->scale_y()) / 2 * in_height));
  return true;
}

bool util::set_center_after_scale(platform::display_object* in_obj, double in_x, double in_y, double in_scale) {
  if (!in_obj) return false;
  // The size is read before the new scale is applied, so set_center works from the size on entry.
  double w = in_obj->width(), h = in_obj->height();
  in_obj->set_scale(static_cast<float>(in_scale));
  return set_center(in_obj, in_x, in_y, w, h, 1, 1);
}

bool util::is_collision_rect(const rect* in_a, const rect* in_b) {
  if (!in_a || !in_b) return false;
  return in_a->left < in_b->right && in_a->right > in_b->left && in_a->top < in_b->bottom && in_a->bottom > in_b->top;
}

bool util::is_inside(const position* in_point, const rect* in_rect, bool in_use_resolution) {
  if (!in_point || !in_rect) return false;
  // Only the box is scaled; the point must already be in the scaled units. Points on an edge are
  // inside.
  double k = in_use_resolution ? enums::RESOLUTION_RATIO : 1.0;
  return in_rect->left * k <= in_point->x && in_point->x <= in_rect->right * k && in_rect->top * k <= in_point->y &&
         in_point->y <= in_rect->bottom * k;
}

// Needs a non-zero length: (3, 4) becomes (0.6, 0.8), but (0, 0) gives not-a-number.
position util::normalize(const position& in_p) {
  double len = std::sqrt(in_p.x * in_p.x + in_p.y * in_p.y);
  return position(in_p.x / len, in_p.y / len);
}

// Both lengths are divided out, so this is the cosine of the angle: 1 for the same direction, 0
// for a right angle.
double util::dot(const position& in_a, const position& in_b) {
  position a = normalize(in_a), b = normalize(in_b);
  return a.x * b.x + a.y * b.y;
}

// Centres content that begins in_offset_x inside its own object: base 200, content width 50 and
// offset 10 give 75 - 10 = 65.
double util::calc_proper_pos_x(double in_base_width, double in_offset_x, double in_offset_width) {
  return (in_base_width - in_offset_width) * 0.5 - in_offset_x;
}

double util::calc_proper_pos_y(double in_base_height, double in_offset_y, double in_offset_height) {
  return (in_base_height - in_offset_height) * 0.5 - in_offset_y;
}

std::string util::make_num_str(uint32_t in_value, int32_t in_digits) {
  std::string out;
  if (in_digits >= 2) {
    uint64_t p = 10;
    // Adds one zero for each power of ten above the value: 7 with 3 digits is below 10 and 100,
    // giving "007". p has 64 bits because 10^10 does not fit in 32.
    for (int32_t i = 1; i < in_digits; ++i, p *= 10)
      if (in_value < p) out += '0';
  }
  return out + std::to_string(in_value);
}

std::string util::set_reduce_str(const std::string& in_text, int32_t in_length) {
  auto chars = utf8_chars(in_text);
  if (in_length < 0) in_length = 0;
  if (chars.size() <= static_cast<size_t>(in_length)) return in_text;
  std::string out;
  for (int32_t i = 0; i < in_length; ++i) out += chars[i];
  // The dots come on top of in_length: "abcdef" cut to 3 gives "abc..".
  return out + "..";
}

// A trailing newline opens another line, so "a\n" counts as 2.
int32_t util::line_size(const std::string& in_text) {
  if (in_text.empty()) return 0;
  int32_t n = 1;
  for (char c : in_text)
    if (c == '\n') ++n;
  return n;
}

std::string util::str_one_line(const std::string& in_text) {
  std::string out = in_text;
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out;
}

std::string util::set_char_at(const std::string& in_text, const std::string& in_char, int32_t in_index) {
  auto chars = utf8_chars(in_text);
  std::string out;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (static_cast<int64_t>(i) == in_index)
      out += in_char;
    else
      out += chars[i];
  }
  // An index at or past the end appends once, without padding; a negative index leaves the text
  // unchanged.
  if (in_index >= static_cast<int64_t>(chars.size())) out += in_char;
  return out;
}

// Gives one entry per character, so positions match the text: "1a2" becomes 1, 0, 2.
std::vector<uint32_t> util::convert_string_to_array(const std::string& in_text) {
  std::vector<uint32_t> out;
  for (const auto& c : utf8_chars(in_text))
    out.push_back(c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? static_cast<uint32_t>(c[0] - '0') : 0);
  return out;
}

date_numbers util::date_convert_string_to_number(const std::string& in_text) {
  date_numbers out;
  auto first = in_text.find('-');
  if (first == std::string::npos) return out;
  auto second = in_text.find('-', first + 1);
  auto num = [](const std::string& s) {
    auto n = text_to_number(s);
    return n ? wrap_int32(*n) : 0;
  };
  out.year = num(in_text.substr(0, first));
  if (second == std::string::npos) {
    out.mon = num(in_text.substr(first + 1));
    return out;
  }
  out.mon = num(in_text.substr(first + 1, second - first - 1));
  // Only two characters are read, so a time after the day, as in "2026-05-17 10:00", does not
  // spoil the number.
  out.day = num(in_text.substr(second + 1, 2));
  return out;
}

std::string util::make_unique_str() {
  // The date in the long text form of a calendar date ("Mon Dec 28 2026 17:05:09 GMT"), so
  // that the encoded text always reaches 40 characters.
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  auto d = platform::current_clock().today();
  char when[96];
  // The double modulo keeps the index inside the table even for negative values: weekday -1 gives
  // 6.
  std::snprintf(when, sizeof when, "%s %s %02d %04d %02d:%02d:%02d GMT", days[((d.weekday % 7) + 7) % 7],
                months[((d.month - 1) % 12 + 12) % 12], d.day, d.year, d.hour, d.minute, d.second);
  std::string text = std::to_string(platform::random_int(0, 99999)) + when;
  // 40 base64 characters hold 30 bytes. The date has 28 and the number at least 1, and 29 bytes
  // already encode to 40. The number goes first so that the cut cannot remove it; within one
  // second it alone tells two ids apart.
  return platform::base64_encode(text).substr(0, 40);
}

// An index of -1 means no number: "stage" gives "stage.json", and with index 3 "stage3.json".
std::string util::make_local_data_path(const std::string& in_file_name, int32_t in_index) {
  return conf::cdnurl() + in_file_name + (in_index == -1 ? std::string() : std::to_string(in_index)) + ".json";
}

}  // namespace vesk::logic::util
