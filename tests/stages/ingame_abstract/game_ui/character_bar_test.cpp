// The character bar's frame: its slots and their places for a party, the lookups, the
// party change at the next reset, the modes reaching the slots with their animation,
// and the lock mode with its dark layer.
#include <gtest/gtest.h>

#include <string>

#include "character_bar_fixture.h"
#include "hud_kind.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon.h"
#include "stages/ingame_abstract/game_ui/character_info_dungeon_item_pet.h"
#include "stages/ingame_abstract/game_ui/character_info_item.h"
#include "stages/ingame_abstract/game_ui/character_info_item_pet.h"
#include "stages/ingame_abstract/game_ui/mode_level_up.h"
#include "stages/ingame_abstract/game_ui/mode_skill.h"
#include "stages/ingame_abstract/game_ui/transcedence_lv.h"
#include "ui/common/star_group.h"

namespace {

using namespace character_bar_test;
using item_t = game_ui::character_info_item;

// The fixture hands out slots by their abstract type; item() narrows one to the normal bar's slot
// class. The cast is on a reference, so a slot of another class throws std::bad_cast and fails the
// test instead of passing a null pointer on.
class ingame_character_bar : public character_bar_fixture {
 public:
  item_t& item(std::size_t in_at) const { return dynamic_cast<item_t&>(slot(in_at)); }
};

// Expected places: the first pet stands at 130, and each later slot 104 further on, so 130, 234,
// 338, 442. The party has a gap between pets 3 and 8, yet the pets stand side by side and both
// free places, reported as type -1 and index -1, come last.
TEST_F(ingame_character_bar, a_party_gives_the_heroine_then_its_pets_then_its_free_places_104_apart) {
  party({3, -1, 8, -1});
  auto& bar = build();
  // An ASSERT, because the loop below indexes five slots and must not run past a shorter list.
  ASSERT_EQ(bar.item_vec().size(), 5u);
  struct row {
    int type;
    int index;
    float x;
  };
  const row rows[] = {{0, 0, 0}, {1, 3, 130}, {1, 8, 234}, {-1, -1, 338}, {-1, -1, 442}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slot(i).unit_type(), rows[i].type);
    EXPECT_EQ(slot(i).unit_index(), rows[i].index);
    EXPECT_FLOAT_EQ(slot(i).x(), rows[i].x);
  }
  // No mode event has been sent yet, so the bar still holds -1, which is neither skill mode (0)
  // nor level-up mode (1).
  EXPECT_EQ(bar.mode(), -1);
  // The free places never rise, never grey and ignore touches.
  for (std::size_t i : {3u, 4u}) {
    // Enabling is what could raise a slot, that is, move it to a negative y. Asking for it here
    // shows that a free place refuses, rather than merely never having been asked.
    slot(i).set_enabled(true);
    EXPECT_FALSE(slot(i).is_touch_enable());
    EXPECT_FLOAT_EQ(slot(i).y(), 0);
    EXPECT_FALSE(slot(i).is_gray());
  }
  save_png("character_bar_built.png");
}

// Without the portraits' art every slot writes its unit's name over the stand-in (a bare
// badge would not say whose level-up it is); a pet's five stars stay within its slot's
// width, clear of its name.
TEST_F(ingame_character_bar, a_stand_in_portrait_carries_its_units_name) {
  // The second argument is the pets' level and the third their star count, so pet 3 comes with the
  // widest row this test measures: five stars.
  party({3, -1, -1, -1}, 10, 5);
  build();
  const auto& name = slot(0).txt_name();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), vesk::obj::hero::logic::data::local_data::getInstance().get_data()->name());
  EXPECT_FALSE(name->text().empty());
  // Both boxes are taken in the slot's own coordinates, so the comparison does not depend on where
  // the slot stands in the bar.
  const auto box = name->get_bounds(&slot(0)), bg = slot(0).img_bg()->get_bounds(&slot(0));
  EXPECT_GE(box.x, bg.x);
  EXPECT_LE(box.right(), bg.right());
  // The name may reach down as far as the level label does, but no further.
  EXPECT_LE(box.bottom(), slot(0).txt_lv()->get_bounds(&slot(0)).bottom());

  const auto& pet_name = slot(1).txt_name();
  ASSERT_TRUE(pet_name);
  EXPECT_EQ(pet_name->text(), vesk::obj::pet::logic::pet_manager::getInstance().str_name(3));
  EXPECT_TRUE(pet_name->visible());
  const auto& stars = dynamic_cast<game_ui::character_info_item_pet&>(slot(1)).part().star();
  ASSERT_TRUE(stars);
  ASSERT_EQ(stars->items().size(), 5U);
  // Bounds relative to the slot again. The row has to fit between the left and right edges of the
  // background and end above the top of the name.
  const auto pet_bg = slot(1).img_bg()->get_bounds(&slot(1)), row = stars->get_bounds(&slot(1));
  EXPECT_GE(row.x, pet_bg.x);
  EXPECT_LE(row.right(), pet_bg.right());
  EXPECT_LE(row.bottom(), pet_name->get_bounds(&slot(1)).y) << "clear of the name";
  // Starts at the second star and compares it with the one on its left. Touching edges pass; only
  // a real overlap fails.
  for (std::size_t i = 1; i < stars->items().size(); ++i)
    EXPECT_LE(stars->items()[i - 1]->get_bounds(&slot(1)).right(), stars->items()[i]->get_bounds(&slot(1)).x)
        << "neighbours apart";
}

