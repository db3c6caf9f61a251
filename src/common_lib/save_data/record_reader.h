#pragma once
// The typed reader through which every save group reads its record, whether it comes
// from the local store, a downloaded document or a PvP opponent's document. A missing
// field (or a null number, which is how not-a-number is written) gives the field's
// default; a number outside the field's range is clamped into it; a field of the wrong
// kind, or a whole-number field holding a fraction, makes the record fail to read:
// ok() turns false and why() names the first such field. The group then treats the
// record as unreadable instead of saving defaults over it. A reader lives for one load.
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::common_lib::save_data {

class record_reader {
 public:
  // Upper bound of every level, reinforcement level and count a record may hold: far
  // above what play reaches, low enough that anything walking levels one by one stays
  // fast.
  static constexpr int32_t LEVEL_CAP = 1'000'000;
  static constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
  static constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();

  // A null record reads as an empty one; any other record that is not an object fails.
  explicit record_reader(const nlohmann::json* in_record);
  explicit record_reader(const nlohmann::json& in_record) : record_reader(&in_record) {}

  int32_t get_int(const char* in_key, int32_t in_default, int32_t in_min = I32_MIN, int32_t in_max = I32_MAX);
  double get_num(const char* in_key, double in_default, double in_min = -std::numeric_limits<double>::max(),
                 double in_max = std::numeric_limits<double>::max());
  bool get_bool(const char* in_key, bool in_default);
  std::string get_str(const char* in_key, const std::string& in_default = "");
  // The member when it is an object (or null when missing or null); fails on any other kind.
  const nlohmann::json* get_object(const char* in_key);
  const nlohmann::json* get_array(const char* in_key);

  // A whole number as an element of a list or a key of a map: nothing (and a failed
  // read) unless it is a whole number in [in_min, in_max].
  bool read_int(const nlohmann::json& in_value, int32_t in_min, int32_t in_max, int32_t& out_value);
  bool read_key(const std::string& in_key, int32_t in_min, int32_t in_max, int32_t& out_value);

  // Takes in a part's own result (a nested record read by its owner).
  bool require(bool in_ok, const std::string& in_what);
  void fail(const std::string& in_why);

  bool ok() const { return ok_; }
  const std::string& why() const { return why_; }
  const nlohmann::json* record() const { return record_; }

  static int32_t clamp_int(int64_t in_value, int32_t in_min, int32_t in_max);

 private:
  const nlohmann::json* member(const char* in_key) const;

  const nlohmann::json* record_ = nullptr;
  bool ok_ = true;
  std::string why_;
};

}  // namespace vesk::common_lib::save_data
