/*
 * Runs one service row, whose kind decides its texts, price, buttons and what a press starts.
 * set_info stores the kind and refresh draws it, so a new kind shows only after refresh. A press
 * opens a joined popup, draws a ring sniper or, for the pet reset, fills the next empty slot and
 * then trades. The pet reset alone keeps state between presses: the two chosen pets, the slot
 * being chosen and a listener for the choice, with -1 meaning none.
 */
#include "contents/pvp/ui/pvp_select/reset_obj/list/item.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/event/common_event.h"
#include "contents/equipment/api/equipment_draws.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using owner_list = item;

// The kinds are wrapped as plain int because set_info casts to exactly that type and refuses
// anything else. An unknown tab gets all six kinds.
std::vector<std::any> item::rows_of(int in_tab) {
  std::vector<int> kinds;
  switch (in_tab) {
    case TAB_PET:
      kinds = {TYPE_PET_RESET};
      break;
    case TAB_EQUIPMENT:
      kinds = {TYPE_EQUIPMENT_RESET_SP, TYPE_EQUIPMENT_RESET_BASIC_1, TYPE_EQUIPMENT_RESET_BASIC_2};
      break;
    case TAB_RING_SNIPER:
      kinds = {TYPE_RING_SNIPER_SUMMON, TYPE_RING_SNIPER_CHOICE};
      break;
    default:
      kinds = {
          TYPE_PET_RESET,          TYPE_EQUIPMENT_RESET_SP, TYPE_EQUIPMENT_RESET_BASIC_1, TYPE_EQUIPMENT_RESET_BASIC_2,
          TYPE_RING_SNIPER_SUMMON, TYPE_RING_SNIPER_CHOICE};
  }
  return std::vector<std::any>(kinds.begin(), kinds.end());
}

namespace {

// The pet reset's need line: where it stands, its colours (short of two pets: red).
constexpr double NEED_Y = 114;
// The line ends at 114 + 62 = 176, just above the slots, which start at 180.
constexpr double NEED_H = 62;
constexpr uint32_t NEED_COLOR = 0xAAB4C8;
constexpr uint32_t NEED_SHORT_COLOR = 0xFF7777;
// The star count the trade takes of both pets.
constexpr int32_t TRADE_STAR_MIN = 5;

// The equipment reset window's reset type of each equipment kind.
int reset_type_of(int in_kind) {
  // Reset types are numbered differently from row kinds, so the two must not be mixed: kind 0
  // gives type 2, kind 1 gives type 0 and kind 2 gives type 1. Any other kind also gets 1, so
  // callers should pass equipment kinds only.
  switch (in_kind) {
    case owner_list::TYPE_EQUIPMENT_RESET_SP:
      return 2;
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_1:
      return 0;
    default:
      return 1;
  }
}

uint32_t title_of(int in_kind) {
  switch (in_kind) {
    case owner_list::TYPE_EQUIPMENT_RESET_SP:
      return lang_enum::EQUIPMENT_RESET_SP;
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_1:
      return lang_enum::EQUIPMENT_RESET_BASIC_1;
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_2:
      return lang_enum::EQUIPMENT_RESET_BASIC_2;
    case owner_list::TYPE_RING_SNIPER_SUMMON:
      return lang_enum::RING_SNIPER_SUMMON;
    case owner_list::TYPE_RING_SNIPER_CHOICE:
      return lang_enum::RING_SNIPER_CHOICE;
    default:
      return lang_enum::PET_RESET;
  }
}

// The three equipment resets share the default text, so a new kind without a case of its own would
// be described as an equipment reset, while title_of would name it a pet reset.
uint32_t desc_of(int in_kind) {
  switch (in_kind) {
    case owner_list::TYPE_RING_SNIPER_SUMMON:
    case owner_list::TYPE_RING_SNIPER_CHOICE:
      return lang_enum::RING_SNIPER_DESC;
    case owner_list::TYPE_PET_RESET:
      return lang_enum::PET_RESET_DESC;
    default:
      return lang_enum::EQUIPMENT_RESET_DESC;
  }
}

}  // namespace

// Used by refresh to look up the price on the button. on_press does not pass this id to the
// services, so changing a number here alters the price shown, not what a press starts.
int32_t item::product_of(int in_kind) {
  switch (in_kind) {
    case owner_list::TYPE_EQUIPMENT_RESET_SP:
      return 68;
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_1:
      return 66;
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_2:
      return 67;
    case owner_list::TYPE_RING_SNIPER_SUMMON:
      return 70;
    case owner_list::TYPE_RING_SNIPER_CHOICE:
      return 71;
    default:
      return ::vesk::obj::pet::logic::pet_manager::GOODS_TRADE;
  }
}

