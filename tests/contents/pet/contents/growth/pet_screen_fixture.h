#pragma once
// The pet screens' test fixture: the fake clock, a clean process with the Korean texts,
// no owned pet, a 1360 x 768 stage, the card's atlas as a placeholder, and a PNG of the
// stage under build/screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/core/clock.h"
#include "platform/display/display_renderer.h"
#include "platform/display/display_stage.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "support/harness.h"

namespace pet_screen_test {

class pet_screen : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = vesk::platform::install_fake_clock();
    vesk::test::reset_all();
    vesk::logic::lang::lang_manager::getInstance().set_lang(0);
    vesk::obj::pet::logic::data::local_data::getInstance().clear();
    (void)vesk::obj::pet::logic::info::pet_info_manager::getInstance().reset();
    stage_ = vesk::platform::display_stage::create(1360, 768);
    atlas_ = vesk::platform::placeholder::make_atlas("pet_card");
  }
  void TearDown() override {
    stage_.reset();
    vesk::test::reset_all();
  }
  bool save_stage(const std::string& in_name) {
    const std::string dir = std::string(VESK_BINARY_DIR "/screens/");
    std::filesystem::create_directories(dir);
    return vesk::platform::render_stage_to_png(*stage_, dir + in_name);
  }

  std::shared_ptr<vesk::platform::fake_clock> clock_;
  std::shared_ptr<vesk::platform::display_stage> stage_;
  std::shared_ptr<vesk::platform::texture_atlas> atlas_;
};

}  // namespace pet_screen_test
