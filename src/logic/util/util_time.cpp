/*
 * Splits a duration in seconds into days, hours, minutes and seconds and joins the parts as clock
 * text or with unit words from the language table; it also compares and counts calendar dates.
 * time_to_str() feeds the clock form and the single-unit form, while time_to_str_brief() chooses
 * one of the two-unit formatters by the largest unit present. The date functions look only at
 * year, month and day, so the time of day never matters.
 */
#include "logic/util/util_time.h"

#include <cmath>

#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"

namespace vesk::logic::util {

namespace {
using lang::lang_enum;

std::string unit_text(std::uint32_t in_id) { return lang::lang_manager::getInstance().get_text(in_id); }
std::string plain(double in_n) { return game::UserCurrency::number_text(in_n); }
double cut(double in_v) { return std::trunc(in_v); }
}  // namespace

std::optional<time_data> util_time::time_to_str(double in_seconds) {
  // Written as a negated test so that NaN, for which every comparison is false, is turned away
  // too.
  if (!(in_seconds >= 1)) return std::nullopt;
  // Each smaller unit comes from the remainder of the next larger one: 93784 s gives 1 day, 2
  // hours, 3 minutes and 4 seconds.
  auto day = static_cast<int32_t>(cut(in_seconds / DAY));
  auto hour = static_cast<int32_t>(cut(cut(std::fmod(in_seconds, DAY)) / HOUR));
  auto min = static_cast<int32_t>(cut(cut(std::fmod(in_seconds, HOUR)) / MIN));
  auto sec = static_cast<int32_t>(cut(std::fmod(in_seconds, MIN)));
  return time_data(day, hour, min, sec);
}

// Pads to two places: 9 gains a leading zero, 10 does not. A negative number gives empty text.
std::string util_time::num_to_str(double in_n) {
  if (in_n < 0) return "";
  if (in_n > 9) return plain(in_n);
  return "0" + plain(in_n);
}

// Leading zero units are dropped, but minutes always stay: 65 s reads 01:05 and 3605 s reads
// 01:00:05.
std::string util_time::time_to_str_num(double in_seconds) {
  auto t = time_to_str(in_seconds);
  if (!t) return "";
  if (t->day() > 0)
    return plain(t->day()) + "d" + num_to_str(t->hour()) + ":" + num_to_str(t->min()) + ":" + num_to_str(t->sec());
  if (t->hour() > 0) return num_to_str(t->hour()) + ":" + num_to_str(t->min()) + ":" + num_to_str(t->sec());
  return num_to_str(t->min()) + ":" + num_to_str(t->sec());
}

std::string util_time::time_to_str_brief(double in_seconds) {
  if (in_seconds < 0) return "";
  if (cut(in_seconds / DAY) >= 1) return time_to_str_brief_day_hour(in_seconds, true);
  if (cut(in_seconds / HOUR) >= 1) return time_to_str_brief_hour_min(in_seconds);
  if (cut(in_seconds / MIN) >= 1) return time_to_str_brief_min_sec(in_seconds);
  // Below a minute the value is rounded, not cut: 4.5 shows as 05. Zero still gives a text here,
  // unlike in the forms built on time_to_str().
  return num_to_str(std::floor(in_seconds + 0.5)) + unit_text(lang_enum::TIME_SEC_BRIEF);
}

// A zero unit is left out: 86400 s shows the day alone, 90000 s a day and an hour. Minutes appear
// only when day and hour are both zero, and are dropped otherwise.
std::string util_time::time_to_str_brief_day_hour(double in_seconds, bool in_use_offset_digit) {
  if (in_seconds < 0) return "";
  double day = cut(in_seconds / DAY);
  double rest = cut(std::fmod(in_seconds, DAY));
  double hour = cut(rest / HOUR);
  double min = cut(std::fmod(rest, HOUR) / MIN);
  auto num = [&](double n) { return in_use_offset_digit ? num_to_str(n) : plain(n); };
  if (day == 0 && hour == 0) return num(min) + unit_text(lang_enum::TIME_MIN_BRIEF);
  if (day == 0) return num(hour) + unit_text(lang_enum::TIME_HOUR_BRIEF);
  if (hour == 0) return num(day) + unit_text(lang_enum::TIME_DAY_BRIEF);
  return num(day) + unit_text(lang_enum::TIME_DAY_BRIEF) + " " + num(hour) + unit_text(lang_enum::TIME_HOUR_BRIEF);
}

// Hours are not wrapped into days: a direct call with 90000 s shows 25 hours.
std::string util_time::time_to_str_brief_hour_min(double in_seconds) {
  if (in_seconds < 0) return "";
  double hours = cut(in_seconds / HOUR);
  double minutes = cut(cut(std::fmod(in_seconds, HOUR)) / MIN);
  return num_to_str(hours) + unit_text(lang_enum::TIME_HOUR_BRIEF) + " " + num_to_str(minutes) +
         unit_text(lang_enum::TIME_MIN_BRIEF);
}

std::string util_time::time_to_str_brief_min_sec(double in_seconds) {
  if (in_seconds < 0) return "";
  double minutes = cut(in_seconds / MIN);
  double sec = cut(std::fmod(in_seconds, MIN));
  return num_to_str(minutes) + unit_text(lang_enum::TIME_MIN_BRIEF) + " " + num_to_str(sec) +
         unit_text(lang_enum::TIME_SEC_BRIEF);
}

// Shows the largest non-zero unit alone and drops the rest, so 7199 s reads as 1 hour.
std::string util_time::time_to_str_brief2(double in_seconds) {
  auto t = time_to_str(in_seconds);
  if (!t) return "";
  if (t->day() > 0) return plain(t->day()) + unit_text(lang_enum::TIME_DAY_BRIEF2);
  if (t->hour() > 0) return plain(t->hour()) + unit_text(lang_enum::TIME_HOUR_BRIEF2);
  if (t->min() > 0) return plain(t->min()) + unit_text(lang_enum::TIME_MIN_BRIEF2);
  return plain(t->sec()) + unit_text(lang_enum::TIME_SEC_BRIEF2);
}

bool util_time::is_prev_date(const platform::local_date* in_a, const platform::local_date* in_b) {
  if (!in_a || !in_b) return false;
  if (in_a->year != in_b->year) return in_a->year < in_b->year;
  if (in_a->month != in_b->month) return in_a->month < in_b->month;
  return in_a->day < in_b->day;
}

// The padding gives the fixed form 20240305 for 5 March 2024.
std::string util_time::convert_to_str(const platform::local_date* in_date) {
  if (!in_date) return "";
  return std::to_string(in_date->year) + num_to_str(in_date->month) + num_to_str(in_date->day);
}

namespace {
bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int days_in_month(int y, int m) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : d[(m - 1 + 12) % 12];
}
}  // namespace

// The same day counts as 1, and an end before the start as 0. From 28 February to 1 March 2024 the
// walk counts 3, as the leap day is included.
int util_time::calc_interval(const platform::local_date* in_from, const platform::local_date* in_to) {
  if (!in_from || !in_to) return -1;
  platform::local_date cur{in_from->year, in_from->month, in_from->day, 0, 0, 0, 0};
  // The month indexes the day table below, so a start month outside 1 to 12 ends here with 0.
  if (cur.month < 1 || cur.month > 12) return 0;
  int count = 0;
  // Walks day by day while `to` is not before the current day (bounded by the span).
  while (!is_prev_date(in_to, &cur)) {
    ++count;
    if (++cur.day > days_in_month(cur.year, cur.month)) {
      cur.day = 1;
      if (++cur.month > 12) {
        cur.month = 1;
        ++cur.year;
      }
    }
    if (count > 4000000) break;  // a nonsense date must not spin for ever
  }
  return count;
}

}  // namespace vesk::logic::util
