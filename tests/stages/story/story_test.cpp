// The story stage and the purchase wait stage: the reserved story shown in the story
// popup, its first end recorded once and followed by the switch to the stage the story
// names (the lobby for a story without a record), the release on leaving, and the intro
// story put before a new player's first battle.
#include "ui/popups/story/story.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "stages/story_stage_fixture.h"
#include "support/fake_services.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::common_lib::popup::popup_enums;
using vesk::ui::popup::gpu::popup_manager;

// The story feature as the story stage sees it: the reserved index, the next stage of
// each story, and the stories recorded as shown.
struct fake_story : vesk::logic::services::null_story_service {
  int reserved_show_index() override { return reserved; }
  void set_reserved_show_index(int in_index) override { reserved = in_index; }
  int get_stage_id(int in_index) override {
    auto it = next.find(in_index);
    return it == next.end() ? -1 : it->second;
  }
  std::optional<vesk::logic::services::story_record> get_data(int in_index) override {
    if (!next.count(in_index)) return std::nullopt;
    return vesk::logic::services::story_record{in_index, "full_img/story/stage/", 4, next[in_index], -1};
  }
  bool is_exist(int in_index) override { return seen.count(in_index) > 0; }
  bool push_data(int in_index, bool in_save) override {
    pushed.push_back(in_index);
    saves += in_save ? 1 : 0;
    return true;
  }
  int reserved = -1;
  std::map<int, int> next{{5, 20}, {11, 1}, {21, 1}};
  std::vector<int> pushed;
  std::set<int> seen;
  int saves = 0;
};

class world_story : public story_stage_test::story_stage_fixture {
 protected:
  void SetUp() override {
    story_stage_fixture::SetUp();
    story_ = std::make_shared<fake_story>();
    vesk::logic::services::registry::install<vesk::logic::services::story_service>(story_);
  }
  vesk::stages::story::stage_story* story_stage() { return stage<vesk::stages::story::stage_story>(3); }
  static void end_story() {
    vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_STORY_END);
  }
  std::shared_ptr<fake_story> story_;
};

TEST_F(world_story, the_reserved_story_plays_once_and_leads_to_the_stage_it_names) {
  struct row {
    int story;
    unsigned next;
  };
  // Story 5 goes back to the main progression, 11 to the lobby; 42 has no record and
  // must not leave the player under the curtain.
  for (const row& r : {row{5, 20}, row{11, 1}, row{42, 1}}) {
    SCOPED_TRACE(r.story);
    stages().change_stage(2);
    story_->pushed.clear();
    story_->reserved = r.story;
    stages().change_stage(3);
    EXPECT_FALSE(story_stage()->visible());
    pump(20);
    ASSERT_TRUE(story_stage()->visible());
    // The comic shows the reserved story; one without a record ends by itself.
    auto popup = std::dynamic_pointer_cast<vesk::ui::popups::story::story>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_STORY));
    if (story_->next.count(r.story)) {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->story_index(), r.story);
    }

    // Skip, start and the idle skip may all end it: only the first end counts.
    end_story();
    end_story();
    EXPECT_EQ(story_->pushed, std::vector<int>{r.story});
    EXPECT_EQ(stages().current_stage_id(), 3u);
    pump(600);
    EXPECT_EQ(stages().current_stage_id(), r.next);
    // Leaving released the stage, the reserved story and the popup.
    EXPECT_FALSE(story_stage()->visible());
    EXPECT_EQ(story_->reserved, -1);
    EXPECT_EQ(popup_manager::getInstance().get_popup(popup_enums::POPUP_STORY), nullptr);
    end_story();
    EXPECT_EQ(story_->pushed.size(), 1u);
  }
  EXPECT_EQ(story_->saves, 3);
}

TEST_F(world_story, the_purchase_wait_stage_shows_at_once_and_is_released_when_left) {
  auto* waiting = stage<vesk::stages::purchase_ing::stage_purchase_ing>(6);
  stages().change_stage(6);
  EXPECT_TRUE(waiting->visible());
  stages().change_stage(1);
  EXPECT_FALSE(waiting->visible());
  stages().change_stage(6);
  EXPECT_TRUE(waiting->visible());
}

}  // namespace
