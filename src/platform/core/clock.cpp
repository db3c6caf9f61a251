#include "platform/core/clock.h"

#include <chrono>
#include <ctime>
#include <random>

namespace vesk::platform {

namespace {

local_date from_tm(const std::tm& t) {
  return local_date{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::shared_ptr<clock>& clock_slot() {
  static std::shared_ptr<clock> slot = std::make_shared<real_clock>();
  return slot;
}

std::mt19937_64& rng() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

}  // namespace

local_date clock::local_date_of(int64_t in_epoch_ms) const {
  std::time_t secs = static_cast<std::time_t>(in_epoch_ms / 1000);
  std::tm t{};
  localtime_r(&secs, &t);
  return from_tm(t);
}

double real_clock::now_ms() const {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int64_t real_clock::epoch_ms() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

stepped_clock::stepped_clock(double in_step_ms) : step_ms_(in_step_ms) {
  const real_clock real;
  start_ = real.now_ms();
  epoch_ = real.epoch_ms();
}

local_date fake_clock::local_date_of(int64_t in_epoch_ms) const {
  std::time_t secs = static_cast<std::time_t>(in_epoch_ms / 1000);
  std::tm t{};
  gmtime_r(&secs, &t);
  return from_tm(t);
}

clock& current_clock() { return *clock_slot(); }

void set_clock(std::shared_ptr<clock> in_clock) {
  clock_slot() = in_clock ? std::move(in_clock) : std::make_shared<real_clock>();
}

std::shared_ptr<fake_clock> install_fake_clock(int64_t in_epoch_ms) {
  auto fake = std::make_shared<fake_clock>(in_epoch_ms);
  set_clock(fake);
  return fake;
}

double random() {
  // 53 random bits give every double in [0, 1) on an even grid; never 1.0.
  return static_cast<double>(rng()() >> 11) * (1.0 / 9007199254740992.0);
}

int random_int(int in_min, int in_max) {
  if (in_max <= in_min) return in_min;
  std::uniform_int_distribution<int> dist(in_min, in_max);
  return dist(rng());
}

void seed_random(uint64_t in_seed) { rng().seed(in_seed); }

}  // namespace vesk::platform
