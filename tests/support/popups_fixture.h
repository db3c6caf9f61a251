#pragma once
// Shared set-up of the popup tests: a fake clock, the 1360 x 768 logical screen, the
// text table, the layer stack on a headless display stage, and helpers that drive every
// clock together, tap display objects through the stage and save screenshots.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/display/display_object.h"
#include "platform/display/display_stage.h"

namespace vesk::popups_test {

class popups_fixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Runs timers, both animation clocks and frames for in_ms, in steps of in_step_ms.
  void run(double in_ms, double in_step_ms = 10);
  // A press and release at the centre of the object (stage coordinates).
  void tap(const platform::display_object& in_obj);
  void tap_at(float in_x, float in_y);
  void back_key();
  // Writes a PNG of the whole stage under the build's screens folder; true when it has
  // pixels other than the stage colour.
  bool capture(const std::string& in_name);
  // Events of that name sent on the hub since SetUp (payloads as std::any).
  int hub_count(const std::string& in_name) const;
  void listen_hub(const std::string& in_name);
  // Effect sounds that reached the sound output since SetUp.
  int effect_plays() const;

  // The window of a kind as the popup manager made it when it is of class T; otherwise
  // (the factory still makes a stand-in for the kind) a T made here, put on the kind's
  // layer and shown, so that the class is tested either way.
  template <class T>
  std::shared_ptr<T> open_kind(unsigned in_kind, const std::any& in_arg = {}) {
    show_kind(in_kind, in_arg);
    run(0);
    auto w = std::dynamic_pointer_cast<T>(registered(in_kind));
    if (!w) {
      // The factory must make the kind's own class: a test never builds it by hand.
      ADD_FAILURE() << "popup kind " << in_kind << " is not made as the class under test";
      throw std::runtime_error("wrong popup class");
    }
    run(700);
    return w;
  }
  // Gone: disposed, or (for a window the manager does not know) hidden.
  static bool gone(const std::shared_ptr<platform::display_object>& in_w) {
    return !in_w || in_w->is_disposed() || !in_w->visible();
  }
  std::shared_ptr<platform::display_object> registered(unsigned in_kind);
  void show_kind(unsigned in_kind, const std::any& in_arg);

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
  std::filesystem::path db_path_;

 private:
  class effect_recorder;
  void reset_all();
  std::shared_ptr<effect_recorder> effects_;
  std::vector<std::pair<std::string, int>> counts_;
  std::vector<platform::listener_handle> hub_listeners_;
  std::vector<uint64_t> handles_;
};

}  // namespace vesk::popups_test