// On both bars a pet's five stars stand on the slot's top edge and its transcendence badge
// on the top right corner: neither runs across the portrait, the name or the level written
// on it, and the badge stays drawn over the skill overlay, under the dark layer.
TEST_F(ingame_character_bar, a_pets_stars_and_badge_stand_on_the_slots_top_edge) {
  // One pass for each bar kind. The same measurements run on both, so a change to the shared pet
  // part that suits one bar but not the other shows up here.
  struct bar_case {
    const char* png;
    bool dungeon;
  } cases[] = {{"character_bar_stars_badge.png", false}, {"ingame_dungeon_bar_stars_badge.png", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.png);
    if (c.dungeon) set_stage(22);
    party({3, 8, -1, -1}, 10, 5);
    // The transcendence level is what gives pet 3, the measured slot, its visible badge. Pet 8
    // only appears in the picture, with a three-digit reinforcement. Both values are set before
    // the bar is built and reset.
    pet(3).set_transcedence_lv(3);
    pet(8).set_reinforcement_lv(900);
    if (c.dungeon)
      build<game_ui::character_info_dungeon>().reset();
    else
      build().reset();
    auto& pet_slot = slot(1);
    // The two pet slot classes are reached through the same abstract slot, so each is tried with a
    // pointer cast, which gives null on a miss. Whichever matches supplies the part; the assertion
    // after them stops the test if neither does.
    const game_ui::character_info_pet_part* found = nullptr;
    if (auto* normal = dynamic_cast<game_ui::character_info_item_pet*>(&pet_slot)) found = &normal->part();
    if (auto* dungeon = dynamic_cast<game_ui::character_info_dungeon_item_pet*>(&pet_slot)) found = &dungeon->part();
    ASSERT_TRUE(found);
    const auto& part = *found;
    ASSERT_TRUE(part.star() && part.badge());
    ASSERT_EQ(part.star()->items().size(), 5U);
    ASSERT_TRUE(part.badge()->visible());
    const auto bg = pet_slot.img_bg()->get_bounds(&pet_slot);
    // The row has to straddle the edge: its top above the background's top and its bottom below
    // it. The badge is checked by its centre, which must lie within one unit of the corner. With a
    // right edge at 100, a badge 20 wide would start at about 90.
    const auto row = part.star()->get_bounds(&pet_slot), badge = part.badge()->get_bounds(&pet_slot);
    EXPECT_LT(row.y, bg.y);
    EXPECT_GT(row.bottom(), bg.y) << "on the top edge";
    EXPECT_GE(row.x, bg.x);
    EXPECT_LE(row.right(), bg.right());
    EXPECT_LE(badge.width, 20);
    EXPECT_NEAR(badge.x + badge.width / 2, bg.right(), 1) << "on the top right corner";
    EXPECT_NEAR(badge.y + badge.height / 2, bg.y, 1);
    EXPECT_LE(row.right(), badge.x) << "the badge right of the row";
    for (const auto* text : {pet_slot.txt_name().get(), pet_slot.txt_lv().get()}) {
      ASSERT_TRUE(text);
      // A hidden label covers nothing. This happens on the dungeon bar, where a pet without
      // reinforcement shows no level text, as is the case for pet 3 here.
      if (!text->visible()) continue;
      // What counts is the area of the letters, not the text field's whole box, which may be
      // larger. text_bounds() is relative to the field, so the field's own position is added to
      // reach slot coordinates. That sum holds only while the labels are unscaled direct children
      // of the slot. The const_cast is there because the labels are reached through const
      // pointers.
      auto& t = const_cast<vesk::platform::text_field&>(*text);
      const auto letters = t.text_bounds();
      const float top = t.y() + letters.y, right = t.x() + letters.x + letters.width;
      EXPECT_GE(top, row.bottom()) << t.text();
      // The letters may share the badge's height only if they end to the left of it; otherwise
      // they have to start below it.
      EXPECT_TRUE(top >= badge.bottom() || right <= badge.x) << t.text();
    }
    // A higher child index is drawn later and so lies on top. The dark layer takes the last index,
    // num_children() - 1, which leaves the badge the one just before it.
    EXPECT_GT(pet_slot.get_child_index(part.badge().get()), pet_slot.get_child_index(part.overlay().get()));
    EXPECT_EQ(pet_slot.get_child_index(part.badge().get()), pet_slot.num_children() - 2) << "the dark layer on top";
    save_png(c.png);
  }
}

