#pragma once
// Stateless helpers shared by the whole game: the typed readers through which every
// table record and save record is read, the table-text JSON parse, the random draws,
// display rounding, overlap tests and small text and layout helpers.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "logic/util/position.h"
#include "logic/util/rect.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::logic::util {

class timeout_obj;

struct date_numbers {
  int32_t year = 0;
  int32_t mon = 0;
  int32_t day = 0;
  bool operator==(const date_numbers&) const = default;
};

class util {
 public:
  // Record field readers. A field is present when the record has the key as its own
  // member, whatever its value; a present key never yields the default. A value that
  // is not a record answers as if the key were missing.
  static int32_t get_int_value(const nlohmann::json& in_record, const std::string& in_key, int32_t in_default = -1);
  static double get_num_value(const nlohmann::json& in_record, const std::string& in_key, double in_default = -1);
  static std::string get_str_value(const nlohmann::json& in_record, const std::string& in_key);
  static bool get_bool_value(const nlohmann::json& in_record, const std::string& in_key, bool in_default = false);

  // Strict JSON parse of a table text (a leading UTF-8 BOM is skipped). Throws
  // nlohmann::json::parse_error on a malformed text; the flag has no effect.
  static nlohmann::json decode_json_data(const std::string& in_text, bool in_force_decrypt = false);

  // max when both bounds are equal, else round(r * (max - min) + min): both ends come
  // out half as often as the values between. The larger bound comes first.
  static int32_t rand_int(int32_t in_max, int32_t in_min);
  // max when equal, else r * (max - min) + min (max itself never comes out).
  static double rand_number(double in_max, double in_min);

  // Cancels the holder's pending call; answers an empty holder so that the caller
  // releases its field in the same statement: t_ = util::clear_timeout_obj(t_);
  static std::shared_ptr<timeout_obj> clear_timeout_obj(const std::shared_ptr<timeout_obj>& in_holder);

  // floor(x + 0.5): halves always go up.
  static double round(double in_value);
  static double convert_percent(double in_ratio);
  static double convert_decimal_point(double in_value);

  static bool is_collision_horizontal(double in_src_left, double in_src_right, double in_dest_left,
                                      double in_dest_right);
  static bool is_inside_x(double in_src_left, double in_src_right, double in_dest_left, double in_dest_right);
  // Two display objects' boxes (in their parents' space) overlap with positive area.
  static bool is_collision(const platform::display_object* in_a, const platform::display_object* in_b);
  static bool is_collision_rect(const rect* in_a, const rect* in_b);
  // Edges count as inside. With in_use_resolution the rectangle is scaled by
  // enums::RESOLUTION_RATIO first (a device-pixel point against a logical box).
  static bool is_inside(const position* in_point, const rect* in_rect, bool in_use_resolution);

  static position normalize(const position& in_p);
  static double dot(const position& in_a, const position& in_b);

  // Keeps a scaled object centred on its place: x = x + (origin_scale_x - scale_x) / 2 * width.
  static bool set_center(platform::display_object* in_obj, double in_x, double in_y, double in_width, double in_height,
                         double in_origin_scale_x, double in_origin_scale_y);
  static bool set_center_after_scale(platform::display_object* in_obj, double in_x, double in_y, double in_scale);
  static double calc_proper_pos_x(double in_base_width, double in_offset_x, double in_offset_width);
  static double calc_proper_pos_y(double in_base_height, double in_offset_y, double in_offset_height);

  static std::string make_num_str(uint32_t in_value, int32_t in_digits);
  // Lengths count characters (UTF-8 code points), not bytes.
  static std::string set_reduce_str(const std::string& in_text, int32_t in_length = 10);
  static int32_t line_size(const std::string& in_text);
  static std::string str_one_line(const std::string& in_text);
  static std::string set_char_at(const std::string& in_text, const std::string& in_char, int32_t in_index);
  static std::vector<uint32_t> convert_string_to_array(const std::string& in_text);
  static date_numbers date_convert_string_to_number(const std::string& in_text);
  static std::string make_unique_str();
  static std::string make_local_data_path(const std::string& in_file_name, int32_t in_index = -1);
};

}  // namespace vesk::logic::util
