// The battle UI scene and its bottom HUD, driven by pointer taps on a headless stage:
// the parts and their places, showing, hiding and reset, the info icon row, the
// revival countdown, the boss gauge's lifetime and every button of the bar.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/ui/buff_doll_icon_group.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"
#include "stages/ingame_abstract/game_ui/hud/btn_control.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_all.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_auto.h"
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_lock.h"
#include "stages/ingame_abstract/game_ui/hud/btn_reward_box.h"
#include "stages/ingame_abstract/game_ui/hud/slot_gold.h"
#include "stages/ingame_abstract/game_ui/hud/touch_reward_gold.h"
#include "stages/ingame_abstract/game_ui/hud_fixture.h"
#include "stages/ingame_abstract/game_ui/hud_kind.h"
#include "stages/ingame_abstract/game_ui/revival_time/revival_time.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/game_ui/skill_passive.h"
#include "stages/ingame_abstract/game_ui/word/next_stage.h"
#include "support/layout_check.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/common/alarm.h"

namespace {

using vesk::logic::game::game_enum;
namespace hud = vesk::stages::ingame_abstract::game_ui::hud;
using scene_t = hud_test::hud_scene<hud_test::full_hud>;

// Stands in for the reward box service. The tests flip the two flags to say that a box can be
// opened or that the boxes are full; the rest keeps the null service's answers.
struct fake_boxes : vesk::logic::services::null_reward_box_service {
  bool ready = false;
  bool full = false;
  bool has_enable_receive_reward() override { return ready; }
  bool is_full() override { return full; }
};

// Common ground for the HUD tests: the main dungeon's stage, a reward box service under the test's
// control and the hub events the tests count. A test usually calls build(), then show_ui(), then
// taps the parts it reaches through bar().
class ingame_hud : public hud_test::hud_fixture {
 public:
  void SetUp() override {
    hud_fixture::SetUp();
    set_stage(20);
    // The control choice lives in memory for the whole run: each test starts on automatic.
    vesk::logic::game::save_data::getInstance().set_control_type(0);
    // Installed before any scene is built, so the reward box button meets this service from its
    // start. The fixture keeps its own pointer to change the flags later.
    boxes_ = std::make_shared<fake_boxes>();
    vesk::logic::services::registry::install<vesk::logic::services::reward_box_service>(boxes_);
    // The events whose sends the tests read back with sends().
    listen_hub(game_enum::EVENT_TOUCH_BACK_BTN);
    listen_hub(game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE);
    listen_hub(game_enum::EVENT_LEVEL_UP_LOCK);
    listen_hub(game_enum::EVENT_LEVEL_UP_ALL);
    listen_hub(game_enum::EVENT_LEVEL_UP_ALL_END);
  }
  // The scene goes before the fixture that holds its stage. The check for null lets a test end
  // early, before it has built anything.
  void TearDown() override {
    if (scene_) scene_->dispose();
    scene_.reset();
    hud_fixture::TearDown();
  }
  // Builds the full HUD unless told otherwise. May be called again within a test after
  // scene_->dispose(); the new scene then takes the old one's place.
  template <class S = scene_t>
  void build() {
    scene_ = vesk::platform::make_node<S>();
    root_->add_child(scene_);
    // A failing ASSERT leaves only this helper, not the test that called it, so the reset below is
    // skipped while the test goes on.
    ASSERT_TRUE(scene_->is_built());
    scene_->reset();
  }
  // 40 frames of 10 ms, that is 400 ms, give the parts time to finish coming in before anything is
  // tapped or measured.
  void show_ui() {
    scene_->set_visible_ui(true);
    frames(40, 10);
  }
  hud::hud_btm_abstract& bar() const { return *scene_->hud_btm(); }
  // Throws std::bad_any_cast if the event carries anything but an int, so a changed payload type
  // fails loudly.
  static int mode_sent(const battle_units_test::unit_hub_fixture::hub_send& in_send) {
    return std::any_cast<int>(in_send.data);
  }
  // Adds a global buff that raises gold by the given share, 0.125 being 12.5 percent. Nothing is
  // refreshed here: a test sets the ratio first and then builds or resets the scene to see it.
  static void set_gold_ratio(double in_ratio) {
    const vesk::logic::ability::ability_stat_data bonus(0, in_ratio, 1);
    ASSERT_TRUE(vesk::logic::global_buff::global_buff_ability_manager::getInstance().add(1, 20, 0, &bonus));
  }