// A level label stays on one line whatever its digits: "Lv.300" never breaks into "Lv.30"
// over "0"; the reinforcement keeps its own line above.
TEST_F(ingame_character_bar, level_labels_of_three_and_four_digits_stay_on_one_line) {
  party({3, 8, 5, -1}, 300);
  // party() gave all three pets level 300; two are changed before the bar is built, so slots 1, 2
  // and 3 show 300, 99 and 1000.
  pet(8).set_level(99);
  pet(5).set_level(1000);
  build();
  // Measures one line in the label's current font size by writing a short text into it, then puts
  // the old text back. The restoring matters: the checks around it read the same label, and their
  // arguments may be evaluated in either order.
  const auto line_height = [](vesk::platform::text_field& in_t) {
    const std::string keep = in_t.text();
    in_t.set_text("Lv");
    const float h = in_t.text_bounds().height;
    in_t.set_text(keep);
    return h;
  };
  for (std::size_t i : {1u, 2u, 3u}) {
    SCOPED_TRACE(i);
    auto& label = *slot(i).txt_lv();
    ASSERT_TRUE(label.visible());
    EXPECT_EQ(label.text().find('\n'), std::string::npos) << label.text();
    // A search for a newline does not notice text wrapped by the field's width, so the height is
    // checked too. One line measures about 1 times the line height and two lines about 2, so 1.5
    // separates them.
    EXPECT_LT(label.text_bounds().height, 1.5F * line_height(label)) << label.text() << " breaks";
    EXPECT_LE(label.text_bounds().width, label.box_width()) << label.text();
  }
  // Slot 2 is pet 8 with level 99. Longer labels are free to use a smaller font, but a short one
  // must not shrink along with them.
  EXPECT_FLOAT_EQ(slot(2).txt_lv()->font_size(), 16.0F) << "two digits keep the full size";
  save_png("character_bar_three_digit_levels.png");
}

TEST_F(ingame_character_bar, the_dungeon_bar_has_the_heroine_only_where_she_fights_and_time_attack_starts_at_0) {
  struct row {
    unsigned stage;
    bool heroine;
    float first_pet_x;
  };
  // Stage 28 drops the heroine but still starts its pets at 130, while stage 33 drops her and
  // starts them at 0. The first pet's place therefore cannot be worked out from the heroine's
  // absence alone.
  const row rows[] = {{22, true, 130}, {28, false, 130}, {33, false, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stage);
    set_stage(r.stage);
    party({5, 6});
    auto& bar = build<game_ui::character_info_dungeon>();
    ASSERT_EQ(bar.item_vec().size(), r.heroine ? 3u : 2u);
    EXPECT_EQ(slot(0).unit_type(), r.heroine ? 0 : 1);
    // Without the heroine the first pet moves up to index 0 of the list, whatever its x is.
    EXPECT_FLOAT_EQ(slot(r.heroine ? 1 : 0).x(), r.first_pet_x);
    EXPECT_EQ(bar.mode(), 0) << "skill mode from construction";
    // The next pass builds another bar for another stage, so this one is ended first.
    bar_->dispose();
  }
}

