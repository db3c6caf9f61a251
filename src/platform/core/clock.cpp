/*
 * Holds the process's current clock and its random engines in function-local statics, and reads
 * the time through whichever clock is installed. Seeding fixes two engines from one seed and sets
 * a flag that moves random_id_bytes from OpenSSL to the second engine. A run that must repeat
 * therefore has to seed before its first draw or id.
 */
#include "platform/core/clock.h"

#include <openssl/rand.h>

#include <chrono>
#include <ctime>
#include <random>

namespace vesk::platform {

namespace {

// std::tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0 becomes January
// 2026.
local_date from_tm(const std::tm& t) {
  return local_date{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

// Built on first use, so code running during static initialization already finds a real clock.
std::shared_ptr<clock>& clock_slot() {
  static std::shared_ptr<clock> slot = std::make_shared<real_clock>();
  return slot;
}

std::mt19937_64& rng() {
  static std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

// The ids of a seeded run draw from a stream of their own, so that making one leaves the
// game's draws as they were.
std::mt19937_64& id_rng() {
  static std::mt19937_64 engine;
  return engine;
}

bool& rng_seeded() {
  static bool seeded = false;
  return seeded;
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

// A rate of 0 or less becomes 60, which also keeps elapsed_ms() from dividing by zero.
stepped_clock::stepped_clock(int in_frames_per_second, int64_t in_start_epoch_ms)
    : frames_per_second_(in_frames_per_second > 0 ? in_frames_per_second : 60), start_epoch_(in_start_epoch_ms) {}

local_date fake_clock::local_date_of(int64_t in_epoch_ms) const {
  std::time_t secs = static_cast<std::time_t>(in_epoch_ms / 1000);
  std::tm t{};
  gmtime_r(&secs, &t);
  return from_tm(t);
}

// The reference holds until set_clock() replaces the clock, unless someone else shares ownership
// of it.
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
  // An empty or reversed range returns in_min without drawing, so the sequence of later draws does
  // not shift.
  if (in_max <= in_min) return in_min;
  std::uniform_int_distribution<int> dist(in_min, in_max);
  return dist(rng());
}

void seed_random(uint64_t in_seed) {
  rng().seed(in_seed);
  // The changed seed starts the id stream elsewhere, so ids do not mirror the game's draws.
  id_rng().seed(in_seed ^ 0x9e3779b97f4a7c15ULL);
  rng_seeded() = true;
}

bool random_id_bytes(unsigned char* out_bytes, std::size_t in_count) {
  if (!rng_seeded()) return RAND_bytes(out_bytes, static_cast<int>(in_count)) == 1;
  // Takes one draw per byte and keeps its top 8 bits.
  for (std::size_t i = 0; i < in_count; ++i) out_bytes[i] = static_cast<unsigned char>(id_rng()() >> 56);
  return true;
}

}  // namespace vesk::platform
