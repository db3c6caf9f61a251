// The skill bar's buttons: which skill a slot shows, when its button may be pressed and
// its overlay shows, where the buttons stand, and the heroine's cast on a tap.
#include "stages/ingame_abstract/game_ui/skill_item.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "hud_fixture.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/battle/battle_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "obj/unit/cooltime/cooltime_enum.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/quad.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/skill_cooltime.h"
#include "support/battle_rules_fixture.h"
#include "support/fake_services.h"
#include "support/skill_tables.h"

namespace {

namespace game_ui = vesk::stages::ingame_abstract::game_ui;
using vesk::contents::skill::logic::info::skill_info_manager;
using vesk::contents::skill::logic::set_info::skill_set_info_manager;

constexpr int ACTIVE = 10;          // an active skill
constexpr int MONSTER = 14;         // a monster skill
constexpr int THUNDER_SKILL = 101;  // the skill ability 51 grants
constexpr double FULL = 10;         // the heroine's cooltime of every slot

class ingame_skill_item : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    // The icons of the skills on the bar, under a content folder of this process: a
    // button is made once its icon has loaded.
    cdn_before_ = vesk::conf::cdnurl();
    vesk::conf::set_cdnurl(icon_dir());
    vesk::test::load_skill_tables();
    for (int s : {ACTIVE, MONSTER, THUNDER_SKILL}) {
      const auto record = vesk::contents::skill::logic::skill_manager::getInstance().get_data(s);
      ASSERT_NE(record, nullptr) << s;
      std::filesystem::create_directories(std::filesystem::path(record->icon_file_path()).parent_path());
      ASSERT_TRUE(
          vesk::platform::capture_png(*vesk::platform::quad::create(90, 90, 0x406080), record->icon_file_path()));
      // Loaded once, as a battle finds them: a cached icon makes its button at once.
      (void)vesk::common_lib::file_loader::file_loader::getInstance().load_img(record->icon_file_path(), nullptr);
    }
    run(10);
    ASSERT_TRUE(::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().load_data());
    set_stage(20);
    reset_skills();
    for (int s : {ACTIVE, MONSTER, 68}) ASSERT_NE(skill_info_manager::getInstance().add_item(s, false, true), nullptr);
    ASSERT_TRUE(skill_set_info_manager::getInstance().equip_skill(-1, 0, ACTIVE, false));
    ASSERT_TRUE(skill_set_info_manager::getInstance().equip_skill(-1, 2, MONSTER, false));
    hero_ = vesk::platform::make_node<battle_rules_test::rules_unit>(0, 9999, 9999, 1, battle_units_test::sheet{});
    hero_->start(300, 475);
    hero_->set_move();
    hero_->set_skill_auto(false);
    vesk::logic::battle::battle_manager::getInstance().set_hero(hero_);
    auto& heroes = vesk::test::fake<vesk::test::fake_hero>();
    heroes.on_get_skill_cooltime = [](int, bool) { return FULL; };
    heroes.on_check_use_skill_using_skill_index = [this](int in_skill, bool in_manual, bool in_force) {
      casts_.emplace_back(in_skill, in_manual, in_force);
      return true;
    };
  }
  void TearDown() override {
    if (bar_) bar_->dispose();
    bar_.reset();
    vesk::logic::battle::battle_manager::getInstance().set_hero(nullptr);
    hero_.reset();
    reset_skills();
    ::vesk::obj::unit::skill_record::skill_hero_data::local_data::getInstance().clear();
    vesk::test::clear_skill_tables();
    vesk::conf::set_cdnurl(cdn_before_);
    std::filesystem::remove_all(icon_dir());
    hud_fixture::TearDown();
  }
  static std::string icon_dir() {
    return std::string(VESK_BINARY_DIR "/skill_icons_") + std::to_string(::getpid()) + "/";
  }
  static void reset_skills() {
    (void)skill_info_manager::getInstance().reset();
    (void)skill_set_info_manager::getInstance().reset();
  }
  // The bar rebuilt with the enable state; the item of the slot, its icon loaded.
  std::shared_ptr<game_ui::skill_item> item(int in_slot, bool in_enable) {
    if (bar_) bar_->dispose();
    bar_ = game_ui::skill::create();
    root_->add_child(bar_);
    bar_->reset(in_enable);
    for (const auto& i : bar_->item_vec())
      if (i->slot_type() == in_slot) return i;
    return nullptr;
  }
  // The button's enable state and whether the overlay shows.
  static std::pair<bool, bool> looks(const game_ui::skill_item& in_item) {
    return {in_item.btn() && in_item.btn()->enabled(), in_item.gauge()->visible()};
  }

  std::string cdn_before_;
  std::shared_ptr<game_ui::skill> bar_;
  std::shared_ptr<battle_rules_test::rules_unit> hero_;
  std::vector<std::tuple<int, bool, bool>> casts_;
};