TEST_F(ingame_character_bar, lookups_find_the_heroine_for_any_index_and_pets_by_index) {
  party({3, -1});
  auto& bar = build();
  struct row {
    int type;
    int index;
    int found_at;
  };
  // Type 0 ignores the index as long as it is not negative, so 0/9999 still finds the heroine and
  // 0/-1 finds nothing. Pets need an exact match: 4 is not in the party. A negative index or type
  // never matches, even though the bar has a free place that reports -1 for both.
  const row rows[] = {{0, 0, 0}, {0, 5, 0}, {0, 9999, 0}, {0, -1, -1}, {1, 3, 1}, {1, -1, -1}, {1, 4, -1}, {-1, 0, -1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << "/" << r.index);
    const auto found = bar.get_item(r.type, r.index);
    if (r.found_at < 0)
      EXPECT_EQ(found, nullptr);
    else
      EXPECT_EQ(found, bar.item_vec()[static_cast<std::size_t>(r.found_at)]);
  }
}

TEST_F(ingame_character_bar, a_party_change_waits_for_the_next_reset_which_rebuilds_in_the_current_mode_at_once) {
  party({3, -1});
  auto& bar = build();
  send_mode(1);
  ASSERT_EQ(bar.mode(), 1);
  // A copy of the list, compared later by slot identity. Slots rebuilt too early would differ even
  // if they showed the same units.
  const auto before = bar.item_vec();
  // party() changes the data and the event tells the bar about it. The bar may only take note: its
  // slots have to survive until reset().
  party({3, 8});
  vesk::obj::pet::logic::pet_manager::getInstance().dispatch_event_with(
      vesk::obj::pet::logic::pet_manager::EVENT_REFRESH_PARTY);
  EXPECT_EQ(bar.item_vec(), before) << "not before the reset";
  ASSERT_TRUE(bar.reset());
  ASSERT_EQ(bar.item_vec().size(), 3u);
  EXPECT_EQ(slot(2).unit_index(), 8);
  // Mode 1 was sent before slot 2 existed, so the rebuild itself has to pass the mode on to the
  // new slots.
  EXPECT_TRUE(item(2).is_level_up_mode_current_item()) << "the current mode reaches the new slots";
  EXPECT_FALSE(item(2).is_mode_ani_playing()) << "without animation";
  EXPECT_TRUE(bar.reset()) << "a plain reset resets the slots";
}

TEST_F(ingame_character_bar, modes_switch_the_pet_panels_the_later_ones_fold_the_pets_but_never_the_heroine) {
  party({3});
  auto& bar = build();
  auto& pet = dynamic_cast<game_ui::character_info_item_pet&>(slot(1));
  // The arguments name pet 3 (type 1, index 3) and 2 seconds left. The result says whether a slot
  // took the report; it is false here, false in level-up mode, and true only once skill mode is
  // on.
  EXPECT_FALSE(bar.set_remain_time(1, 3, 2, false)) << "no mode yet";
  send_mode(7);
  // An unknown mode is ignored and leaves the old value, here still -1. The next event therefore
  // counts as the first mode and is applied without animation.
  EXPECT_EQ(bar.mode(), -1) << "only 0 and 1 are modes";
  send_mode(1);
  EXPECT_TRUE(pet.is_level_up_mode_current_item());
  EXPECT_FALSE(pet.part().overlay()->visible());
  EXPECT_FALSE(pet.is_mode_ani_playing()) << "the first mode does not animate";
  EXPECT_FALSE(bar.set_remain_time(1, 3, 2, false)) << "level-up mode takes no skill times";

  send_mode(0);
  EXPECT_FALSE(pet.is_level_up_mode_current_item());
  EXPECT_TRUE(pet.part().overlay()->visible());
  EXPECT_TRUE(pet.is_mode_ani_playing());
  EXPECT_FALSE(item(0).is_mode_ani_playing());
  EXPECT_TRUE(item(0).is_level_up_mode_current_item()) << "the heroine stays in level-up mode";
  EXPECT_TRUE(bar.set_remain_time(1, 3, 2, false));
  // Five frames of 10 ms stop the clock in the middle of the fold, where the slot is narrower than
  // its full width.
  frames(5, 10);
  EXPECT_LT(pet.scale_x(), 1);
  // A change while it folds switches the panels without a new animation.
  send_mode(1);
  EXPECT_TRUE(pet.is_level_up_mode_current_item());
  // Another 200 ms let the fold run out. The slot must then be back at full scale and at its x of
  // 130, so no shift is left behind by the interrupted change.
  frames(20, 10);
  EXPECT_FALSE(pet.is_mode_ani_playing());
  EXPECT_FLOAT_EQ(pet.scale_x(), 1);
  EXPECT_FLOAT_EQ(pet.x(), 130);
}