item::~item() = default;

void item::init() {
  auto* l = layer_.get();
  img_bg_ =
      kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x2A2C3A));
  const std::string font = texts::font();
  txt_title_ = kit::init_text(l, 10, 12, WIDTH - 20, 30, 20, 0xFFCC66, font, "center", "center");
  txt_desc_ = kit::init_text(l, 14, 50, WIDTH - 28, 120, 16, 0xDDDDDD, font, "center", "top");
  // Under the description, above the two slots: said before the picker opens, which
  // lists nothing when no owned pet qualifies.
  txt_need_ = kit::init_text(l, 14, NEED_Y, WIDTH - 28, NEED_H, 13, NEED_COLOR, font, "center", "center");
  // The slots start at x 20 and 20 + 120 = 140. At 100 wide they leave 20 between them and 20 at
  // the right edge of the 260 wide row.
  for (int slot = 0; slot < 2; ++slot) {
    btn_slots_[slot] = kit::init_text_btn(
        l, kit::solid_texture(100, 60, 0x44485C), nullptr, true,
        [this, slot](const platform::common_event&) { (void)on_slot(slot); }, "", 20 + slot * 120, 180, 0, 0, 100, 60,
        16, 0xFFFFFF);
    // A slot's tap opens the pets it may trade.
    if (btn_slots_[slot]) ::vesk::ui::popup::gpu::declare_join(*btn_slots_[slot], slot_join(slot));
  }
  init_btn_buy([this] { (void)on_press(); });
  // The kind may be set before or after the widgets exist, so both init and set_info declare the
  // join, and whichever runs second finds the button and the kind together.
  declare_press_join();
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* kind = std::any_cast<int>(&in_data);
  if (!kind) return false;
  // Giving the row the same kind again keeps the pets already chosen. A different kind empties
  // both slots and makes on_pet_chosen ignore a choice still on its way.
  if (kind_ != *kind) {
    trade_pets_ = {-1, -1};
    choosing_slot_ = -1;
  }
  kind_ = *kind;
  declare_press_join();
  return true;
}

void item::declare_press_join() {
  // The buy button of an equipment reset or of the ring sniper choice opens its window; the
  // pet reset's opens its slots' (declared on them); the ring sniper summon's opens none.
  if (btn_buy_ && kind_ >= 0 && kind_ != owner_list::TYPE_PET_RESET && kind_ != owner_list::TYPE_RING_SNIPER_SUMMON)
    ::vesk::ui::popup::gpu::declare_join(*btn_buy_, press_join(kind_));
}

bool item::refresh() {
  if (kind_ < 0 || !txt_title_) return false;
  kit::set_text(txt_title_.get(), pvp_select_util::text(title_of(kind_)));
  kit::set_text(txt_desc_.get(), pvp_select_util::text(desc_of(kind_)));
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(product_of(kind_));
  // When the shop has no cost for the product, the button keeps the price it had.
  if (cost) btn_buy_->set_price(cost->second);
  refresh_slots();
  return true;
}

int item::count_tradable_pets() {
  auto& owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  int out = 0;
  for (int32_t pet : owned.index_vec()) {
    const auto* info = owned.get_item(pet);
    // A pet counts only with an owned record, enough stars and pet data. With all data present,
    // owned pets of 5, 4 and 6 stars give 2.
    if (info && info->star() >= TRADE_STAR_MIN && pets.get_data(pet)) ++out;
  }
  return out;
}

// Brings the need line and both slots in step with the kind and the chosen pets. It runs on every
// refresh, after a choice and after a trade, so the count of tradable pets is taken anew each
// time.
void item::refresh_slots() {
  const bool pet = kind_ == owner_list::TYPE_PET_RESET;
  auto& pets = ::vesk::obj::pet::logic::pet_manager::getInstance();
  if (txt_need_) {
    txt_need_->set_visible(pet);
    if (pet) {
      const int have = count_tradable_pets();
      // One tradable pet turns the line red, since a trade takes two.
      txt_need_->set_color(have >= 2 ? NEED_COLOR : NEED_SHORT_COLOR);
      kit::set_text(txt_need_.get(),
                    ::vesk::logic::lang::lang_manager::fill(
                        ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("PET_RESET_NEED"),
                        {std::to_string(have)}));
    }
  }
  for (int slot = 0; slot < 2; ++slot) {
    if (!btn_slots_[slot]) continue;
    btn_slots_[slot]->set_visible(pet);
    // A slot at -1 shows its prompt, otherwise the pet's name.
    const int32_t index = trade_pets_[slot];
    btn_slots_[slot]->set_text(index >= 0 ? pets.get_name(index)
                                          : ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(
                                                slot == 0 ? "PET_RESET_SLOT_1" : "PET_RESET_SLOT_2"));
  }
}

