#include <gtest/gtest.h>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util_lang.h"
#include "logic/util/util_time.h"

namespace {

using vesk::logic::game::UserCurrency;
using vesk::logic::util::util_lang;
using vesk::logic::util::util_time;

class format_test : public ::testing::Test {
 protected:
  void SetUp() override { vesk::logic::lang::lang_manager::getInstance().set_lang(0); }
};

TEST_F(format_test, thousands_separator) {
  const std::pair<double, const char*> rows[] = {{999, "999"},
                                                 {999.5, "999.5"},
                                                 {1000, "1,000"},
                                                 {100000, "100,000"},
                                                 {1234567, "1,234,567"},
                                                 {123456789, "123,456,789"},
                                                 {-5000, "-5000"},
                                                 {0, "0"},
                                                 // Only the whole part is grouped.
                                                 {1234.5, "1,234.5"},
                                                 {1234567.25, "1,234,567.25"}};
  for (const auto& [value, text] : rows) EXPECT_EQ(UserCurrency::thousandsSeperate(value), text) << value;
}

TEST_F(format_test, clock_strings) {
  const std::pair<double, const char*> rows[] = {{0.5, ""},           {5, "00:05"},         {59, "00:59"},
                                                 {65, "01:05"},       {3600, "01:00:00"},   {3725, "01:02:05"},
                                                 {86399, "23:59:59"}, {90061, "1d01:01:01"}};
  for (const auto& [sec, text] : rows) EXPECT_EQ(util_time::time_to_str_num(sec), text) << sec;
  EXPECT_EQ(util_time::num_to_str(10), "10");
  EXPECT_EQ(util_time::num_to_str(9), "09");
  EXPECT_EQ(util_time::num_to_str(-1), "");
  EXPECT_FALSE(util_time::time_to_str(0.9).has_value());
  EXPECT_EQ(*util_time::time_to_str(59.9), vesk::logic::util::time_data(0, 0, 0, 59));
  EXPECT_EQ(*util_time::time_to_str(86400), vesk::logic::util::time_data(1, 0, 0, 0));
}

TEST_F(format_test, brief_forms) {
  struct row {
    double sec;
    const char* brief;
    const char* day_hour_plain;
  };
  const row rows[] = {{-1, "", ""},
                      {0, "00초", "0분"},
                      {7, "07초", "0분"},
                      {59.6, "60초", "0분"},
                      {60, "01분 00초", "1분"},
                      {125, "02분 05초", "2분"},
                      {3600, "01시간 00분", "1시간"},
                      {3725, "01시간 02분", "1시간"},
                      {86400, "01일", "1일"},
                      {90000, "01일 01시간", "1일 1시간"}};
  for (const auto& r : rows) {
    EXPECT_EQ(util_time::time_to_str_brief(r.sec), r.brief) << r.sec;
    EXPECT_EQ(util_time::time_to_str_brief_day_hour(r.sec, false), r.day_hour_plain) << r.sec;
  }
}

TEST_F(format_test, calendar_days) {
  using vesk::platform::local_date;
  local_date jan31{2026, 1, 31}, feb1{2026, 2, 1}, dec31{2025, 12, 31};
  EXPECT_EQ(util_time::calc_interval(&jan31, &feb1), 2);
  EXPECT_EQ(util_time::calc_interval(&jan31, &jan31), 1);
  EXPECT_EQ(util_time::calc_interval(&feb1, &jan31), 0);
  EXPECT_EQ(util_time::calc_interval(&dec31, &feb1), 33);
  EXPECT_EQ(util_time::calc_interval(nullptr, &feb1), -1);
  EXPECT_TRUE(util_time::is_prev_date(&dec31, &jan31));
  EXPECT_FALSE(util_time::is_prev_date(&jan31, &jan31));
  local_date may9{2017, 5, 9};
  EXPECT_EQ(util_time::convert_to_str(&may9), "20170509");
}

TEST_F(format_test, korean_particles_follow_the_last_digit) {
  struct row {
    int n;
    const char* topic;
    const char* subject;
    const char* object;
  };
  const row rows[] = {{10, "은", "이", "을"}, {12, "는", "가", "를"}, {15, "는", "가", "를"},
                      {20, "은", "이", "을"}, {-2, "은", "이", "을"}, {9, "는", "가", "를"}};
  for (const auto& r : rows) {
    int kind = util_lang::get_name_sub_type_using_num(r.n);
    EXPECT_EQ(util_lang::str_name_sub_type1(kind), r.topic) << r.n;
    EXPECT_EQ(util_lang::str_name_sub_type2(kind), r.subject) << r.n;
    EXPECT_EQ(util_lang::str_name_sub_type3(kind), r.object) << r.n;
  }
  EXPECT_EQ(util_lang::str_name_sub_type1(-1), "은");
  EXPECT_EQ(util_lang::str_stage(7), "000007");
  EXPECT_EQ(util_lang::str_stage(12345), "012345");
  EXPECT_EQ(util_lang::str_stage(123456), "123456");
}

}  // namespace
