// The detail panels of the pet card (popup 21) as a player reaches them: a tap on the
// ring or ring pet the pet wears opens its panel beside the card with the real
// equipment and ring pet installers; the panels' buttons put the item on or take it off
// the card's pet for the card's dungeon and reach the lock, sale, break-down and
// reinforcement of a ring pet; the other side panels and the arrows close them. The
// growth panel's ring and ring-pet pages list what the pet can wear.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/api/ring_pet_screens.h"
#include "contents/equipment/equipment_installer.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/ui/capacity/stat_obj_capacity.h"
#include "contents/equipment/ui/detail/equipment_detail.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail.h"
#include "contents/equipment/ui/ring_pet/inventory/list.h"
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_inventory.h"
#include "contents/pet/contents/card/card.h"
#include "contents/pet/contents/card/equipment/equipment_group.h"
#include "contents/pet/contents/card/equipment/equipment_item.h"
#include "contents/pet/contents/card/equipment/ring_pet_item.h"
#include "contents/pet/contents/growth/growth.h"
#include "contents/pet/contents/growth/inventory/inventory.h"
#include "contents/pet/contents/growth/inventory_ring/inventory_ring.h"
#include "contents/pet/contents/stat.h"
#include "contents/pet/pet_card/pet_card.h"
#include "contents/ring_pet_screens_fixture.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ring_pet_service.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/unit/info/pet_equipment_info.h"
#include "platform/display/button.h"
#include "platform/display/skeleton/skeleton_world_clock.h"
#include "platform/display/text_field.h"
#include "ui/common/card/btn_stat.h"
#include "ui/common/level_up_effect.h"
#include "ui/common/list_obj.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::pet::pet_card::pet_card;
using logic::lang::lang_enum;
namespace inv = contents::equipment::ui::ring_pet::inventory;
namespace ring_list = contents::equipment::ui::reset::select::list;

constexpr int CARD_PET = 2;
constexpr int NORMAL_DUNGEON = 20;
constexpr int RING = 161;  // a grade-3 ring

class pet_card_details_test : public ring_pet_screens_fixture {
 protected:
  void SetUp() override {
    ring_pet_screens_fixture::SetUp();
    // The real blacksmith and equipment providers, as the game installs them.
    contents::equipment::equipment_installer::install_providers();
    test::fake<test::fake_popup>().on_show_popup = [this](int, const std::string& in_key, const std::string&,
                                                          std::function<void()>) {
      messages_.push_back(in_key);
      return true;
    };
    test::fake<test::fake_popup>().on_show = [this](int in_kind, const nlohmann::json&) {
      talk_notices_ += in_kind == static_cast<int>(popup_enums::POPUP_NOTICE_WITH_TALK_IMG);
      return true;
    };
    ASSERT_TRUE(own_pet(CARD_PET, 5));
    ring_ = add_item(RING);
    ASSERT_GE(ring_, 0);
    ASSERT_TRUE(contents::equipment::api::screens().toggle_equip(ring_, 1, CARD_PET, -1, NORMAL_DUNGEON));
    ring_pet_ = own(0, 2);
    ASSERT_TRUE(contents::equipment::api::ring_pet_panels().toggle_equip(ring_pet_, CARD_PET, NORMAL_DUNGEON));
  }
  std::shared_ptr<pet_card> open_card() {
    return open<pet_card>(
        popup_enums::POPUP_PET_CARD,
        nlohmann::json{
            {"pet_index", CARD_PET}, {"dungeon_index", NORMAL_DUNGEON}, {"party_index", -1}, {"show_type", 0}});
  }
  static std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
  static std::string caption(const std::shared_ptr<ui::util::gpu::text_button>& in_btn) {
    return in_btn->caption()->text();
  }
  static int worn_ring() {
    return pets().get_item(CARD_PET)->get_equipment_info_using_dungeon_index(NORMAL_DUNGEON)->get_inventory_index(3);
  }
  static int worn_ring_pet() {
    return pets().get_item(CARD_PET)->get_ring_pet_info_using_dungeon_index(NORMAL_DUNGEON)->get_inventory_index();
  }

  int ring_ = -1;
  int ring_pet_ = -1;
  int talk_notices_ = 0;
  std::vector<std::string> messages_;
};