bool item::on_slot(int in_slot) {
  if (kind_ != owner_list::TYPE_PET_RESET || in_slot < 0 || in_slot > 1 || !enable_click_list()) return false;
  texts::play_click();
  // The choice event carries only the pet, so the slot has to be remembered here. The listener is
  // also in place before the popup opens, so that a choice made there is heard.
  choosing_slot_ = in_slot;
  choice_listener_ = platform::listen(::vesk::logic::game::game_manager::getInstance(),
                                      ::vesk::logic::game::game_enum::EVENT_PET_CHOICE_FOR_TRADE,
                                      [this](const platform::common_event& in_e) { on_pet_chosen(in_e); });
  return layer() && ::vesk::ui::popup::gpu::open_joined(*layer(), slot_join(in_slot));
}

std::any item::slot_arg(int in_slot) const {
  if (in_slot < 0 || in_slot > 1) return {};
  // The pet sent is the other slot's, found by 1 - in_slot. With trade_pets_ at {7, -1}, slot 1
  // sends select_slot 1 and selected_pet_index 7, while slot 0 sends -1.
  return nlohmann::json{{"select_slot", in_slot}, {"selected_pet_index", trade_pets_[1 - in_slot]}};
}

const char* item::slot_join(int in_slot) { return in_slot == 0 ? "reset_pet_slot_1" : "reset_pet_slot_2"; }

// The same name is used to declare the join and to open it, so both sides must take it from here.
// The default is meant for the ring sniper choice; callers keep the pet reset and the summon out.
const char* item::press_join(int in_kind) {
  switch (in_kind) {
    case owner_list::TYPE_EQUIPMENT_RESET_SP:
      return "reset_equipment_sp";
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_1:
      return "reset_equipment_basic_1";
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_2:
      return "reset_equipment_basic_2";
    default:
      return "reset_ring_sniper_choice";
  }
}

int item::reset_type(int in_kind) { return reset_type_of(in_kind); }

void item::on_pet_chosen(const platform::common_event& in_event) {
  const auto* pet = ::vesk::common_lib::event::event_data_as<int>(in_event);
  // One choice per opening: the listener goes even when the event holds no int or no slot is
  // waiting, and the slots then stay as they were.
  choice_listener_.reset();
  if (!pet || choosing_slot_ < 0) return;
  trade_pets_[choosing_slot_] = *pet;
  choosing_slot_ = -1;
  refresh_slots();
}

bool item::on_press() {
  if (kind_ < 0 || !enable_click_list()) return false;
  texts::play_click();
  switch (kind_) {
    case owner_list::TYPE_EQUIPMENT_RESET_SP:
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_1:
    case owner_list::TYPE_EQUIPMENT_RESET_BASIC_2:
      return layer() && ::vesk::ui::popup::gpu::open_joined(*layer(), press_join(kind_));
    case owner_list::TYPE_RING_SNIPER_SUMMON:
      // The draw pays, grants and shows its ring (or its refusal) itself.
      return ::vesk::contents::equipment::api::draws().pick_ring_sniper() == 99;
    case owner_list::TYPE_RING_SNIPER_CHOICE:
      return layer() && ::vesk::ui::popup::gpu::open_joined(*layer(), press_join(kind_));
    // Only the pet reset arrives here, as negative kinds were refused above. From {-1, -1} the
    // first press opens slot 0, from {7, -1} the next opens slot 1, and from {7, 9} the press
    // trades.
    default: {
      // Two pets, or the first empty slot's list.
      if (trade_pets_[0] < 0) return on_slot(0);
      if (trade_pets_[1] < 0) return on_slot(1);
      // A refused trade leaves both pets in their slots, so the player can change one or press
      // again.
      if (!::vesk::obj::pet::logic::pet_manager::getInstance().trade(trade_pets_[0], trade_pets_[1])) return false;
      // The slots are emptied only after a successful trade, so the next press starts again with
      // slot 0.
      trade_pets_ = {-1, -1};
      refresh_slots();
      return true;
    }
  }
}

bool item::clear() {
  // The listener goes first, so no pet choice reaches the row once its texts and buttons are being
  // cleared.
  choice_listener_.reset();
  img_bg_ = kit::clear_img(img_bg_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_need_ = kit::clear_text(txt_need_);
  for (auto& b : btn_slots_) b = kit::clear_text_btn(b);
  clear_btn_buy();
  return list_item::clear();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::reset_obj::list
