// The equipment detail panel: what set_info shows (equip and lock captions, the set
// effect button, the album picture), the listeners on exactly while shown, and what each
// button does or refuses.
#include <gtest/gtest.h>

#include <memory>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/detail/detail_holder.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/reinforcement/equipment_reinforcement.h"
#include "contents/equipment/ui/set_effect/equipment_set_effect.h"
#include "contents/equipment_screens_fixture.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::equipment_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::detail::equipment_detail;
using logic::lang::lang_enum;

// The fixture places one panel in a holder window, and the tests tap its buttons as a player
// would. show_item adds an item to the bag, fills the panel with it and shows it. The effects are
// then read from four places: the panel's own visibility, the popup manager, the equipment manager
// and a fake blacksmith that records sales and sends the disassembly event. Buttons that open a
// window work through the joins of the holder, so the panel alone is not enough for them.
constexpr int32_t UNIQUE_WEAPON = 56;

class detail_panel_test : public equipment_screens_fixture {
 protected:
  // The base fixture is set up first, because the panel and the layer it goes on are used on top
  // of it.
  void SetUp() override {
    equipment_screens_fixture::SetUp();
    panel_ = equipment_detail::create(platform::placeholder::make_atlas("hero_card"));
    // Held as the heroine's windows hold it, joined from the panel's own list.
    holder_ = platform::make_node<detail_holder>();
    // The lambda reads panel_ each time it is called and returns a raw pointer, so it does not
    // keep the panel alive.
    holder_->hold(panel_, equipment_detail::joins([this] { return panel_.get(); }));
    common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, holder_);
    visible_listener_ = platform::listen(logic::game::game_manager::getInstance(),
                                         logic::game::game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE,
                                         [this](const platform::common_event& in_event) {
                                           // get returns null when the event carries something
                                           // other than a bool, and such an event is not recorded.
                                           if (const bool* v = in_event.get<bool>()) visible_events_.push_back(*v);
                                         });
  }
  // The listener goes first, so nothing sent while the panel is taken down reaches
  // visible_events_. The panel goes before its holder, and the base, on which both rest, comes
  // last.
  void TearDown() override {
    visible_listener_.reset();
    panel_->dispose();
    panel_.reset();
    holder_->dispose();
    holder_.reset();
    equipment_screens_fixture::TearDown();
  }
  static std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
  static contents::equipment::logic::equipment_manager& eq() {
    return contents::equipment::logic::equipment_manager::getInstance();
  }
  // The panel for an item on the heroine's card, shown.
  int32_t show_item(int32_t in_equipment_index) {
    // The returned value is the inventory index, which is what the panel and the blacksmith work
    // with, and not the equipment index passed in. The check below is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    const int32_t at = add_item(in_equipment_index);
    EXPECT_TRUE(panel_->set_info(at, 0, 9999, -1));
    panel_->show();
    run(0);
    return at;
  }

  std::shared_ptr<equipment_detail> panel_;
  std::shared_ptr<detail_holder> holder_;
  // Holds each visibility announcement in the order it was sent, repeats included.
  std::vector<bool> visible_events_;
  platform::listener_handle visible_listener_;
};