TEST_F(ingame_skill_item, an_active_skill_is_castable_only_by_hand_off_cooltime_and_by_a_heroine_who_can_act) {
  using looks_t = std::pair<bool, bool>;  // enabled, overlay shown
  auto active = item(0, true);
  ASSERT_NE(active, nullptr);
  ASSERT_NE(active->btn(), nullptr) << "the icon (a placeholder) makes the button";
  EXPECT_EQ(looks(*active), (looks_t{true, false})) << "manual control, no cooltime running";
  // A battle reset shows the full overlay and disables every button.
  EXPECT_EQ(looks(*item(0, false)), (looks_t{false, true}));
  // The monster skill is never cast from the bar.
  EXPECT_EQ(looks(*item(2, true)), (looks_t{false, false}));

  hero_->set_skill_auto(true);
  EXPECT_EQ(looks(*item(0, true)), (looks_t{false, false})) << "automatic control";
  hero_->set_skill_auto(false);

  hero_->set_stun();
  EXPECT_EQ(looks(*item(0, true)), (looks_t{false, false})) << "a stunned heroine";
  hero_->set_move();

  // A running cooltime keeps the overlay until its end is reported.
  hero_->add_cooltime(vesk::obj::unit::cooltime::cooltime_enum::TYPE_SKILL_HERO_SLOT_1, 4, false, true, false, true);
  auto cooling = item(0, true);
  EXPECT_EQ(looks(*cooling), (looks_t{false, true}));
  EXPECT_DOUBLE_EQ(cooling->cooltime(), FULL);
  EXPECT_TRUE(cooling->set_remain_time(2));
  EXPECT_EQ(looks(*cooling), (looks_t{false, true}));
  EXPECT_TRUE(cooling->set_remain_time(0));
  EXPECT_EQ(looks(*cooling), (looks_t{true, false}));
}

TEST_F(ingame_skill_item, clocking_all_and_active_skills_in_pvp_count_as_empty_slots) {
  EXPECT_EQ(item(0, true)->index(), ACTIVE);
  ASSERT_TRUE(skill_set_info_manager::getInstance().equip_skill(-1, 0, 68, false));
  EXPECT_EQ(item(0, true)->index(), -1) << "skill 68";
  ASSERT_TRUE(skill_set_info_manager::getInstance().equip_skill(3, 2, MONSTER, false));
  set_stage(34);
  EXPECT_EQ(item(2, true)->index(), MONSTER);
  auto empty = item(0, true);
  EXPECT_EQ(empty->index(), -1);
  EXPECT_FALSE(looks(*empty).first);
}

TEST_F(ingame_skill_item, the_buttons_stand_100_apart_and_a_tap_asks_a_forced_manual_cast) {
  // Ability 51 among the heroine's global buffs adds skill 101 left of slot 0.
  const vesk::logic::ability::ability_stat_data thunder(51, 1, 1, 20, 1);
  ASSERT_TRUE(vesk::logic::global_buff::global_buff_ability_manager::getInstance().add(1, 20, 0, &thunder));
  item(0, true);
  ASSERT_EQ(bar_->item_vec().size(), 4u);
  for (const auto& i : bar_->item_vec()) {
    const float want = i->slot_type() == game_ui::skill::SLOT_ADDITIONAL_1 ? -100.F : i->slot_type() * 100.F;
    EXPECT_FLOAT_EQ(i->x(), want) << i->slot_type();
  }
  EXPECT_EQ(bar_->item_vec().back()->index(), THUNDER_SKILL);
  vesk::logic::global_buff::global_buff_ability_manager::getInstance().reset(1);
  auto active = item(0, true);
  ASSERT_TRUE(active->btn() && active->btn()->enabled());
  ASSERT_TRUE(bar_->show(0));
  run(10);
  tap(*active->btn());
  EXPECT_EQ(casts_, (std::vector<std::tuple<int, bool, bool>>{{ACTIVE, true, true}}));
  // While she is casting, a tap asks nothing.
  hero_->data()->set_skill_index(ACTIVE);
  ASSERT_TRUE(hero_->set_skill_state(true));
  ASSERT_TRUE(hero_->is_skill_use_state());
  tap(*active->btn());
  EXPECT_EQ(casts_.size(), 1u);
}

}  // namespace