// Adds to the bar tests a party of two pets, plenty of gold and an answer to the bar's request for
// level-up mode. The bar only asks for that mode; without something to answer with a mode event it
// would stay in skill mode and the checks for mode 1 would fail.
class ingame_lock_mode : public ingame_character_bar {
 public:
  void SetUp() override {
    ingame_character_bar::SetUp();
    party({3, 8});
    set_gold(1e9);
    // What the controller does on "set_level_up_mode": the HUD's switch goes to level-up
    // mode and announces it.
    answer_ = vesk::platform::listen(vesk::logic::game::game_manager::getInstance(), game_enum::EVENT_SET_LEVEL_UP_MODE,
                                     [](const vesk::platform::common_event&) { send_mode(1); });
  }
  void TearDown() override {
    // The listener is dropped before the base class takes the rest down, so it cannot answer an
    // event sent during the teardown.
    answer_.reset();
    ingame_character_bar::TearDown();
  }
  vesk::platform::listener_handle answer_;
};

TEST_F(ingame_lock_mode, the_lock_button_in_skill_mode_asks_for_level_up_mode_and_locks_with_the_dark_layer) {
  auto& bar = build();
  // The dark layer is optional and made once: the first call returns true, a repeated one false.
  // It has to exist before the lock event, since a bar without it does not lock.
  ASSERT_TRUE(bar.init_img_dark());
  EXPECT_FALSE(bar.init_img_dark()) << "once";
  send_mode(0);
  send(game_enum::EVENT_LEVEL_UP_LOCK);
  EXPECT_EQ(sends(game_enum::EVENT_SET_LEVEL_UP_MODE).size(), 1u);
  EXPECT_EQ(bar.mode(), 1);
  EXPECT_TRUE(bar.is_lock_mode());
  EXPECT_TRUE(bar.img_dark()->visible());
  // In the HUD the bar stands at x 114, so a child at -114 begins at the screen's left edge.
  EXPECT_FLOAT_EQ(bar.img_dark()->x(), -114) << "it covers the whole screen";
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(item(i).is_arrow_visible()) << i;
  save_png("character_bar_lock_mode.png");

  // A tap on the layer (outside the slots) ends lock mode.
  root_->on_pointer_down(0, 1000, 300);
  // The press and the release both land at 1000/300, far to the right of the three slots, so the
  // layer receives the tap and no slot does.
  root_->on_pointer_up(0, 1000, 300);
  EXPECT_FALSE(bar.is_lock_mode());
  EXPECT_FALSE(bar.img_dark()->visible());
  EXPECT_FALSE(item(1).is_arrow_visible());

  send(game_enum::EVENT_LEVEL_UP_LOCK);
  EXPECT_TRUE(bar.is_lock_mode());
  // The count is still the one from the first lock: the bar asks for level-up mode only when it is
  // not in it already.
  EXPECT_EQ(sends(game_enum::EVENT_SET_LEVEL_UP_MODE).size(), 1u) << "already in level-up mode";
  send(game_enum::EVENT_LEVEL_UP_LOCK);
  EXPECT_FALSE(bar.is_lock_mode()) << "the button toggles";
  // Locks once more, so that the tutorial event that follows has a lock to end.
  send(game_enum::EVENT_LEVEL_UP_LOCK);
  send(game_enum::EVENT_TUTORIAL_START);
  EXPECT_FALSE(bar.is_lock_mode()) << "a tutorial ends it";
}