TEST_F(pet_card_details_test, a_tapped_ring_opens_its_detail_beside_the_card_and_equips_for_the_cards_dungeon) {
  auto card = open_card();
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->equipment_detail()) << "built on the first touch";
  const auto& slots = *card->card()->slots();
  tap(*slots.ring());
  run(700);
  const auto detail =
      std::dynamic_pointer_cast<contents::equipment::ui::detail::equipment_detail>(card->equipment_detail());
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->visible());
  EXPECT_EQ(detail->inventory_index(), ring_);
  EXPECT_GE(detail->x(), card->card()->card_width()) << "beside the card";
  EXPECT_EQ(caption(detail->btn_equip()), text(lang_enum::UNEQUIP));
  EXPECT_GT(card->group_width(), detail->x()) << "the group reaches over the panel";
  EXPECT_TRUE(capture("pet_card_equipment_detail.png"));

  // Its buttons open their windows through the card's joins of the panel.
  struct button_case {
    std::shared_ptr<ui::util::gpu::text_button> btn;
    unsigned kind;
    const char* says;
  };
  for (const auto& [btn, kind, says] :
       {button_case{
            detail->btn_reinforcement(), popup_enums::POPUP_EQUIPMENT_REINFORCEMENT,
            "POPUP_PET_CARD: its ring detail's reinforcement button does not open POPUP_EQUIPMENT_REINFORCEMENT"},
        button_case{
            detail->btn_disassemble(), popup_enums::POPUP_EQUIPMENT_DISASSEMBLE,
            "POPUP_PET_CARD: its ring detail's disassemble button does not open POPUP_EQUIPMENT_DISASSEMBLE"}}) {
    tap(*btn);
    run(700);
    EXPECT_TRUE(popups().is_show(kind)) << says;
    popups().hide(kind);
    run(700);
  }

  // Its equip button takes the ring off the card's pet in the card's dungeon, and the
  // card's refill turns the caption; a second tap puts it back.
  tap(*detail->btn_equip());
  run(100);
  EXPECT_EQ(worn_ring(), -1);
  EXPECT_TRUE(detail->visible()) << "a pet's card keeps the panel open";
  EXPECT_EQ(caption(detail->btn_equip()), text(lang_enum::EQUIP));
  tap(*detail->btn_equip());
  run(100);
  EXPECT_EQ(worn_ring(), ring_);
  EXPECT_EQ(caption(detail->btn_equip()), text(lang_enum::UNEQUIP));

  // The stat panel replaces it; the growth panel's hide request closes it too.
  tap(*card->card()->btn_stat()->btn());
  run(100);
  EXPECT_FALSE(detail->visible());
  ASSERT_TRUE(card->stat_panel());
  EXPECT_TRUE(card->stat_panel()->visible());
  tap(*slots.ring());
  run(100);
  EXPECT_TRUE(detail->visible());
  EXPECT_FALSE(card->stat_panel()->visible()) << "the detail closes the stat panel";
  logic::game::game_manager::getInstance().dispatch_event("equipment_detail_hide");
  EXPECT_FALSE(detail->visible());
}

TEST_F(pet_card_details_test, a_tapped_ring_pet_opens_its_detail_and_reaches_lock_sale_breakdown_and_reinforcement) {
  auto card = open_card();
  ASSERT_TRUE(card);
  const auto& slots = *card->card()->slots();
  tap(*slots.ring());
  run(100);
  tap(*slots.ring_pet());
  run(700);
  const auto detail =
      std::dynamic_pointer_cast<contents::equipment::ui::ring_pet::detail::ring_pet_detail>(card->ring_pet_detail());
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->visible());
  EXPECT_FALSE(card->equipment_detail()->visible()) << "one detail at a time";
  EXPECT_EQ(detail->inventory_index(), ring_pet_);
  EXPECT_EQ(detail->pet_index(), CARD_PET);
  EXPECT_EQ(detail->dungeon_index(), NORMAL_DUNGEON);
  EXPECT_EQ(caption(detail->btn_equip()), text(lang_enum::UNEQUIP));
  EXPECT_TRUE(capture("pet_card_ring_pet_detail.png"));

  // Lock: the manager's "refresh_item" makes the card refill the caption; a locked ring
  // pet is neither broken down nor sold.
  tap(*detail->btn_lock());
  run(100);
  EXPECT_TRUE(items().get_info_using_inventory_index(ring_pet_)->is_lock());
  EXPECT_EQ(caption(detail->btn_lock()), text(lang_enum::UNLOCK));
  tap(*detail->btn_disassemble());
  tap(*detail->btn_sell());
  run(700);
  EXPECT_EQ(messages_, (std::vector<std::string>{"EQUIPMENT_UNLOCK_FIRST", "EQUIPMENT_UNLOCK_FIRST"}));
  tap(*detail->btn_lock());
  run(100);
  EXPECT_EQ(caption(detail->btn_lock()), text(lang_enum::LOCK));

  struct row {
    std::shared_ptr<ui::util::gpu::text_button> btn;
    unsigned kind;
  };
  for (const auto& r : {row{detail->btn_reinforcement(), popup_enums::POPUP_RING_PET_REINFORCEMENT},
                        row{detail->btn_disassemble(), popup_enums::POPUP_RING_PET_DISASSEMBLE}}) {
    tap(*r.btn);
    run(700);
    EXPECT_TRUE(popups().is_show(r.kind)) << r.kind;
    popups().hide(r.kind);
    run(700);
  }

  // The equip button takes it off the card's pet, with the notice beside the pet's big
  // picture; the growth panel's hide request closes the panel.
  talk_notices_ = 0;
  tap(*detail->btn_equip());
  run(100);
  EXPECT_EQ(worn_ring_pet(), -1);
  EXPECT_EQ(talk_notices_, 1) << "the notice beside the pet's big picture";
  EXPECT_EQ(caption(detail->btn_equip()), text(lang_enum::EQUIP));
  logic::game::game_manager::getInstance().dispatch_event("ring_pet_detail_hide");
  EXPECT_FALSE(detail->visible());
}