TEST_F(detail_panel_test, set_info_captions_the_buttons_for_the_item_and_its_wearer) {
  EXPECT_FALSE(panel_->set_info(-1, 0, 9999, -1));
  // Nothing has been added to the bag yet, so 42 is as unknown as -1. Both calls fail and leave
  // the panel without an item.
  EXPECT_FALSE(panel_->set_info(42, 0, 9999, -1));
  EXPECT_EQ(panel_->inventory_index(), -1);
  EXPECT_EQ(panel_->btn_equip()->caption()->text(), "") << "captions come with set_info";

  struct row {
    int32_t equipment_index;
    bool set_btn;
  };
  // The same panel goes from a SET weapon to a grade B one, so the set button must also be hidden
  // again.
  for (const row r : {row{SET_WEAPON, true}, row{GRADE_B_WEAPON, false}}) {
    const int32_t at = add_item(r.equipment_index);
    ASSERT_TRUE(panel_->set_info(at, 0, 9999, -1));
    EXPECT_EQ(panel_->btn_set()->visible(), r.set_btn) << r.equipment_index;
    EXPECT_EQ(panel_->btn_equip()->caption()->text(), text(lang_enum::EQUIP));
    EXPECT_EQ(panel_->btn_lock()->caption()->text(), text(lang_enum::LOCK));
    EXPECT_FALSE(panel_->is_album_held());
  }
  // Worn in the PvP loadout by the heroine: a pet card of the PvP dungeon reads UNEQUIP,
  // the heroine's card (her active loadout) EQUIP.
  const int32_t sword = add_item(GRADE_B_WEAPON);
  ASSERT_TRUE(eq().set_equip(0, 0, 9999, sword, 3, 34, false, false));
  // The 34 matches the dungeon given to set_equip above, which is how the panel finds the sword in
  // that loadout. With -1 in the next call the active loadout counts, where the sword is not worn.
  ASSERT_TRUE(panel_->set_info(sword, 1, 0, 34));
  EXPECT_EQ(panel_->btn_equip()->caption()->text(), text(lang_enum::UNEQUIP));
  ASSERT_TRUE(panel_->set_info(sword, 0, 9999, -1));
  EXPECT_EQ(panel_->btn_equip()->caption()->text(), text(lang_enum::EQUIP));
  item(sword)->toggle_lock();
  // The lock was toggled on the item directly, past the panel, so set_info is called again before
  // the caption is read.
  ASSERT_TRUE(panel_->set_info(sword, 0, 9999, -1));
  EXPECT_EQ(panel_->btn_lock()->caption()->text(), text(lang_enum::UNLOCK));
}

TEST_F(detail_panel_test, listens_only_while_shown_and_hides_on_a_disassembly_or_album_placing) {
  show_item(GRADE_B_WEAPON);
  // The panel is already visible from show_item. A second show announces itself again, hence two
  // true entries before the false, and the single hide below must still end all listening.
  panel_->show();
  EXPECT_TRUE(panel_->is_listening());
  blacksmith_->events().dispatch_event_with("disassemble_complete");
  EXPECT_FALSE(panel_->visible());
  EXPECT_FALSE(panel_->is_listening());
  EXPECT_EQ(visible_events_, (std::vector<bool>{true, true, false}));

  panel_->show();
  eq().dispatch_event(contents::equipment::logic::equipment_manager::EVENT_EQUIP_ALBUM, 1);
  EXPECT_FALSE(panel_->visible());
  // Only show turns the listeners on. After a bare set_visible the same event that hid the panel
  // earlier has no effect.
  panel_->set_visible(true);  // shown by hand, not through show: nothing listens
  blacksmith_->events().dispatch_event_with("disassemble_complete");
  EXPECT_TRUE(panel_->visible());
}

TEST_F(detail_panel_test, equip_from_the_heroines_card_wears_the_item_and_closes) {
  const int32_t at = show_item(GRADE_B_WEAPON);
  tap(*panel_->btn_equip());
  EXPECT_TRUE(eq().is_equipped(at, false, false, -1));
  EXPECT_FALSE(panel_->visible());
}

TEST_F(detail_panel_test, a_locked_item_is_neither_sold_nor_disassembled) {
  const int32_t at = show_item(GRADE_B_WEAPON);
  tap(*panel_->btn_lock());
  ASSERT_TRUE(item(at)->is_lock());
  // Time passes between the steps so that popups can finish opening or closing before the next tap
  // or check.
  run(700);
  tap(*panel_->btn_disassemble());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON)) << "unlock first";
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  // The notice is closed first, so that the sale is tried from the panel alone.
  popups().hide(popup_enums::POPUP_COMMON);
  run(700);
  tap(*panel_->btn_sell());
  // An empty list means the blacksmith was never asked: the panel turns the sale down itself.
  EXPECT_TRUE(blacksmith_->sold.empty());
  EXPECT_TRUE(panel_->visible());
}

TEST_F(detail_panel_test, sale_hides_the_panel_only_when_it_went_through) {
  const int32_t at = show_item(GRADE_B_WEAPON);
  // With no answer set, the fake still records the request but returns no result, which stands for
  // a sale that failed.
  blacksmith_->sell_answer.reset();
  tap(*panel_->btn_sell());
  // The index arrives exactly once, so the panel did ask, unlike with a locked item.
  EXPECT_EQ(blacksmith_->sold, std::vector<int32_t>{at});
  EXPECT_TRUE(panel_->visible()) << "no result: the panel stays";
  blacksmith_->sell_answer = fake_blacksmith::sell_result_data{100};
  tap(*panel_->btn_sell());
  EXPECT_FALSE(panel_->visible());
}

