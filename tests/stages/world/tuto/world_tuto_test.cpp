// The lobby's side of the tutorials: the start chain (order, conditions, refused starts)
// and the answers to a running tutorial's requests, pointing at the lobby's figures,
// menus and start button or ending the tutorial when what it names is missing.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/rect.h"
#include "obj/unit/unit.h"
#include "platform/display/button.h"
#include "stages/world/game_ui/btn_start.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/scene/character_scene.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/tuto/util_tuto.h"
#include "support/fake_services.h"
#include "support/lobby_fixture.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/util/gpu/util.h"

namespace {

using json = nlohmann::json;
using vesk::common_lib::menu::menu_enum;
using vesk::tutorial::tutorial_enum;

class world_tuto : public lobby_test::lobby_fixture {
 protected:
  void SetUp() override {
    lobby_fixture::SetUp();
    auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
    tuto.on_is_playing = [this](int in_type) { return running_ != 0 && (in_type == 0 || in_type == running_); };
    tuto.on_current_type = [this] { return running_; };
    tuto.on_start = [this](int in_type) {
      starts_.push_back(in_type);
      return refused_.count(in_type) == 0 && accept_;
    };
    tuto.on_next_step = [this](double in_delay, std::any in_data) {
      delays_.push_back(in_delay);
      steps_.push_back(std::move(in_data));
      return true;
    };
    tuto.on_end = [this] {
      ++ends_;
      return true;
    };
  }
  static void done(std::initializer_list<int> in_ids) {
    for (int id : in_ids) vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, true);
  }
  bool ask(int in_code, const json& in_info = nullptr) {
    steps_.clear();
    delays_.clear();
    ends_ = 0;
    return vesk::tutorial::tutorial_manager::getInstance().dispatch_state_change_event(in_code, in_info);
  }
  const vesk::logic::util::rect* rect_step() const {
    return steps_.empty() ? nullptr : std::any_cast<vesk::logic::util::rect>(&steps_.back());
  }

  int running_ = 0;
  bool accept_ = true;
  std::set<int> refused_;
  std::vector<int> starts_;
  std::vector<std::any> steps_;
  std::vector<double> delays_;
  int ends_ = 0;
};

TEST_F(world_tuto, the_start_chain_starts_the_first_due_tutorial) {
  struct row {
    std::vector<int> done;
    double rebirth_point;
    int best_stage;
    std::set<int> refused;
    int started;  // 0: none
  };
  // Rebirth points only grow over the rows (a wallet takes no negative amount).
  const row rows[] = {
      {{}, 0, 0, {}, 1},
      {{1}, 0, 0, {}, 4},
      {{1, 4}, 0, 0, {}, 0},
      {{1, 4}, 0, 1001, {}, 28},
      // A refused start (skipped since start-up) moves on to the next candidate.
      {{}, 0, 0, {1}, 4},
      {{1, 4}, 1, 0, {}, 50},
      {{1, 4, 50}, 1, 1000, {}, 0},
      // Whatever the progress, the first pet draw comes before the rest.
      {{1}, 5, 3000, {}, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "rebirth " << r.rebirth_point << " best " << r.best_stage);
    vesk::tutorial::tutorial_data_manager::getInstance().clear();
    for (int id : r.done) vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, true);
    auto& user = vesk::logic::user::user_data::getInstance();
    user.rebirth_point_add(r.rebirth_point - user.rebirth_point(), "test", false);
    set_dungeon(20, r.best_stage, r.best_stage);
    refused_ = r.refused;
    starts_.clear();
    vesk::stages::world::tuto::util_tuto chain;
    EXPECT_EQ(chain.check_tuto(), r.started != 0);
    EXPECT_EQ(starts_.empty() ? 0 : starts_.back(), r.started);
  }
  // Nothing starts while a tutorial runs.
  running_ = 4;
  starts_.clear();
  vesk::tutorial::tutorial_data_manager::getInstance().clear();
  EXPECT_FALSE(vesk::stages::world::tuto::util_tuto().check_tuto());
  EXPECT_TRUE(starts_.empty());
}

