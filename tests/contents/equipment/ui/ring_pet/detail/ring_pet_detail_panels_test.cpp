// The ring pet detail panels beside a pet's card: the owned panel's captions for the
// card's dungeon set, its toggles, the lock guard on disassembly and sale (not on
// reinforcement), the sale that hides only when it went through, the disassembly
// listener on exactly while shown, and the unowned panel of a pet's unique ring pet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/ui/detail/detail_holder.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_not_have.h"
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail.h"
#include "contents/equipment/ui/ring_pet/detail/ring_pet_detail_not_have.h"
#include "contents/ring_pet_screens_fixture.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_equipment_ring_pet_info.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::ring_pet_screens_test {
namespace {

using common_lib::popup::popup_enums;
using contents::equipment::ui::ring_pet::detail::ring_pet_detail;
using contents::equipment::ui::ring_pet::detail::ring_pet_detail_not_have;
using logic::game::game_enum;
using logic::lang::lang_enum;

constexpr int OTHER = 15;  // another owned pet
// Dungeon indexes that select a loadout set. Two are used so that a change in one set can be shown
// to leave the other alone.
constexpr int NORMAL_SET = 0;
constexpr int PVP_SET = 34;

// The blacksmith's ring pet sale: the confirmation answers as set, every sale is counted.
struct ring_pet_sale_blacksmith : equipment_screens_test::fake_blacksmith {
  // False plays a player who declines: the popup still counts as shown, but its callback never
  // runs.
  bool confirm_ring_pet_sale = true;
  // Inventory indexes in the order of the calls, including sales that were then refused.
  std::vector<int32_t> sold_ring_pets;
  // The call is recorded before the answer is given, so an empty sell_answer still adds an entry.
  // That lets a test tell a failed sale from one that was never tried.
  std::optional<sell_result_data> sell_ring_pet(int32_t in_index) override {
    sold_ring_pets.push_back(in_index);
    return sell_answer;
  }
  // The callback runs inside this call, so the outcome of a tap on the sell button is settled when
  // the tap returns. A negative index or an empty callback returns false and runs nothing.
  bool show_sell_ring_pet_confirm_popup(int32_t in_index, std::function<void()> in_callback) override {
    if (in_index < 0 || !in_callback) return false;
    if (confirm_ring_pet_sale) in_callback();
    return true;
  }
};

// Puts the panel in a holder on a layer, as on a pet's card, and records what it says to the
// outside in three lists: popup keys, notice texts and hub events.
class ring_pet_detail_panels_test : public ring_pet_screens_fixture {
 protected:
  // The smith is in its slot and the hub listeners are attached before the panel is created, so
  // nothing the panel sends from its first show on is missed. Both pets are owned from the start,
  // which worn() relies on.
  void SetUp() override {
    ring_pet_screens_fixture::SetUp();
    smith_ = std::make_shared<ring_pet_sale_blacksmith>();
    logic::services::service_slot<logic::services::blacksmith_service>::install(smith_);
    auto& messages = test::fake<test::fake_popup>();
    // Only the key is kept, and the popup is reported as shown. Its callback is dropped, so
    // nothing that waits for an answer goes on.
    messages.on_show_popup = [this](int, const std::string& in_key, const std::string&, std::function<void()>) {
      messages_.push_back(in_key);
      return true;
    };
    messages.on_show_notice = [this](const std::string& in_text) {
      notices_.push_back(in_text);
      return true;
    };
    ASSERT_TRUE(own_pet(PET, 5));
    ASSERT_TRUE(own_pet(OTHER, 5));
    auto& hub = logic::game::game_manager::getInstance();
    for (const char* name : {game_enum::EVENT_REFRESH_POS, game_enum::EVENT_EQUIPMENT_DETAIL_VISIBLE})
      hub_listeners_.push_back(platform::listen(hub, name, [this, name](const platform::common_event& in_event) {
        // The payload pointer is null when the event carries no bool, and then only the name is
        // recorded. An event with true becomes "equipment_detail_visible:1", one without a payload
        // plain "refresh_pos".
        const bool* v = in_event.get<bool>();
        hub_events_.push_back(std::string(name) + (v ? (*v ? ":1" : ":0") : ""));
      }));
    panel_ = ring_pet_detail::create(atlas());
    // Held as the pet card holds it, joined from the panel's own list.
    holder_ = platform::make_node<equipment_screens_test::detail_holder>();
    // The lambda reads panel_ when it is called instead of keeping a pointer taken now, so it
    // follows the member, including its reset in TearDown.
    holder_->hold(panel_, ring_pet_detail::joins([this] { return panel_.get(); }));
    common_lib::layer::gpu::layer_manager::getInstance().add_obj(5, holder_);
  }
  // The hub listeners' handles go first, ahead of anything the disposals may send. The panel is
  // disposed of before its holder, and the base fixture, which was set up first, comes down last.
  void TearDown() override {
    hub_listeners_.clear();
    panel_->dispose();
    panel_.reset();
    holder_->dispose();
    holder_.reset();
    ring_pet_screens_fixture::TearDown();
  }
  static std::string text(uint32_t in_key) { return logic::lang::lang_manager::getInstance().get_text(in_key); }
  static rp::ring_pet_manager& manager() { return rp::ring_pet_manager::getInstance(); }
  // Gives the inventory index worn in that set, or -1 when the slot is empty. The pet must be
  // owned, since the lookup is used unchecked.
  static int worn(int in_pet, int in_set) {
    return pets().get_item(in_pet)->get_ring_pet_info_using_dungeon_index(in_set)->get_inventory_index();
  }
  // The panel on the card's pet in the set, shown as its owner does.
  void show_for(int in_index, int in_set = NORMAL_SET) {
    // A failed ASSERT leaves only this helper, not the calling test, which would carry on with the
    // panel's earlier contents.
    ASSERT_TRUE(panel_->set_info(in_index, 1, PET, in_set));
    panel_->show();
    run(0);
  }
  std::string equip_caption() const { return panel_->btn_equip()->caption()->text(); }
  std::string lock_caption() const { return panel_->btn_lock()->caption()->text(); }