  // Held by the abstract type, so the same fixture can carry the full, the small and the icon row
  // scene.
  std::shared_ptr<vesk::stages::ingame_abstract::scene::ui_scene_abstract> scene_;
  std::shared_ptr<fake_boxes> boxes_;
};

TEST_F(ingame_hud, the_parts_are_built_on_entering_the_tree_at_their_places_and_start_hidden) {
  auto scene = vesk::platform::make_node<scene_t>();
  // Making the node is not enough: the bar does not exist until the scene is added to the tree.
  EXPECT_FALSE(scene->hud_btm());
  // Handed to the fixture before any assertion can end the test, so TearDown() disposes it in
  // every case.
  scene_ = scene;
  root_->add_child(scene_);
  ASSERT_TRUE(scene_->hud_btm());
  // The scene itself is visible from the start and only its parts are hidden. Showing the HUD is
  // therefore a matter of the parts, not of this node.
  EXPECT_TRUE(scene_->visible());
  EXPECT_FALSE(bar().visible());
  EXPECT_FALSE(scene_->game_speed_buff()->visible());
  EXPECT_FLOAT_EQ(scene_->game_speed_buff()->x(), 15);
  EXPECT_FLOAT_EQ(scene_->game_speed_buff()->y(), 207);
  EXPECT_FLOAT_EQ(scene_->revival_time()->x(), 100);
  EXPECT_FLOAT_EQ(scene_->revival_time()->y(), 600);
  // The places at the right are counted from a stage width of 1360: the skill at 990, the pause
  // button at 1280 and the back button 80 to its left at 1200.
  EXPECT_FLOAT_EQ(scene_->skill()->x(), 1360 - 370);
  EXPECT_FLOAT_EQ(bar().btn_pause()->x(), 1360 - 80);
  EXPECT_FLOAT_EQ(bar().btn_back()->x(), 1360 - 160);
  EXPECT_FLOAT_EQ(bar().btn_lv_up_all()->y(), 560);
  EXPECT_FLOAT_EQ(bar().btn_pause()->scale_x(), 1.3F);
}

// The next-stage plate carries its caption and number inside it.
TEST_F(ingame_hud, the_next_stage_plate_holds_its_caption_and_number) {
  auto word = vesk::stages::ingame_abstract::game_ui::word::next_stage::create();
  root_->add_child(word);
  // A four-digit stage number makes the text wide enough to put the plate to the test.
  ASSERT_TRUE(word->set_info(1500));
  // Made visible and opaque by hand, so the layout can be measured without running any frames.
  word->set_visible(true);
  word->set_alpha(1);
  ASSERT_TRUE(word->img_bg());
  const auto plate = word->img_bg()->get_bounds(word.get());
  // The check returns the names of the parts that stick out. Comparing with an empty list makes a
  // failure print them.
  EXPECT_EQ(vesk::test::layout_outside(vesk::test::layout_boxes(*word, word.get()), plate), std::vector<std::string>{});
  word->dispose();
}

TEST_F(ingame_hud, showing_and_hiding_the_ui_moves_every_part_and_keeps_the_revival_text_hidden) {
  build();
  // A time of 5 makes the countdown visible by itself, so the check after show_ui() proves that
  // showing the HUD hides it again and does not simply find it unset.
  scene_->revival_time()->set_time(5);
  show_ui();
  EXPECT_TRUE(bar().visible());
  EXPECT_TRUE(scene_->game_speed_buff()->visible());
  EXPECT_FALSE(scene_->revival_time()->visible());
  scene_->set_visible_ui(false);
  frames(40, 10);
  EXPECT_FALSE(bar().visible());
  EXPECT_FALSE(scene_->game_speed_buff()->visible());
  EXPECT_FALSE(scene_->skill()->visible());
}

TEST_F(ingame_hud, the_revival_text_shows_whole_seconds_on_two_lines_and_hides_below_one) {
  build();
  auto& countdown = *scene_->revival_time();
  struct row {
    int seconds;
    bool shown;
    const char* text;
  };
  // The rows share one countdown and alternate between shown and hidden, so each has to undo the
  // one before. A time of 0 or less is accepted (the call still returns true), but it hides the
  // text and empties it.
  const row rows[] = {{3, true, "Revival\n3"}, {0, false, ""}, {12, true, "Revival\n12"}, {-4, false, ""}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.seconds);
    EXPECT_TRUE(countdown.set_time(r.seconds));
    EXPECT_EQ(countdown.visible(), r.shown);
    EXPECT_EQ(countdown.txt()->text(), r.text);
  }
}

TEST_F(ingame_hud, the_boss_gauge_is_made_once_under_the_later_parts_and_anew_after_a_reset) {
  build();
  auto gauge = scene_->init_boss_gauge();
  ASSERT_TRUE(gauge);
  // A second call hands back the gauge that exists, so callers may ask for it whenever they need
  // it.
  EXPECT_EQ(scene_->init_boss_gauge(), gauge);
  // Index 2 puts the gauge third from the back: it is slotted in below the later parts although it
  // is made after them.
  EXPECT_EQ(scene_->get_child_index(gauge.get()), 2);
  scene_->reset();
  EXPECT_FALSE(scene_->boss_gauge());
  // The local pointer keeps the old gauge alive, so a new one cannot come to lie at the same
  // address and the comparison is meaningful.
  EXPECT_NE(scene_->init_boss_gauge(), gauge);
}

TEST_F(ingame_hud, the_gold_slot_shows_the_bonus_as_a_whole_percentage_first_in_the_row) {
  struct row {
    double ratio;
    const char* text;  // null: hidden
  };
  // The percentage is rounded up, not to the nearest: 0.0449 is 4.49 percent and shows as 5%,
  // where nearest would give 4%. 0.125 is 12.5 percent and shows as 13%.
  const row rows[] = {{0.125, "13%"}, {0.0449, "5%"}, {0, nullptr}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ratio);
    // Clears the bonus of the row before; otherwise the ratios would add up and the last row, with
    // no bonus, could not hide the slot.
    vesk::logic::global_buff::global_buff_ability_manager::getInstance().reset(1);
    if (r.ratio > 0) set_gold_ratio(r.ratio);
    build();
    auto* slot = scene_->slot_gold_buff();
    EXPECT_EQ(slot->visible(), r.text != nullptr);
    if (r.text) {
      EXPECT_EQ(slot->txt()->text(), r.text);
      EXPECT_FLOAT_EQ(slot->x(), 105);
      EXPECT_FLOAT_EQ(slot->y(), 100);
    }
    // Each row builds its own scene, as the slot takes up the bonus during the reset in build().
    scene_->dispose();
  }
  // Hiding the HUD and showing it again leaves the slot hidden until the next reset.
  set_gold_ratio(0.2);
  // build() includes a reset, which brings the slot up with the 20 percent bonus. Hiding the HUD
  // then takes it down, and showing the HUD alone does not bring it back: whoever shows the HUD
  // again has to reset it for the icon row to return.
  build();
  scene_->set_visible_ui(false);
  show_ui();
  EXPECT_FALSE(scene_->slot_gold_buff()->visible());
  scene_->reset();
  EXPECT_TRUE(scene_->slot_gold_buff()->visible());
}

