/*
 * Reads typed values out of one JSON record and remembers whether something in it had the wrong
 * form. The getters fetch a field through member() and give the default when it is absent; a wrong
 * type also goes to fail(). Reading carries on after a failure, so a caller can read all its
 * fields and judge the record afterwards.
 */
#include "common_lib/save_data/record_reader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vesk::common_lib::save_data {

namespace {

// The whole value of a JSON number, clamped to 64 bits; nothing for a fraction or a
// value that is no number.
bool whole_number(const nlohmann::json& in_value, int64_t& out_value) {
  // Tested first because the library counts unsigned values as integers too; 2^63 read as int64_t
  // would turn negative.
  if (in_value.is_number_unsigned()) {
    const uint64_t u = in_value.get<uint64_t>();
    out_value = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                              : static_cast<int64_t>(u);
    return true;
  }
  if (in_value.is_number_integer()) {
    out_value = in_value.get<int64_t>();
    return true;
  }
  if (in_value.is_number_float()) {
    const double d = in_value.get<double>();
    // Infinity equals its own floor, so it needs the separate test. 3.0 passes as 3, 3.5 does not.
    if (!std::isfinite(d) || d != std::floor(d)) return false;
    // Far outside 32 bits either way; the clamp that follows only needs the side.
    out_value = d >= 9.0e18 ? std::numeric_limits<int64_t>::max()
                : d <= -9.0e18 ? std::numeric_limits<int64_t>::min()
                               : static_cast<int64_t>(d);
    return true;
  }
  return false;
}

}  // namespace

// The record is held by pointer and must outlive the reader. A null pointer or a JSON null is no
// failure: its fields count as absent.
record_reader::record_reader(const nlohmann::json* in_record) : record_(in_record) {
  if (record_ && !record_->is_null() && !record_->is_object()) fail("the record is no object");
}

int32_t record_reader::clamp_int(int64_t in_value, int32_t in_min, int32_t in_max) {
  return static_cast<int32_t>(std::clamp<int64_t>(in_value, in_min, in_max));
}

const nlohmann::json* record_reader::member(const char* in_key) const {
  if (!record_ || !record_->is_object()) return nullptr;
  const auto it = record_->find(in_key);
  return it == record_->end() ? nullptr : &*it;
}

void record_reader::fail(const std::string& in_why) {
  // Keeps the first reason; later failures leave the text alone.
  if (ok_) why_ = in_why;
  ok_ = false;
}

bool record_reader::require(bool in_ok, const std::string& in_what) {
  if (!in_ok) fail(in_what + " does not read");
  return in_ok;
}

// A number out of range is pulled to the nearer bound and is no failure: with 0 to 100, 150 gives
// 100. The default is returned as given, without clamping.
int32_t record_reader::get_int(const char* in_key, int32_t in_default, int32_t in_min, int32_t in_max) {
  const auto* v = member(in_key);
  if (!v || v->is_null()) return in_default;
  int64_t whole = 0;
  if (!whole_number(*v, whole)) {
    fail(std::string("\"") + in_key + "\" is no whole number");
    return in_default;
  }
  return clamp_int(whole, in_min, in_max);
}

double record_reader::get_num(const char* in_key, double in_default, double in_min, double in_max) {
  const auto* v = member(in_key);
  if (!v || v->is_null()) return in_default;
  if (!v->is_number()) {
    fail(std::string("\"") + in_key + "\" is no number");
    return in_default;
  }
  return std::clamp(v->get<double>(), in_min, in_max);
}

bool record_reader::get_bool(const char* in_key, bool in_default) {
  const auto* v = member(in_key);
  // An explicit null is not taken as absent here or in get_str(), unlike in the number getters; it
  // fails.
  if (!v) return in_default;
  if (v->is_boolean()) return v->get<bool>();
  fail(std::string("\"") + in_key + "\" is no boolean");
  return in_default;
}

std::string record_reader::get_str(const char* in_key, const std::string& in_default) {
  const auto* v = member(in_key);
  if (!v) return in_default;
  if (v->is_string()) return v->get<std::string>();
  fail(std::string("\"") + in_key + "\" is no text");
  return in_default;
}

// The result points into the record itself. Null stands for absent, null and wrong type alike, and
// just the last marks a failure.
const nlohmann::json* record_reader::get_object(const char* in_key) {
  const auto* v = member(in_key);
  if (!v || v->is_null()) return nullptr;
  if (v->is_object()) return v;
  fail(std::string("\"") + in_key + "\" is no object");
  return nullptr;
}

const nlohmann::json* record_reader::get_array(const char* in_key) {
  const auto* v = member(in_key);
  if (!v || v->is_null()) return nullptr;
  if (v->is_array()) return v;
  fail(std::string("\"") + in_key + "\" is no list");
  return nullptr;
}

// Unlike get_int(), refuses a value out of range: with 0 to 100, 150 fails and out_value stays as
// it was.
bool record_reader::read_int(const nlohmann::json& in_value, int32_t in_min, int32_t in_max, int32_t& out_value) {
  int64_t whole = 0;
  if (!whole_number(in_value, whole) || whole < in_min || whole > in_max) {
    fail("a list entry is no whole number in its range");
    return false;
  }
  out_value = static_cast<int32_t>(whole);
  return true;
}

bool record_reader::read_key(const std::string& in_key, int32_t in_min, int32_t in_max, int32_t& out_value) {
  // Decimal digits only, as the game writes its map keys; no sign, no spaces.
  int64_t value = 0;
  // Ten digits are enough for the largest int32_t, 2147483647. Longer keys are refused, even with
  // leading zeros.
  bool digits = !in_key.empty() && in_key.size() <= 10;
  for (char c : in_key) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    // "42" goes from 0 to 4 to 42.
    value = value * 10 + (c - '0');
  }
  if (!digits || value < in_min || value > in_max) {
    // The message quotes at most 40 characters of the key.
    fail("the key \"" + in_key.substr(0, 40) + "\" is no number in its range");
    return false;
  }
  out_value = static_cast<int32_t>(value);
  return true;
}

}  // namespace vesk::common_lib::save_data
