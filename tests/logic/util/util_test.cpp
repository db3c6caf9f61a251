#include "logic/util/util.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/clock.h"

namespace {

using vesk::logic::util::util;
using json = nlohmann::json;

TEST(util_readers_test, typed_readers_convert_present_fields_and_default_missing_ones) {
  const json rec = {{"f", 2.9},
                    {"nf", -2.9},
                    {"t7", "7"},
                    {"tx", "x"},
                    {"n", nullptr},
                    {"e", ""},
                    {"big", 4294967297.0},
                    {"yes", true},
                    {"no", false},
                    {"o", json::object()},
                    {"tf", "false"},
                    {"z", 0},
                    {"h", 1.5}};
  struct row {
    const char* key;
    int32_t i;
    double num;  // NaN: the default -1 is expected
    const char* str;
    bool flag;
  };
  const row rows[] = {
      {"f", 2, 2.9, "2.9", true},
      {"nf", -2, -2.9, "-2.9", true},
      {"t7", 7, 7, "7", true},
      {"tx", 0, -1, "x", true},
      {"n", 0, 0, "null", false},
      {"e", 0, 0, "", false},
      {"big", 1, 4294967297.0, "4294967297", true},
      {"yes", 1, 1, "true", true},
      {"no", 0, 0, "false", false},
      {"tf", 0, -1, "false", true},
      {"z", 0, 0, "0", false},
      {"h", 1, 1.5, "1.5", true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(util::get_int_value(rec, r.key, 99), r.i) << r.key;  // a present key never yields the default
    EXPECT_DOUBLE_EQ(util::get_num_value(rec, r.key), r.num) << r.key;
    EXPECT_EQ(util::get_str_value(rec, r.key), r.str) << r.key;
    EXPECT_EQ(util::get_bool_value(rec, r.key, true), r.flag) << r.key;
  }
  EXPECT_EQ(util::get_int_value(rec, "missing"), -1);
  EXPECT_EQ(util::get_num_value(rec, "o"), -1);
  EXPECT_EQ(util::get_str_value(rec, "missing"), "");
  EXPECT_TRUE(util::get_bool_value(rec, "missing", true));
  // Not a record: as if the key were missing, never a crash.
  EXPECT_EQ(util::get_int_value(json::array({1, 2}), "f", 5), 5);
}

TEST(util_json_test, strict_parse_throws_on_malformed_text_and_skips_a_bom) {
  EXPECT_EQ(util::decode_json_data("\xEF\xBB\xBF[{\"i\":0}]").size(), 1u);
  EXPECT_THROW(util::decode_json_data("[{\"i\":0},]"), json::parse_error);
}

TEST(util_misc_test, rounding_random_overlap_and_texts) {
  vesk::platform::seed_random(7);
  EXPECT_EQ(util::rand_int(5, 5), 5);
  bool saw0 = false, saw1 = false;
  for (int i = 0; i < 200; ++i) {
    int v = util::rand_int(1, 0);
    saw0 |= v == 0;
    saw1 |= v == 1;
    EXPECT_LT(util::rand_number(2, 1), 2);
  }
  EXPECT_TRUE(saw0 && saw1);
  EXPECT_DOUBLE_EQ(util::convert_percent(0.0625), 6.3);
  EXPECT_DOUBLE_EQ(util::convert_decimal_point(-0.25), -0.2);
  EXPECT_DOUBLE_EQ(util::convert_percent(0.12345), 12.3);
  EXPECT_FALSE(util::is_collision_horizontal(0, 10, 10, 20));
  EXPECT_TRUE(util::is_inside_x(0, 10, 10, 20));
  EXPECT_FALSE(util::is_inside_x(10, 0, 0, 20));
  vesk::logic::util::position p(10, 10);
  vesk::logic::util::rect r(0, 10, 0, 10);
  EXPECT_TRUE(util::is_inside(&p, &r, false));
  EXPECT_FALSE(util::is_inside(nullptr, &r, false));
  EXPECT_DOUBLE_EQ(r.width(), 10);
  EXPECT_EQ(util::set_reduce_str("abcdefghijk"), "abcdefghij..");
  EXPECT_EQ(util::set_reduce_str("가나다라마바사아자차카"), "가나다라마바사아자차..");
  EXPECT_EQ(util::line_size("a\nb\nc"), 3);
  EXPECT_EQ(util::line_size(""), 0);
  EXPECT_EQ(util::make_num_str(0, 4), "0000");
  EXPECT_EQ(util::make_num_str(5, 3), "005");
  EXPECT_EQ(util::make_num_str(1234, 3), "1234");
  auto d = util::date_convert_string_to_number("2017-05-09 12:30");
  EXPECT_EQ(d, (vesk::logic::util::date_numbers{2017, 5, 9}));
  EXPECT_EQ(util::make_unique_str().size(), 40u);
}

}  // namespace