TEST_F(ingame_hud, an_equipped_passive_skill_takes_the_first_place_of_the_row) {
  // Loads the skill records that the search below goes through.
  ASSERT_TRUE(::vesk::obj::unit::skill_record::local_data::getInstance().load_data());
  auto& sets = vesk::contents::skill::logic::set_info::skill_set_info_manager::getInstance();
  sets.reset();
  auto& skills = vesk::contents::skill::logic::skill_manager::getInstance();
  int passive = -1;
  // Looks for the first passive skill that has an icon and may be equipped, so the test does not
  // depend on a fixed index in the game data. Indices without a record are passed over, and the
  // search ends at the first hit.
  for (int i = 0; i < 300 && passive < 0; ++i) {
    const auto record = skills.get_data(i);
    if (record && record->use_type() == 1 && record->icon_index() >= 0 && !skills.is_not_enable_equip_dual(i))
      passive = i;
  }
  ASSERT_GE(passive, 0);
  // The skill is added to the owned ones first, then equipped, and both happen before build() so
  // that the scene's first reset already finds it.
  vesk::contents::skill::logic::info::skill_info_manager::getInstance().add_item(passive, false, false);
  ASSERT_TRUE(sets.equip_skill(-1, ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE, passive, false));
  set_gold_ratio(0.1);
  build();
  show_ui();
  auto* icon = scene_->skill_passive();
  EXPECT_EQ(icon->skill_index(), passive);
  EXPECT_TRUE(icon->visible());
  // The row fills from the left in steps of 55: the passive skill takes 105 and moves the gold
  // slot on to 160.
  EXPECT_FLOAT_EQ(icon->x(), 105);
  EXPECT_FLOAT_EQ(scene_->slot_gold_buff()->x(), 160);
  // Unequipped, the icon empties and the gold slot closes up.
  sets.unequip_skill_using_slot(-1, ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE, false);
  // Unequipping changes only the data. The reset reads it again, empties the icon and lets the
  // gold slot move back to 105.
  scene_->reset();
  EXPECT_EQ(icon->skill_index(), -1);
  EXPECT_FALSE(icon->visible());
  EXPECT_FLOAT_EQ(scene_->slot_gold_buff()->x(), 105);
  // The managers are singletons and outlive the test, so the equipped set and the owned skill are
  // removed for the tests that follow.
  sets.reset();
  vesk::contents::skill::logic::info::skill_info_manager::getInstance().remove_item(passive);
}

// The main dungeon's HUD with its two icon rows.
class scene_with_rows : public scene_t {
 protected:
  // The rows are optional parts that a scene asks for itself, once the base class has made the
  // others.
  void init() override {
    scene_t::init();
    init_buff_doll();
    init_animal_buff();
  }
};

TEST_F(ingame_hud, a_reset_rebuilds_the_doll_row_and_places_it_after_the_gold_slot) {
  set_gold_ratio(0.1);
  // Put together without build(), whose reset would come at once. The test needs the state before
  // the first reset, when the row exists but holds nothing.
  scene_ = vesk::platform::make_node<scene_with_rows>();
  root_->add_child(scene_);
  ASSERT_TRUE(scene_->buff_doll());
  EXPECT_FALSE(scene_->buff_doll()->visible()) << "no doll yet";
  // A doll won after the HUD was made shows at the next reset.
  nlohmann::ordered_json dolls = {
      {"0", {{"r_s", 900}, {"a", {{"i", 0}, {"p", 1}, {"r", 0.15}, {"c", -1}, {"d", -1}}}}}};
  // Loading a single doll changes the manager alone; the row picks it up in the reset that
  // follows.
  ASSERT_TRUE(vesk::contents::buff_doll::logic::buff_doll_info_manager::getInstance().load_info(&dolls));
  scene_->reset();
  show_ui();
  ASSERT_TRUE(scene_->buff_doll()->visible());
  EXPECT_EQ(scene_->buff_doll()->icons().size(), 1U);
  // The gold slot keeps the first place at 105 and the doll row follows one step of 55 later, at
  // 160.
  EXPECT_FLOAT_EQ(scene_->slot_gold_buff()->x(), 105);
  EXPECT_FLOAT_EQ(scene_->buff_doll()->x(), 160);
  EXPECT_TRUE(save_png("hud_buff_doll_row.png"));
  scene_->set_visible_ui(false);
  EXPECT_FALSE(scene_->buff_doll()->visible());
  // Empties the doll manager, a singleton, so that later tests start without the doll.
  ASSERT_TRUE(vesk::contents::buff_doll::logic::buff_doll_info_manager::getInstance().reset());
}

TEST_F(ingame_hud, the_plain_buttons_open_their_popup_or_send_the_back_event) {
  build();
  show_ui();
  tap(*bar().btn_pause());
  tap(*bar().btn_sleep());
  // The popups are recorded in the order they were opened, so this checks the order of the two
  // taps too. Neither tap may send the back event.
  EXPECT_EQ(popups_, (std::vector<int>{vesk::common_lib::popup::popup_enums::POPUP_PAUSE,
                                       vesk::common_lib::popup::popup_enums::POPUP_SLEEP_DISPLAY}));
  EXPECT_TRUE(sends(game_enum::EVENT_TOUCH_BACK_BTN).empty());
  tap(*bar().btn_back());
  EXPECT_EQ(sends(game_enum::EVENT_TOUCH_BACK_BTN).size(), 1u);
}