// The level-up flash that the heroine's card plays is the pet card's too.
TEST_F(pet_card_details_test, the_card_plays_the_shared_level_up_flash) {
  auto card = open_card();
  ASSERT_TRUE(card);
  const auto& effect = card->card()->level_up_effect();
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->visible());
  logic::game::game_manager::getInstance().dispatch_event("make_level_up_effect");
  EXPECT_TRUE(effect->visible());
  platform::skeleton_world_clock::getInstance().advance_time(2);
  EXPECT_FALSE(effect->visible()) << "hidden when its animation ends";
}

// The growth panel's ring page (tab 4) and ring-pet page (tab 5): the lists of what the
// pet can wear, the capacity line with its room purchase, and a tapped item opening its
// detail beside the card.
TEST_F(pet_card_details_test, the_growth_tabs_list_the_rings_and_ring_pets_and_open_their_details) {
  const int spare = own(0, 4);
  auto card = open_card();
  ASSERT_TRUE(card);
  const auto& growth = card->card()->growth_panel();
  ASSERT_TRUE(growth);
  tap(*dynamic_cast<platform::display_object*>(growth->get_tab_item(4)));
  run(300);
  ASSERT_EQ(growth->current_part(), growth->ring_page().get());
  const auto rings = std::dynamic_pointer_cast<inv::ring_pet_inventory>(growth->ring_page()->panel());
  ASSERT_TRUE(rings);
  EXPECT_TRUE(rings->visible());
  const auto ring_grid = std::dynamic_pointer_cast<ring_list::list>(rings->list_holder()->get_list());
  ASSERT_TRUE(ring_grid);
  auto* ring_cell = dynamic_cast<ring_list::item*>(ring_grid->get_item(0).get());
  ASSERT_TRUE(ring_cell);
  EXPECT_EQ(ring_cell->inventory_index(), ring_);
  EXPECT_TRUE(capture("pet_card_ring_page.png"));
  tap(*ring_cell->layer());
  run(300);
  ASSERT_TRUE(card->equipment_detail());
  EXPECT_TRUE(card->equipment_detail()->visible());
  EXPECT_EQ(card->equipment_detail()->inventory_index(), ring_);

  // Tab 5 closes the ring's detail and lists the ring pets, the spare one with them.
  tap(*dynamic_cast<platform::display_object*>(growth->get_tab_item(5)));
  run(300);
  EXPECT_FALSE(card->equipment_detail()->visible());
  ASSERT_EQ(growth->current_part(), growth->ring_pet_page().get());
  const auto ring_pets = std::dynamic_pointer_cast<inv::ring_pet_inventory>(growth->ring_pet_page()->panel());
  ASSERT_TRUE(ring_pets);
  EXPECT_EQ(ring_pets->pet_index(), CARD_PET);
  EXPECT_EQ(ring_pets->dungeon_index(), NORMAL_DUNGEON);
  ASSERT_TRUE(ring_pets->capacity());
  EXPECT_EQ(ring_pets->capacity()->txt_count()->text(), "2/100");
  const auto grid = std::dynamic_pointer_cast<inv::list>(ring_pets->list_holder()->get_list());
  ASSERT_TRUE(grid);
  auto* cell = grid->get_cell(spare);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(capture("pet_card_ring_pet_page.png"));
  tap(*cell->layer());
  run(300);
  ASSERT_TRUE(card->ring_pet_detail());
  EXPECT_TRUE(card->ring_pet_detail()->visible());
  EXPECT_EQ(card->ring_pet_detail()->inventory_index(), spare);
  EXPECT_EQ(caption(card->ring_pet_detail()->btn_equip()), text(lang_enum::EQUIP));
  tap(*card->ring_pet_detail()->btn_equip());
  run(100);
  EXPECT_EQ(worn_ring_pet(), spare) << "put on the card's pet in place of the worn one";

  // The plus button offers more room.
  ASSERT_TRUE(ring_pets->capacity()->btn_plus());
  ring_pets->capacity()->on_touch_add();
  run(700);
  EXPECT_TRUE(popups().is_show_anyting()) << "the room purchase asks first";
}