  std::shared_ptr<ring_pet_sale_blacksmith> smith_;
  std::shared_ptr<ring_pet_detail> panel_;
  std::shared_ptr<equipment_screens_test::detail_holder> holder_;
  std::vector<std::string> messages_, notices_, hub_events_;
  std::vector<platform::listener_handle> hub_listeners_;
};

TEST_F(ring_pet_detail_panels_test, set_info_refuses_unknown_ring_pets_and_keeps_the_last) {
  EXPECT_FALSE(panel_->set_info(-1, 1, PET, NORMAL_SET));
  EXPECT_FALSE(panel_->set_info(42, 1, PET, NORMAL_SET));
  // After refusals alone the panel still reports -1 for both indexes, which is its state before
  // any successful fill.
  EXPECT_EQ(panel_->inventory_index(), -1);
  EXPECT_EQ(panel_->pet_index(), -1);
  const int index = own(1, 3);
  ASSERT_TRUE(panel_->set_info(index, 1, PET, PVP_SET));
  // The refused call also names another pet and another set, so a fill that stored some arguments
  // before checking the ring pet would show up in one of the checks below.
  EXPECT_FALSE(panel_->set_info(index + 1, 1, OTHER, NORMAL_SET));
  EXPECT_EQ(panel_->inventory_index(), index);
  EXPECT_EQ(panel_->pet_index(), PET);
  EXPECT_EQ(panel_->dungeon_index(), PVP_SET);
  EXPECT_EQ(panel_->content()->txt_name()->text(), manager().get_data(1)->name() + " +3");
}

// The caption says whether any pet wears the ring pet in the card's set; the lock
// caption turns when the owner refills the panel after the toggle.
TEST_F(ring_pet_detail_panels_test, captions_follow_the_set_of_the_cards_dungeon_and_the_lock) {
  const int index = own(0);
  ASSERT_TRUE(manager().set_equip(OTHER, index, NORMAL_SET, false, false));
  struct row {
    int set;
    uint32_t caption;
  };
  // OTHER wears the ring pet in the normal set only, while the card belongs to PET. The first row
  // therefore reads UNEQUIP although PET wears nothing, and the second reads EQUIP because no pet
  // wears it in the PvP set.
  for (const row r : {row{NORMAL_SET, lang_enum::UNEQUIP}, row{PVP_SET, lang_enum::EQUIP}}) {
    ASSERT_TRUE(panel_->set_info(index, 1, PET, r.set));
    EXPECT_EQ(equip_caption(), text(r.caption)) << r.set;
    EXPECT_EQ(lock_caption(), text(lang_enum::LOCK));
  }
  show_for(index);
  tap(*panel_->btn_lock());
  EXPECT_TRUE(items().get_info_using_inventory_index(index)->is_lock());
  EXPECT_EQ(lock_caption(), text(lang_enum::LOCK)) << "the owner refills the panel";
  // The lock is already on in the data; the caption turns only with this refill.
  ASSERT_TRUE(panel_->set_info(index, 1, PET, NORMAL_SET));
  EXPECT_EQ(lock_caption(), text(lang_enum::UNLOCK));
}

TEST_F(ring_pet_detail_panels_test, equip_toggles_on_the_cards_pet_in_its_set_only) {
  const int index = own(0);
  show_for(index, PVP_SET);
  tap(*panel_->btn_equip());
  EXPECT_EQ(worn(PET, PVP_SET), index);
  EXPECT_EQ(worn(PET, NORMAL_SET), -1);
  // There is no set_info between the two taps, so the panel has to find out by itself that the
  // ring pet is now worn by the card's pet.
  tap(*panel_->btn_equip());
  EXPECT_EQ(worn(PET, PVP_SET), -1) << "a second tap takes it off";

  // Worn by another pet: the caption reads UNEQUIP, yet the tap tries to put it on the
  // card's pet, which the equip rules refuse with their notice.
  ASSERT_TRUE(manager().set_equip(OTHER, index, NORMAL_SET, false, false));
  show_for(index, NORMAL_SET);
  EXPECT_EQ(equip_caption(), text(lang_enum::UNEQUIP));
  // Emptied so that the comparison below covers this tap alone: exactly one notice, and no earlier
  // one mixed in.
  notices_.clear();
  tap(*panel_->btn_equip());
  EXPECT_EQ(worn(PET, NORMAL_SET), -1);
  EXPECT_EQ(worn(OTHER, NORMAL_SET), index);
  EXPECT_EQ(notices_, std::vector<std::string>{logic::lang::lang_manager::getInstance().get_text_using_str(
                          "EQUIP_RESULT_ALREADY_EQUIPPED")});
}

TEST_F(ring_pet_detail_panels_test, a_locked_ring_pet_is_reinforced_but_neither_broken_down_nor_sold) {
  const int index = own(1);
  // The lock is set before the panel is filled and shown, as for a ring pet locked on an earlier
  // visit.
  ASSERT_TRUE(manager().toggle_lock(index));
  show_for(index);
  tap(*panel_->btn_disassemble());
  tap(*panel_->btn_sell());
  // The wait gives a popup time to appear, so the check that none is shown does not pass merely
  // because it came too early.
  run(700);
  // One message for each tap, in the order of the taps; both actions use the same key.
  EXPECT_EQ(messages_, (std::vector<std::string>{"EQUIPMENT_UNLOCK_FIRST", "EQUIPMENT_UNLOCK_FIRST"}));
  EXPECT_FALSE(popups().is_show(popup_enums::POPUP_RING_PET_DISASSEMBLE));
  EXPECT_TRUE(smith_->sold_ring_pets.empty());
  EXPECT_TRUE(panel_->visible());
  // The same locked ring pet, on the same visible panel, still reaches the reinforcement popup.
  tap(*panel_->btn_reinforcement());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_REINFORCEMENT));
}