TEST_F(ingame_hud, only_the_listed_tutorials_move_on_with_the_option_button) {
  build();
  show_ui();
  // The first eight types are the ones that move on with the option button; the last three, 2, 3
  // and 9, are there to show that others do not.
  for (int type : {5, 8, 6, 10, 11, 12, 13, 7, 2, 3, 9}) {
    SCOPED_TRACE(type);
    // The steps pile up over the loop, so they are cleared for the count to belong to this type
    // alone.
    steps_.clear();
    tutorial_ = type;
    // The back and sleep buttons are tapped first under the same tutorial, to show that the step
    // comes from the option button and from no other.
    tap(*bar().btn_back());
    tap(*bar().btn_sleep());
    EXPECT_TRUE(steps_.empty());
    tap(*bar().btn_pause());
    const bool listed = type != 2 && type != 3 && type != 9;
    EXPECT_EQ(steps_.size(), listed ? 1u : 0u);
  }
}

TEST_F(ingame_hud, the_control_button_flips_the_control_type_except_in_expeditions_and_pvp) {
  build();
  show_ui();
  auto& settings = vesk::logic::game::save_data::getInstance();
  // Control type 0 is automatic and 1 is manual; the fixture has set 0.
  EXPECT_EQ(settings.control_type(), 0);
  tap(*bar().btn_control()->btn());
  EXPECT_EQ(settings.control_type(), 1);
  // The tests call the refresh themselves after a tap, then look at the picture: the automatic one
  // is dimmed to 0.3 in manual control and full in automatic.
  EXPECT_TRUE(bar().refresh_control());
  EXPECT_FLOAT_EQ(bar().btn_control()->img_auto()->alpha(), 0.3F);
  tap(*bar().btn_control()->btn());
  EXPECT_EQ(settings.control_type(), 0);
  bar().refresh_control();
  EXPECT_FLOAT_EQ(bar().btn_control()->img_auto()->alpha(), 1.0F);

  // Stage 28 is an expedition and 34 the arena. There the tap must leave the setting at 0 and give
  // exactly one notice, the one that says only automatic control is possible.
  for (unsigned id : {28u, 34u}) {
    SCOPED_TRACE(id);
    set_stage(id);
    notices_.clear();
    tap(*bar().btn_control()->btn());
    EXPECT_EQ(settings.control_type(), 0);
    EXPECT_EQ(notices_, std::vector<std::string>{vesk::logic::lang::lang_manager::getInstance().get_text(
                            vesk::logic::lang::lang_enum::ONLY_AUTO)});
  }
}

// Every battle stage starts in automatic control: a manual choice ends with its bar,
// whether the next bar is an expedition's, an arena's or the main dungeon's again.
TEST_F(ingame_hud, a_manual_choice_outlives_only_its_own_bar) {
  auto& settings = vesk::logic::game::save_data::getInstance();
  // The second stage to visit. 20 is among them because a new bar in the same main dungeon has to
  // start on automatic as well.
  for (unsigned id : {20u, 28u, 34u}) {
    SCOPED_TRACE(id);
    // Each pass begins with a bar in the main dungeon whose control is switched to manual; the
    // assertion makes sure there is a manual choice to lose.
    set_stage(20);
    build();
    show_ui();
    tap(*bar().btn_control()->btn());
    ASSERT_EQ(settings.control_type(), 1);
    scene_->dispose();
    // The stage changes between the two scenes, after the old one is disposed and before the new
    // one is built, as it would when a battle ends and another begins.
    set_stage(id);
    build();
    show_ui();
    EXPECT_EQ(settings.control_type(), 0);
    EXPECT_FLOAT_EQ(bar().btn_control()->img_auto()->alpha(), 1.0F);
    scene_->dispose();
    // Back in the main dungeon after the visit, still automatic.
    set_stage(20);
    build();
    show_ui();
    EXPECT_EQ(settings.control_type(), 0);
    // Both the stored choice and the type used in battle have to be back at 0.
    EXPECT_EQ(settings.battle_control_type(), 0);
    EXPECT_FLOAT_EQ(bar().btn_control()->img_auto()->alpha(), 1.0F);
    scene_->dispose();
  }
}

TEST_F(ingame_hud, the_mode_switch_follows_the_stage_and_sends_its_mode_to_the_character_bar) {
  auto& dungeon = vesk::test::fake<vesk::test::fake_dungeon>();
  int dungeon_stage = 1;
  // The lambda reads the local variable by reference, so each assignment in the loop below changes
  // what the fake dungeon answers.
  dungeon.on_get_current_stage = [&](int32_t) { return dungeon_stage; };
  struct row {
    unsigned id;
    int dungeon_stage;
    int start_mode;
    bool switches;
  };
  // Where the switch works the bar starts in level-up mode (1); where it does not, it starts in
  // skill mode (0) and stays there. The dungeon's own stage number matters too: 23 is listed on
  // its first stage and may switch, 26 is on its second and may not.
  const row rows[] = {{20, 0, 1, true},  {21, 0, 1, true},  {23, 1, 1, true},
                      {26, 2, 0, false}, {22, 0, 0, false}, {34, 0, 0, false}};
  const std::string refused =
      vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::ONLY_SKILL_MODE);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    // The stage and the dungeon's progress come before build(), since the button's starting mode
    // depends on them.
    set_stage(r.id);
    dungeon_stage = r.dungeon_stage;
    build();
    show_ui();
    auto& btn = *bar().btn_convert_skill_and_levelup();
    EXPECT_EQ(btn.mode(), r.start_mode);
    notices_.clear();
    // The recorded sends run on over all rows, so each row compares with the count before its own
    // tap.
    const auto before = sends(game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE).size();
    tap(*btn.btn());
    const auto& sent = sends(game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE);
    if (r.switches) {
      // 1 - start_mode is the other of the two modes. All the switching rows start at 1, so the
      // tap leads to 0, and the event has to carry the same number.
      EXPECT_EQ(btn.mode(), 1 - r.start_mode);
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(mode_sent(sent.back()), 1 - r.start_mode);
      EXPECT_TRUE(notices_.empty());
    } else {
      // A refused tap changes nothing and sends nothing; all the player gets is the notice.
      EXPECT_EQ(btn.mode(), r.start_mode);
      EXPECT_EQ(sent.size(), before);
      EXPECT_EQ(notices_, std::vector<std::string>{refused});
      // The refusal sits in set_mode() as well, so code that calls it directly cannot get around
      // the stage's rule.
      EXPECT_FALSE(btn.set_mode(1));
    }
    scene_->dispose();
  }
}

