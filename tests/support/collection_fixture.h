#pragma once
// Fixture of the album, set effect, choice, sniper ring, multi-pick and catalogue screen
// tests: a fresh process on the fake clock with every table and the local saves loaded,
// the game's services installed, the popup layers on a headless 1360 x 768 stage,
// placeholder "common" and "equipment" atlases, and helpers that open a kind, drive the
// clocks, tap through the stage and save a screenshot.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object.h"
#include "platform/display/display_stage.h"

namespace vesk::equipment_screens_test {

class collection_fixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  void run(double in_ms, double in_step_ms = 10);
  void tap(const platform::display_object& in_obj);
  // Writes build/screens/<name>; true when something besides the stage colour was drawn.
  bool capture(const std::string& in_name);
  std::shared_ptr<platform::display_object> registered(unsigned in_kind) const;
  bool is_open(unsigned in_kind) const;

  // Shows the kind through the popup manager and lets its fade finish; the window when
  // the factory made it as T (a failure otherwise).
  template <class T>
  std::shared_ptr<T> open(unsigned in_kind, const std::any& in_arg = {}) {
    show(in_kind, in_arg);
    run(700);
    auto w = std::dynamic_pointer_cast<T>(registered(in_kind));
    EXPECT_TRUE(w) << "kind " << in_kind << " is not made as the class under test";
    return w;
  }
  void show(unsigned in_kind, const std::any& in_arg);

  // Items of the inventory and the album (saved locally, not uploaded).
  static int add_item(int in_equipment_index);
  static int add_album_item(int in_equipment_index, int in_lv);

  std::shared_ptr<platform::fake_clock> clock_;
  std::shared_ptr<platform::display_stage> stage_;
};

// Counts the events of one name on a dispatcher and keeps the last int payload.
struct event_counter {
  int count = 0;
  int last = -1;
  platform::listener_handle handle;
  event_counter(platform::event_dispatcher& in_source, const std::string& in_name);
};

}  // namespace vesk::equipment_screens_test
