#pragma once
// The files the display tests read and write: the fixture files of their folder and the
// screenshots they leave for a look.
#include <fstream>
#include <sstream>
#include <string>

namespace vesk::platform::display_anim_test {

// The bytes of tests/fixtures/display_anim/<in_name>, empty when it is missing.
inline std::string read_fixture(const std::string& in_name) {
  std::ifstream f(std::string(VESK_SOURCE_DIR) + "/tests/fixtures/display_anim/" + in_name, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Where a screenshot of that name goes.
inline std::string screen(const std::string& in_name) { return std::string(VESK_BINARY_DIR "/screens/") + in_name; }

}  // namespace vesk::platform::display_anim_test