// Over every registered stage id, on a dungeon's first and second stage: the main progression
// and the infinity dungeon always let the mode switch to levelling up, the dragon hunt and the
// trial only on their first stage, every other id never.
TEST_F(ingame_hud, the_level_up_mode_is_open_by_each_stage_kind_as_its_descriptor_says) {
  using vesk::common_lib::stage::stage_enum;
  auto& dungeon = vesk::test::fake<vesk::test::fake_dungeon>();
  int dungeon_stage = 1;
  dungeon.on_get_current_stage = [&](int32_t) { return dungeon_stage; };
  // Each pair holds the expected answer for the dungeon's first and second stage. An id missing
  // from the map is expected to be closed on both.
  const std::map<unsigned, std::pair<bool, bool>> open = {{stage_enum::ID_DUNGEON_STORY, {true, true}},
                                                          {stage_enum::ID_DUNGEON_INFINITY, {true, true}},
                                                          {stage_enum::ID_DUNGEON_DRAGON, {true, false}},
                                                          {stage_enum::ID_DUNGEON_TRIAL, {true, false}}};
  const auto ids = vesk::common_lib::stage::stage_kind_registry::ids();
  // Ties the registry to the list of kinds: a kind left out of the registry would otherwise drop
  // out of the loop unnoticed.
  ASSERT_EQ(ids.size(), std::size(stage_enum::kinds));
  for (const unsigned id : ids) {
    SCOPED_TRACE(id);
    set_stage(id);
    const auto it = open.find(id);
    dungeon_stage = 1;
    // The question is static and reads the current stage, so no scene is needed here. The end()
    // test comes first, as the iterator may be read only for an id that is in the map.
    EXPECT_EQ(hud::btn_convert_skill_and_levelup::is_enable_convert(), it != open.end() && it->second.first);
    dungeon_stage = 2;
    EXPECT_EQ(hud::btn_convert_skill_and_levelup::is_enable_convert(), it != open.end() && it->second.second);
  }
}

TEST_F(ingame_hud, the_reward_box_button_opens_the_inventory_and_its_badge_follows_within_a_minute) {
  build();
  show_ui();
  auto& btn = *bar().btn_reward_box();
  EXPECT_FALSE(btn.alarm()->visible());
  // With this tutorial running the tap has two results to check: the inventory popup and one
  // tutorial step.
  tutorial_ = hud::btn_reward_box::TUTORIAL_REWARD_BOX;
  tap(*btn.btn());
  EXPECT_EQ(popups_, std::vector<int>{vesk::common_lib::popup::popup_enums::POPUP_REWARD_BOX_INVEN});
  EXPECT_EQ(steps_.size(), 1u);
  boxes_->ready = true;
  // Nothing tells the button about the changed flag here, so it has to find out by looking again
  // on its own. A minute in steps of 100 ms is the longest that may take.
  run(60000, 100);
  EXPECT_TRUE(btn.alarm()->visible());
  boxes_->ready = false;
  // Full boxes alone have to keep the badge up, even with none ready to open. It goes only when
  // both flags are false.
  boxes_->full = true;
  run(60000, 100);
  EXPECT_TRUE(btn.alarm()->visible());
  boxes_->full = false;
  run(60000, 100);
  EXPECT_FALSE(btn.alarm()->visible());
}

TEST_F(ingame_hud, the_reward_box_badge_looks_again_as_soon_as_the_boxes_change) {
  build();
  show_ui();
  auto& btn = *bar().btn_reward_box();
  EXPECT_FALSE(btn.alarm()->visible());
  boxes_->ready = true;
  // The service's own event replaces the wait: no frame runs between the change of the flag and
  // the check, so the badge has to be updated inside the event.
  boxes_->events().dispatch_event_with("event_refresh");
  EXPECT_TRUE(btn.alarm()->visible());
  boxes_->ready = false;
  boxes_->events().dispatch_event_with("event_refresh");
  EXPECT_FALSE(btn.alarm()->visible());
}