TEST_F(world_tuto, pointing_requests_hand_over_the_rectangles_of_the_lobby_parts) {
  accept_ = false;
  lobby();
  running_ = tutorial_enum::TYPE_INTRO;
  auto w = world();
  namespace kit = vesk::ui::util::gpu;

  EXPECT_TRUE(ask(tutorial_enum::STATE_FIND_HERO));
  ASSERT_NE(rect_step(), nullptr);
  EXPECT_DOUBLE_EQ(rect_step()->width(), w->hero()->width() + 40);
  EXPECT_EQ(ends_, 0);

  auto* gacha = w->ui_scene()->get_menu(menu_enum::TYPE_GACHA);
  ASSERT_NE(gacha, nullptr);
  ask(tutorial_enum::STATE_FIND_GACHA_MENU);
  ASSERT_NE(rect_step(), nullptr);
  EXPECT_EQ(*rect_step(), *kit::util::get_touch_rect(gacha));

  auto* rebirth = w->ui_scene()->get_menu(menu_enum::TYPE_REBIRTH);
  ASSERT_NE(rebirth, nullptr);
  ask(tutorial_enum::STATE_FIND_REBIRTH_MENU);
  ASSERT_NE(rect_step(), nullptr);
  EXPECT_EQ(*rect_step(), *kit::util::get_touch_rect(rebirth));

  ask(tutorial_enum::STATE_FIND_START_BTN);
  ASSERT_NE(rect_step(), nullptr);
  EXPECT_EQ(*rect_step(), *kit::util::get_rect(w->ui_scene()->btn_start()->btn().get()));
  EXPECT_EQ(ends_, 0);

  // Before the dragon hunt is cleared there is no trial menu, and no pet 99 stands in
  // the lobby: both requests end the tutorial.
  ASSERT_EQ(w->ui_scene()->get_menu(menu_enum::TYPE_TRIAL), nullptr);
  ask(tutorial_enum::STATE_FIND_TRIAL_MENU);
  EXPECT_EQ(ends_, 1);
  ask(tutorial_enum::STATE_FIND_PET, 99);
  EXPECT_EQ(ends_, 1);
  ask(tutorial_enum::STATE_USE_SKILL_PET, 99);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(steps_.empty());
}

TEST_F(world_tuto, arranging_requests_move_the_lobby_and_advance_after_their_delays) {
  accept_ = false;
  lobby();
  running_ = tutorial_enum::TYPE_INTRO;
  auto w = world();
  ask(tutorial_enum::STATE_HIDE_UI);
  run_ms(500);
  EXPECT_FALSE(w->ui_scene()->visible());
  EXPECT_FALSE(w->character_scene()->touchable());
  ask(tutorial_enum::STATE_SHOW_UI);
  run_ms(1200);
  EXPECT_TRUE(w->ui_scene()->visible());
  EXPECT_TRUE(w->character_scene()->touchable());

  // The dimension change: under a white curtain the lobby is rebuilt, its figures and
  // controls hidden, and the tutorial moves on once the curtain is up.
  ask(tutorial_enum::STATE_CHANGE_DIMENSION);
  EXPECT_TRUE(steps_.empty());
  run_ms(1200);
  EXPECT_EQ(steps_.size(), 1u);
  EXPECT_FALSE(w->character_scene()->visible());
  EXPECT_FALSE(w->ui_scene()->visible());

  ask(tutorial_enum::STATE_INTRO_CHARACTER_WALK);
  EXPECT_EQ(state(), 2);
  ask(tutorial_enum::STATE_INTRO_APPEAR);
  EXPECT_EQ(delays_, std::vector<double>{2000});
  ask(tutorial_enum::STATE_HIDE_CURTAIN);
  EXPECT_EQ(delays_, std::vector<double>{3000});

  // The opening's end restores the lobby and runs the chain 10 ms later, which starts
  // the first pet draw's tutorial.
  running_ = 0;
  starts_.clear();
  vesk::tutorial::tutorial_data_manager::getInstance().reset(false);
  done({tutorial_enum::TYPE_INTRO_REMEMBRANCE, tutorial_enum::TYPE_INTRO});
  ask(tutorial_enum::STATE_INTRO_RESET);
  EXPECT_TRUE(starts_.empty());
  run_ms(50);
  EXPECT_EQ(starts_, std::vector<int>{tutorial_enum::TYPE_PET_TAKE_1});
  // A code the lobby does not know changes nothing.
  vesk::stages::world::tuto::util_tuto hook;
  EXPECT_FALSE(hook.state_change(tutorial_enum::STATE_FIND_ZUZUR, nullptr, w.get()));
  EXPECT_FALSE(hook.state_change(tutorial_enum::STATE_HIDE_UI, nullptr, nullptr));
}

}  // namespace

namespace {

// A started tutorial whose overlay never loads is given up without "event_tutorial_start":
// its end releases the lobby's held-back show, which lifts the arrival curtain.
TEST_F(world_tuto, a_tutorial_given_up_before_its_overlay_loaded_releases_the_lobby_show) {
  auto& tuto = vesk::test::fake<vesk::test::fake_tutorial>();
  tuto.on_is_tutorial_loaded = [] { return false; };
  tuto.on_start = [this](int in_type) {
    starts_.push_back(in_type);
    running_ = in_type;
    return true;
  };
  vesk::tutorial::tutorial_data_manager::getInstance().clear();
  auto& curtain = vesk::loading::loading_manager::getInstance();
  curtain.show_curtain(nullptr, 0);
  lobby();
  ASSERT_EQ(starts_, std::vector<int>{tutorial_enum::TYPE_INTRO});
  run_ms(3000);
  EXPECT_TRUE(curtain.is_show_curtain()) << "held for the overlay";
  running_ = 0;
  vesk::logic::game::game_manager::getInstance().dispatch_event(vesk::logic::game::game_enum::EVENT_TUTORIAL_END);
  run_ms(3000);
  EXPECT_FALSE(curtain.is_show_curtain());
}

}  // namespace