TEST_F(ring_pet_detail_panels_test, disassembly_opens_its_popup_and_any_completion_hides_the_panel) {
  const int index = own(1, 5);
  show_for(index);
  // A second show on a panel already visible is deliberate. It repeats both hub events, but it
  // must not leave a second subscription behind, which the end of this test would reveal.
  panel_->show();
  EXPECT_TRUE(panel_->is_listening());
  EXPECT_EQ(hub_events_, (std::vector<std::string>{"refresh_pos", "equipment_detail_visible:1", "refresh_pos",
                                                   "equipment_detail_visible:1"}));
  EXPECT_TRUE(capture("ring_pet_detail_panel.png"));
  tap(*panel_->btn_disassemble());
  run(700);
  EXPECT_TRUE(popups().is_show(popup_enums::POPUP_RING_PET_DISASSEMBLE));
  // The popup is closed without breaking anything down; the completion is then sent by hand to
  // show that the panel reacts to the event and not to its own popup.
  popups().hide_all();
  run(700);

  // Dropped so that the list below holds only what hiding sends, with the visibility now reported
  // as 0.
  hub_events_.clear();
  smith_->events().dispatch_event_with("disassemble_complete");  // from any screen
  EXPECT_FALSE(panel_->visible());
  EXPECT_FALSE(panel_->is_listening());
  EXPECT_EQ(hub_events_, (std::vector<std::string>{"refresh_pos", "equipment_detail_visible:0"}));

  panel_->set_visible(true);  // shown by hand, not through show: nothing listens
  // Had the double show left a listener over, this event would hide the panel again.
  smith_->events().dispatch_event_with("disassemble_complete");
  EXPECT_TRUE(panel_->visible());
}