TEST_F(ingame_lock_mode, a_bar_without_dark_layer_never_locks_but_still_asks_for_level_up_mode) {
  // init_img_dark() is left out on purpose. The lock event then does half its work: it still asks
  // for level-up mode, but sets no lock and shows no arrows.
  auto& bar = build();
  send_mode(0);
  send(game_enum::EVENT_LEVEL_UP_LOCK);
  EXPECT_EQ(sends(game_enum::EVENT_SET_LEVEL_UP_MODE).size(), 1u);
  EXPECT_EQ(bar.mode(), 1);
  EXPECT_FALSE(bar.is_lock_mode());
  EXPECT_FALSE(item(1).is_arrow_visible());
}

}  // namespace

namespace {

using namespace character_bar_test;

// The main dungeon's scene: every HUD part, the normal bar with its dark layer.
class main_scene : public hud_test::hud_scene<hud_test::full_hud> {
 protected:
  // The base class builds its parts first, then the bar is added. The dark layer is requested only
  // if a bar was made.
  void init() override {
    hud_scene::init();
    if (auto bar = init_character_info()) bar->init_img_dark();
  }
};

// A dungeon scene: its own bar kind through the hook.
class dungeon_scene : public hud_test::hud_scene<hud_test::small_hud> {
 protected:
  // The hook decides only which kind of bar is created; placing and showing it stay with the base
  // scene. This scene asks for no dark layer.
  std::shared_ptr<game_ui::character_info_abstract> make_character_info() override {
    return game_ui::character_info_dungeon::create();
  }
  void init() override {
    hud_scene::init();
    init_character_info();
  }
};

// Holds one scene of either kind and ends it before the fixture it stands on is taken down.
class ingame_hud_scene : public character_bar_fixture {
 public:
  void TearDown() override {
    if (scene_) scene_->dispose();
    scene_.reset();
    character_bar_fixture::TearDown();
  }
  template <class S>
  vesk::stages::ingame_abstract::scene::ui_scene_abstract& make_scene() {
    // Entering the tree builds the parts and reset() then fills them, so the stage and the party
    // have to be set before this call.
    scene_ = vesk::platform::make_node<S>();
    root_->add_child(scene_);
    scene_->reset();
    return *scene_;
  }
  std::shared_ptr<vesk::stages::ingame_abstract::scene::ui_scene_abstract> scene_;
};

TEST_F(ingame_hud_scene, the_scene_builds_its_bar_through_the_hook_at_114_610_and_shows_it_with_the_hud) {
  party({3, 8, -1});
  set_gold(1e6);
  auto& scene = make_scene<main_scene>();
  auto* bar = scene.character_info();
  // The scene hands out the abstract bar, so the cast tells which kind the default hook made.
  ASSERT_NE(dynamic_cast<game_ui::character_info*>(bar), nullptr) << "the normal bar by default";
  EXPECT_FLOAT_EQ(bar->x(), 114);
  EXPECT_FLOAT_EQ(bar->y(), 610);
  EXPECT_NE(bar->img_dark(), nullptr);
  EXPECT_FALSE(bar->visible()) << "built hidden";
  // The bar is reset and given its mode by hand here, before the HUD is shown. The 400 ms of
  // frames that follow leave time for the showing to finish.
  bar->reset();
  send_mode(1);
  scene.set_visible_ui(true);
  frames(40, 10);
  EXPECT_TRUE(bar->visible());
  save_png("hud_with_bar.png");
  scene.set_visible_ui(false);
  frames(40, 10);
  EXPECT_FALSE(bar->visible());
  // A battle tutorial keeps the normal bar hidden.
  tutorial_ = 1;
  scene.set_visible_ui(true);
  frames(40, 10);
  EXPECT_FALSE(bar->visible());
}

TEST_F(ingame_hud_scene, a_kind_replaces_the_bar_through_the_hook) {
  set_stage(28);
  party({3, 8});
  auto& scene = make_scene<dungeon_scene>();
  auto* bar = dynamic_cast<game_ui::character_info_dungeon*>(scene.character_info());
  ASSERT_NE(bar, nullptr);
  // The party has two pets, so a third slot would mean the heroine was added.
  ASSERT_EQ(bar->item_vec().size(), 2u) << "no heroine on an expedition";
  bar->reset();
  scene.set_visible_ui(true);
  frames(40, 10);
  EXPECT_TRUE(bar->visible());
  save_png("hud_dungeon_bar.png");
}

}  // namespace