TEST_F(detail_panel_test, a_unique_item_is_refused_for_the_album_and_the_sale) {
  show_item(UNIQUE_WEAPON);
  tap(*panel_->btn_album());
  run(700);
  // The refusal is told in the common popup, which must be closed again before the sale is tried.
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_COMMON));
  popups().hide(popup_enums::POPUP_COMMON);
  run(700);
  tap(*panel_->btn_sell());
  EXPECT_TRUE(blacksmith_->sold.empty());
}

// The buttons open their windows through the holder's joins, given the item shown, its
// inventory index and its record; a panel placed unjoined opens nothing.
TEST_F(detail_panel_test, reinforcement_disassembly_and_set_effect_open_their_windows_through_the_joins) {
  const int32_t at = show_item(SET_WEAPON);
  ASSERT_TRUE(panel_->btn_set()->visible());
  tap(*panel_->btn_reinforcement());
  run(700);
  auto reinforcement = std::dynamic_pointer_cast<contents::equipment::ui::reinforcement::equipment_reinforcement>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT));
  ASSERT_TRUE(reinforcement && popups().is_show(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT));
  // The window gets the very item the inventory holds, not a copy, so what it changes is seen by
  // both.
  EXPECT_EQ(reinforcement->item(), item(at));
  popups().hide(popup_enums::POPUP_EQUIPMENT_REINFORCEMENT);
  run(700);
  tap(*panel_->btn_set());
  run(700);
  auto set = std::dynamic_pointer_cast<contents::equipment::ui::set_effect::equipment_set_effect>(
      popups().get_popup(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  ASSERT_TRUE(set && popups().is_show(popup_enums::POPUP_EQUIPMENT_SET_EFFECT));
  // This window is given the equipment index of the record, not the inventory index.
  EXPECT_EQ(set->equipment_index(), SET_WEAPON);
  popups().hide(popup_enums::POPUP_EQUIPMENT_SET_EFFECT);
  run(700);
  tap(*panel_->btn_disassemble());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_EQUIPMENT_DISASSEMBLE));
  EXPECT_TRUE(capture("equipment_detail_panel.png"));
  popups().hide_all();
  run(700);

  auto unjoined = platform::make_node<detail_holder>();
  // The same panel moves to a second holder with an empty list of joins. That its buttons now open
  // nothing shows that the joins belong to the holder, not to the panel.
  unjoined->hold(panel_, {});
  for (const auto& btn : {panel_->btn_reinforcement(), panel_->btn_set(), panel_->btn_disassemble()}) tap(*btn);
  run(700);
  // The three windows were closed by hide_all above, so any that is shown here could only come
  // from the last taps.
  for (unsigned kind : {popup_enums::POPUP_EQUIPMENT_REINFORCEMENT, popup_enums::POPUP_EQUIPMENT_SET_EFFECT,
                        popup_enums::POPUP_EQUIPMENT_DISASSEMBLE})
    EXPECT_FALSE(popups().is_show(kind)) << kind;
  unjoined->dispose();
}

TEST_F(detail_panel_test, buttons_whose_pictures_are_missing_are_left_out) {
  auto sheet = platform::texture_atlas::create(ui::util::gpu::util::solid_texture(256, 256, 0x406080));
  sheet->add_region("equipment_info/bg", {0, 0, 64, 64});
  // These two regions are enough for the background and for the equip and lock buttons. The set
  // and sell buttons stay null, so code using them has to check first.
  sheet->add_region("equipment_info/btn_equip", {64, 0, 100, 40});
  auto panel = equipment_detail::create(sheet);
  EXPECT_TRUE(panel->btn_equip());
  EXPECT_TRUE(panel->btn_lock());
  EXPECT_FALSE(panel->btn_set());
  EXPECT_FALSE(panel->btn_sell());
  EXPECT_TRUE(panel->set_info(add_item(SET_WEAPON), 0, 9999, -1)) << "a SET item without its button";
  // Without an atlas create still returns a panel, but set_info answers false even for a valid
  // item.
  EXPECT_FALSE(equipment_detail::create(nullptr)->set_info(add_item(SET_WEAPON), 0, 9999, -1)) << "nothing built";
  panel->dispose();
}

}  // namespace
}  // namespace vesk::equipment_screens_test