TEST_F(ring_pet_detail_panels_test, a_sale_hides_the_panel_only_when_it_went_through) {
  const int index = own(0);
  show_for(index);
  struct row {
    bool confirm, result, hidden;
    size_t sold;
  };
  // Declined: no sale, so 0 and still visible. Confirmed but refused: 1 and still visible.
  // Confirmed and sold: 2 and hidden. The counts add up over the rows, and the successful row has
  // to be last because it hides the panel that the others tap.
  for (const row r : {row{false, true, false, 0}, row{true, false, false, 1}, row{true, true, true, 2}}) {
    smith_->confirm_ring_pet_sale = r.confirm;
    // An empty optional stands for a sale that did not go through; any value counts as success.
    smith_->sell_answer = r.result ? std::optional(ring_pet_sale_blacksmith::sell_result_data{100}) : std::nullopt;
    tap(*panel_->btn_sell());
    EXPECT_EQ(smith_->sold_ring_pets.size(), r.sold);
    EXPECT_EQ(panel_->visible(), !r.hidden) << r.confirm << r.result;
  }
  EXPECT_EQ(smith_->sold_ring_pets.back(), index);
}

TEST_F(ring_pet_detail_panels_test, the_unowned_panel_shows_only_a_pets_unique_ring_pet) {
  auto panel = ring_pet_detail_not_have::create(atlas());
  put(panel);
  EXPECT_FALSE(panel->content()->txt_desc()) << "built without the count lines";
  struct row {
    int pet;
    bool ok;
  };
  // Pet 50 has no unique ring pet.
  for (const row r : {row{-1, false}, row{PET, true}, row{50, false}, row{OTHER, true}, row{50, false}})
    EXPECT_EQ(panel->set_info(r.pet), r.ok) << r.pet;
  // The last row, pet 50, was refused, so the panel still holds what the row before it set for
  // OTHER, which is ring pet 2.
  EXPECT_EQ(panel->ring_pet_index(), 2);
  EXPECT_EQ(panel->content()->txt_name()->text(), manager().get_data(2)->name());

  hub_events_.clear();
  panel->show();
  run(500);
  EXPECT_TRUE(panel->visible());
  EXPECT_TRUE(capture("ring_pet_detail_not_have.png"));
  tap(*panel->btn_close());
  EXPECT_FALSE(panel->visible());
  // One refresh_pos for the show and one for the close. Unlike the owned panel, this one sends no
  // equipment_detail_visible.
  EXPECT_EQ(hub_events_, (std::vector<std::string>{"refresh_pos", "refresh_pos"}));
  panel->dispose();
}

}  // namespace
}  // namespace vesk::ring_pet_screens_test
