// Leaving the process: the display trees held by the layer stacks and the stage registry
// are left as they are at exit. Torn down among the other static objects, a tree would
// dispose its nodes into stores that are already gone (the benchmark programs crashed
// at exit this way), so no node of them may be destroyed then.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/layer/layer_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "platform/display/display_object_container.h"

namespace {

using vesk::platform::display_object;
using vesk::platform::display_object_container;

// A node that, like a battle stage's decorations, disposes what it holds when it is
// destroyed, and says so.
class disposes_when_destroyed : public display_object_container {
 public:
  ~disposes_when_destroyed() override {
    std::fputs("node torn down at exit\n", stderr);
    if (held_) held_->dispose();
  }
  std::shared_ptr<display_object> held_ = vesk::platform::make_node<display_object_container>();
};

void hold_a_node(display_object_container& in_holder) {
  in_holder.add_child(vesk::platform::make_node<disposes_when_destroyed>());
}

TEST(exit_teardown_death_test, trees_of_the_layer_stacks_and_the_stage_registry_stay_up_at_exit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: statics made in this order
  EXPECT_EXIT(
      {
        hold_a_node(vesk::common_lib::layer::gpu::layer_manager::getInstance());
        hold_a_node(vesk::common_lib::layer::layer_manager::getInstance());
        hold_a_node(vesk::common_lib::stage::stage_manager::getInstance());
        // The disposal list is first used after the holders were made, so plain statics
        // would destroy it before them.
        vesk::platform::make_node<display_object_container>()->dispose();
        display_object::collect_disposed();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("torn down")));
}

}  // namespace