TEST_F(ingame_hud, the_automatic_level_up_button_flips_the_stored_setting_and_says_so) {
  build();
  show_ui();
  auto& settings = vesk::logic::game::save_data::getInstance();
  auto& texts = vesk::logic::lang::lang_manager::getInstance();
  auto& btn = *bar().btn_lv_up_auto();
  using vesk::logic::lang::lang_enum;
  // Before the level-up tutorial has been seen the automatic level-up cannot work: the
  // button stays off, whatever the stored setting, and says so.
  EXPECT_FALSE(settings.is_level_up_auto());
  tap(*btn.btn());
  EXPECT_FALSE(settings.is_level_up_auto());
  EXPECT_FLOAT_EQ(btn.img_icon()->alpha(), 0.3F);
  // Turns the setting on behind the button's back. After the refresh the icon must still be dim,
  // as the tutorial and not the setting decides here.
  settings.set_is_level_up_auto(true);
  btn.refresh();
  EXPECT_FLOAT_EQ(btn.img_icon()->alpha(), 0.3F);
  // Back to off, so that the next tap goes from off to on.
  settings.set_is_level_up_auto(false);
  // One notice, from the tap alone: neither writing the setting nor refreshing the button may
  // announce anything.
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_EQ(notices_[0], "자동 레벨업 " + texts.get_text(lang_enum::DISABLE));
  notices_.clear();
  // Records tutorial 2 as seen, which opens the automatic level-up. From here on a tap really
  // flips the setting: first to on with a full icon, then to off with a dim one, each with its own
  // notice.
  vesk::tutorial::tutorial_data_manager::getInstance().push_data(2, true);
  tap(*btn.btn());
  EXPECT_TRUE(settings.is_level_up_auto());
  EXPECT_FLOAT_EQ(btn.img_icon()->alpha(), 1.0F);
  tap(*btn.btn());
  EXPECT_FALSE(settings.is_level_up_auto());
  EXPECT_FLOAT_EQ(btn.img_icon()->alpha(), 0.3F);
  ASSERT_EQ(notices_.size(), 2u);
  EXPECT_EQ(notices_[0], "자동 레벨업 " + texts.get_text(lang_enum::ENABLE));
  EXPECT_EQ(notices_[1], "자동 레벨업 " + texts.get_text(lang_enum::DISABLE));
  // No notice while a tutorial runs.
  tutorial_ = 2;
  // The count stays at the two notices from before, so this tap gave none.
  tap(*btn.btn());
  EXPECT_EQ(notices_.size(), 2u);
}

// On stand-ins the speed caption sits inside its round button, clear of its neighbours.
TEST_F(ingame_hud, the_speed_caption_stand_in_keeps_inside_its_button) {
  build();
  show_ui();
  const auto& speed = *scene_->game_speed_buff();
  ASSERT_TRUE(speed.btn() && speed.img());
  // Null asks for bounds in stage coordinates, which makes the boxes of two different nodes
  // comparable.
  const auto b = speed.btn()->get_bounds(nullptr), c = speed.img()->get_bounds(nullptr);
  EXPECT_GE(c.x, b.x);
  EXPECT_GE(c.y, b.y);
  EXPECT_LE(c.right(), b.right());
  EXPECT_LE(c.bottom(), b.bottom());
}

// On stand-ins the left column keeps its places and no part covers another: every
// button's pictures lie within it, the square buttons keep clear of each other and the
// lowest stays on screen. The back and option buttons of the top right keep apart too.
TEST_F(ingame_hud, the_left_column_of_stand_ins_keeps_its_places_without_overlap) {
  build();
  show_ui();
  // The parts with their expected places, listed from top to bottom. The loop further down
  // compares each with the next one, so a new part has to be entered at its place in the column.
  struct part {
    const char* name;
    vesk::platform::display_object* node;
    float x, y;
  } parts[] = {
      {"control", bar().btn_control().get(), 15, 118},
      {"speed", scene_->game_speed_buff(), 15, 207},
      {"mode", bar().btn_convert_skill_and_levelup().get(), 15, 296},
      {"reward box", bar().btn_reward_box().get(), 15, 407},
      {"level-up all", bar().btn_lv_up_all().get(), 15, 560},
      {"auto", bar().btn_lv_up_auto().get(), 15, 646},
      {"lock", bar().btn_lv_up_lock().get(), 16, 705},
  };
  std::vector<vesk::platform::rectangle> boxes;
  for (const auto& p : parts) {
    ASSERT_TRUE(p.node) << p.name;
    EXPECT_FLOAT_EQ(p.node->x(), p.x) << p.name;
    EXPECT_FLOAT_EQ(p.node->y(), p.y) << p.name;
    boxes.push_back(p.node->get_bounds(nullptr));
  }
  // Each part has to end before the next begins. The control button at 118 and the speed icon at
  // 207, for example, leave the first at most 89 in height. Writing i + 1 < size() keeps the
  // unsigned index from wrapping on an empty list.
  for (std::size_t i = 0; i + 1 < boxes.size(); ++i)
    EXPECT_LE(boxes[i].bottom(), boxes[i + 1].y) << parts[i].name << " runs into " << parts[i + 1].name;
  // The stage is 768 high, so the lock button, which starts at 705, has 63 left.
  EXPECT_LE(boxes.back().bottom(), 768);
  for (auto* b : std::initializer_list<hud::btn_abstract*>{bar().btn_lv_up_auto().get(), bar().btn_lv_up_lock().get(),
                                                           bar().btn_control().get()}) {
    // The bounds of the whole part include its pictures. If they end exactly where the button's
    // face ends, no picture hangs out below it.
    const auto face = b->btn()->get_bounds(nullptr);
    EXPECT_FLOAT_EQ(b->get_bounds(nullptr).bottom(), face.bottom()) << "a picture spills over its button";
  }
  EXPECT_LE(bar().btn_back()->get_bounds(nullptr).right(), bar().btn_pause()->get_bounds(nullptr).x);
}

TEST_F(ingame_hud, the_lock_button_asks_the_character_bar_to_toggle_its_lock) {
  build();
  show_ui();
  // Two taps, two identical events: the button sends the same request each time and leaves it to
  // the character bar to know whether it is locked.
  tap(*bar().btn_lv_up_lock()->btn());
  tap(*bar().btn_lv_up_lock()->btn());
  EXPECT_EQ(sends(game_enum::EVENT_LEVEL_UP_LOCK).size(), 2u);
}