// The bulk sale and disassembly of the ring page (rings) and of the ring-pet page open their
// picks through the card's joins; the same panels in no window open nothing.
TEST_F(pet_card_details_test, the_pages_bulk_buttons_open_their_picks_through_the_cards_joins) {
  using button_of = std::shared_ptr<ui::util::gpu::text_button> (*)(const inv::ring_pet_inventory&);
  const button_of sell = [](const inv::ring_pet_inventory& in_i) { return in_i.btn_select_sell(); };
  const button_of disassemble = [](const inv::ring_pet_inventory& in_i) { return in_i.btn_select_disassemble(); };
  struct row {
    bool ring_pets;
    button_of button;
    unsigned kind;
  };
  const row rows[] = {
      {false, sell, popup_enums::POPUP_EQUIPMENT_SELECT_SELL},
      {false, disassemble, popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE},
      {true, sell, popup_enums::POPUP_RING_PET_SELECT_SELL},
      {true, disassemble, popup_enums::POPUP_RING_PET_SELECT_DISASSEMBLE},
  };
  const auto none_shows = [&rows] {
    for (const row& r : rows)
      if (popups().is_show(r.kind)) return false;
    return true;
  };
  auto card = open_card();
  ASSERT_TRUE(card);
  const auto& growth = card->card()->growth_panel();
  ASSERT_TRUE(growth);
  for (const row& r : rows) {
    tap(*dynamic_cast<platform::display_object*>(growth->get_tab_item(r.ring_pets ? 5 : 4)));
    run(300);
    const contents::pet::contents::growth::inventory::inventory* page =
        r.ring_pets ? growth->ring_pet_page().get() : growth->ring_page().get();
    ASSERT_EQ(growth->current_part(), page) << r.kind;
    const auto panel = std::dynamic_pointer_cast<inv::ring_pet_inventory>(page->panel());
    ASSERT_TRUE(panel) << r.kind;
    const auto btn = r.button(*panel);
    ASSERT_TRUE(btn && btn->visible()) << r.kind;
    tap(*btn);
    run(700);
    EXPECT_TRUE(popups().is_show(r.kind)) << r.kind;
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_PET_CARD)) << "the card stays beneath";
    popups().hide(r.kind);
    run(700);
    EXPECT_TRUE(none_shows()) << "the tap opened " << r.kind << " only";
  }
  popups().hide(popup_enums::POPUP_PET_CARD);
  run(700);

  namespace eq_api = contents::equipment::api;
  for (const bool ring_pets : {false, true}) {
    const auto made =
        ring_pets ? eq_api::ring_pet_panels().make_inventory(atlas()) : eq_api::screens().make_ring_inventory(atlas());
    const auto panel = std::dynamic_pointer_cast<inv::ring_pet_inventory>(made);
    ASSERT_TRUE(panel) << ring_pets;
    stage_->add_child(panel);
    ASSERT_TRUE(panel->init_etc());
    panel->show();
    for (const button_of button : {sell, disassemble}) {
      const auto btn = button(*panel);
      ASSERT_TRUE(btn && btn->visible()) << ring_pets;
      tap(*btn);
      run(700);
      EXPECT_TRUE(none_shows()) << "a panel in no window opens nothing (" << ring_pets << ")";
    }
    panel->dispose();
    stage_->remove_child(panel.get());
  }
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