TEST_F(ingame_hud, touch_rewards_never_pop_up_while_the_bar_is_hidden_or_missing) {
  auto& dungeon = vesk::test::fake<vesk::test::fake_dungeon>();
  // Keeps the dungeon's progress at one value, so the tries before and after showing the bar
  // differ only in whether it is visible.
  dungeon.on_get_current_stage = [](int32_t) { return 100; };
  build();
  // A single refusal would say little, as a reward need not come at the first try. The same number
  // of tries brings the gold one up once the bar is shown, so 300 refusals here mean that hiding
  // the bar is the reason.
  for (int i = 0; i < 300; ++i) {
    bar().reset();
    EXPECT_FALSE(bar().check_touch_rewrad_gold_apepar());
    EXPECT_FALSE(bar().check_touch_rewrad_star_stone_apepar());
  }
  show_ui();
  int shown = 0;
  // Stops at the first success, so the sum of the bool results is 1 if the reward came and 0 if
  // all tries failed.
  for (int i = 0; i < 300 && !shown; ++i) {
    bar().reset();
    shown += bar().check_touch_rewrad_gold_apepar();
  }
  EXPECT_EQ(shown, 1);
  scene_->dispose();
  // The small HUD has neither the rewards nor the level-up-all button. Its checks have to answer
  // false rather than reach for parts that are not there.
  build<hud_test::hud_scene<hud_test::small_hud>>();
  show_ui();
  EXPECT_FALSE(bar().check_touch_rewrad_gold_apepar());
  EXPECT_FALSE(bar().check_touch_rewrad_star_stone_apepar());
  EXPECT_FALSE(bar().btn_lv_up_all());
}

TEST_F(ingame_hud, during_the_intro_tutorials_the_bar_stays_hidden) {
  build();
  for (int type : {1, 31}) {
    // The same scene is asked to show itself under each tutorial in turn, and the request has to
    // be turned down both times.
    tutorial_ = type;
    show_ui();
    EXPECT_FALSE(bar().visible());
    EXPECT_FALSE(scene_->game_speed_buff()->visible());
  }
  // Without a tutorial the bar still needs a new request; the refused ones are not made up for
  // later.
  tutorial_ = -1;
  show_ui();
  EXPECT_TRUE(bar().visible());
}

}  // namespace

namespace {

using vesk::obj::hero::logic::hero_manager;
using vesk::obj::hero::logic::info::hero_info_manager;

// The level-up-all button against a stand-in of the character bar that levels the
// heroine on each "level_up_all" and answers "level_up_all_complete" 20 ms later.
class ingame_level_up_all : public ingame_hud {
 public:
  void SetUp() override {
    ingame_hud::SetUp();
    hero_info_manager::getInstance().reset();
    // The gold in the tests below is worked out from this first price of 100. If the game data
    // changes it, the setup stops here with a clear reason.
    ASSERT_EQ(hero_manager::getInstance().level_up_cost(), 100);
    bar_stand_in_ = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(),
                                           game_enum::EVENT_LEVEL_UP_ALL, [this](const vesk::platform::common_event&) {
                                             // Notes the time of each request on the test's clock;
                                             // the tests work out the gaps between repeats from
                                             // these times.
                                             request_at_.push_back(clock_->now_ms());
                                             hero_manager::getInstance().level_up(true, false);
                                             // The answer is sent 20 ms late, which is the 20 in
                                             // the expected gaps below.
                                             vesk::logic::game::game_manager::getInstance().dispatch_event(
                                                 game_enum::EVENT_LEVEL_UP_ALL_COMPLETE, {}, 20);
                                           });
  }
  void TearDown() override {
    // The listener's lambda uses this fixture, so it is released before anything else is taken
    // apart.
    bar_stand_in_.reset();
    hero_info_manager::getInstance().reset();
    ingame_hud::TearDown();
  }
  // Sets an exact balance: the user data is cleared first and the amount added to nothing. For
  // zero or less the condition is already met, so nothing is added and the balance stays empty.
  void set_gold(double in_gold) {
    auto& user = vesk::logic::user::user_data::getInstance();
    user.clear();
    ASSERT_TRUE(in_gold <= 0 || user.gold_add(in_gold, "test", false));
  }
  hud::btn_lv_up_all& btn() { return *bar().btn_lv_up_all(); }

  vesk::platform::listener_handle bar_stand_in_;
  std::vector<double> request_at_;
};

TEST_F(ingame_level_up_all, a_short_press_makes_one_request_and_ends_the_hold) {
  set_gold(1000);
  build();
  show_ui();
  ASSERT_TRUE(btn().btn()->enabled());
  // The press and the release follow each other with no frame between them. The request goes out
  // only about 10 ms later, so letting go must not cancel it.
  const double pressed_at = clock_->now_ms();
  press(*btn().btn());
  release(*btn().btn());
  // The end of the hold is announced at the release, before the request itself has gone out.
  EXPECT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_END).size(), 1u);
  // 300 ms, enough for the request and its answer 20 ms later.
  frames(30, 10);
  ASSERT_EQ(request_at_.size(), 1u);
  EXPECT_NEAR(request_at_[0] - pressed_at, 10, 1);
  EXPECT_EQ(hero_manager::getInstance().level(), 2);
  EXPECT_FALSE(btn().is_holding());
}

TEST_F(ingame_level_up_all, holding_repeats_after_each_completion_until_the_gold_runs_short) {
  // Levels 1 -> 2 cost 100 and 2 -> 3 cost 300: two levels, then the button gives up.
  set_gold(450);
  build();
  show_ui();
  // Held without a release. 450 - 100 - 300 leaves 50, too little for a third level, so the button
  // has to end the hold by itself.
  press(*btn().btn());
  frames(200, 10);
  ASSERT_EQ(request_at_.size(), 2u);
  // The first request completes 20 ms after it went out; the repeat comes 0.5 s later.
  EXPECT_NEAR(request_at_[1] - request_at_[0], 20 + 500 + 10, 25);
  EXPECT_EQ(hero_manager::getInstance().level(), 3);
  EXPECT_DOUBLE_EQ(vesk::logic::user::user_data::getInstance().gold(), 50);
  // Giving up means three things at once: the button is disabled, the hold is over and its end has
  // been announced once.
  EXPECT_FALSE(btn().btn()->enabled());
  EXPECT_FALSE(btn().is_holding());
  EXPECT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_END).size(), 1u);
  // The finger is lifted only after the button gave up. That late release must not announce the
  // end a second time.
  release(*btn().btn());
  EXPECT_EQ(sends(game_enum::EVENT_LEVEL_UP_ALL_END).size(), 1u);
}

TEST_F(ingame_level_up_all, later_repeats_come_a_twentieth_of_a_second_after_each_completion) {
  set_gold(1e9);
  build();
  show_ui();
  press(*btn().btn());
  // 1.5 seconds of holding. The first request comes at about 10 ms, the second at about 540 and
  // the others roughly every 80, which leaves ample room for the five asked for below.
  frames(150, 10);
  release(*btn().btn());
  ASSERT_GE(request_at_.size(), 5u);
  // Starts with the gap between the second and third request, because the one before it has the
  // long wait of half a second. The rest are 20 + 50 + 10 = 80 ms each.
  for (std::size_t i = 2; i < request_at_.size(); ++i)
    EXPECT_NEAR(request_at_[i] - request_at_[i - 1], 20 + 50 + 10, 25);
}

TEST_F(ingame_level_up_all, a_press_without_the_gold_does_nothing_and_a_locked_heroine_costs_nothing) {
  // 50 is below the price of 100 for the first level.
  set_gold(50);
  build();
  show_ui();
  EXPECT_FALSE(btn().btn()->enabled());
  press(*btn().btn());
  release(*btn().btn());
  frames(10, 10);
  // A disabled button starts no hold, so there is neither a request nor an end to announce.
  EXPECT_TRUE(request_at_.empty());
  EXPECT_TRUE(sends(game_enum::EVENT_LEVEL_UP_ALL_END).empty());

  // The gold is still 50. Locking the heroine takes her price out of the reckoning, and after a
  // refresh the button has to be usable again.
  hero_info_manager::getInstance().info()->set_level_up_lock(true);
  EXPECT_TRUE(btn().refresh());
  EXPECT_TRUE(btn().btn()->enabled());
}

}  // namespace

namespace {

// Pictures of the HUD in its states, on placeholders: screens/hud_*.png; in each no text
// or button covers another.
TEST_F(ingame_hud, pictures_of_each_hud_state) {
  auto& settings = vesk::logic::game::save_data::getInstance();
  // Start of a main-dungeon battle: automatic control, level-up mode, x1 with no buff.
  build();
  show_ui();
  // The check names the pairs that cover each other, in stage coordinates; the empty list on the
  // right makes a failure print them. It runs before the picture is written.
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*scene_, nullptr)), std::vector<std::string>{})
      << "hud_start.png";
  EXPECT_TRUE(save_png("hud_start.png"));

  // In play: manual control, skill mode, x3 counting, the revival countdown, a box to
  // open, a gold bonus, the level-up-all button short of gold, the gold touch reward up.
  scene_->dispose();
  // 12.5 percent, shown as 13%, and 3725 seconds of x3, which is 1 hour, 2 minutes and 5 seconds.
  // Both are set before build(), so the new scene comes up with them.
  set_gold_ratio(0.125);
  boxes_->ready = true;
  ASSERT_TRUE(settings.game_speed_buff(game_enum::GAME_SPEED_TYPE_3X, 3725));
  build();
  show_ui();
  bar().set_profile_text("메인 던전");
  bar().set_profile_text_btm("스테이지 35");
  tap(*bar().btn_control()->btn());
  // Redraws the control button after the tap, so that the picture shows manual control.
  bar().refresh_control();
  tap(*bar().btn_convert_skill_and_levelup()->btn());
  scene_->revival_time()->set_time(5);
  // Disabled directly to get its look into the picture; the user's gold is not touched.
  bar().btn_lv_up_all()->btn()->set_enabled(false);
  bar().touch_reward_gold()->show(0);
  frames(10, 10);
  EXPECT_EQ(scene_->game_speed_buff()->txt_remain_time()->visible(), true);
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*scene_, nullptr)), std::vector<std::string>{})
      << "hud_in_play.png";
  EXPECT_TRUE(save_png("hud_in_play.png"));

  // x3 paused at x1 (dimmed x3 picture, frozen time), automatic level-up on.
  tap(*scene_->game_speed_buff()->btn());
  tap(*bar().btn_lv_up_auto()->btn());
  frames(10, 10);
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*scene_, nullptr)), std::vector<std::string>{})
      << "hud_x3_paused.png";
  EXPECT_TRUE(save_png("hud_x3_paused.png"));

  // The PvP bar: profile, back, control and switch only.
  scene_->dispose();
  // The arena's stage is set after the old scene is gone and before the small HUD is built, so the
  // new parts start with the arena's rules.
  set_stage(34);
  build<hud_test::hud_scene<hud_test::small_hud>>();
  show_ui();
  EXPECT_EQ(vesk::test::layout_overlaps(vesk::test::layout_boxes(*scene_, nullptr)), std::vector<std::string>{})
      << "hud_pvp.png";
  EXPECT_TRUE(save_png("hud_pvp.png"));
}

}  // namespace
