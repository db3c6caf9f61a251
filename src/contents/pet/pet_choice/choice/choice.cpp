/*
 * Turns a ticket's pick type into a list of pets to choose from. refresh() stores the type and
 * rebuilds the grid; entries() then reads it to get a star range and, for the not-have types, to
 * drop owned pets. If the finished grid is empty, after_make() offers a random pet, and
 * choose_random() raises the same event a normal choice does.
 */
#include "contents/pet/pet_choice/choice/choice.h"

#include <algorithm>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/align_btn/align_btn_pet.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pet::pet_choice::choice {

using ::vesk::obj::pet::logic::pet_enum;
using ::vesk::ui::popup::gpu::popup_manager;
using popup_enums = ::vesk::common_lib::popup::popup_enums;

std::shared_ptr<choice> choice::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<choice>(in_atlas);
  // construct() has to wait until the shared pointer exists: shared_from_this(), which entries()
  // relies on, does not work inside a constructor.
  out->construct();
  return out;
}

choice::choice(std::shared_ptr<platform::texture_atlas> in_atlas)
    : choice_panel(0, std::move(in_atlas), ::vesk::ui::common::align_btn::align_btn_pet::SHOW_TYPE_ALL) {}

// Both ends are inclusive: the normal types give 1 to 3, the premium ones 4 to 5, the other two 1
// to 5. A type not listed, such as the initial -1, gives nullopt, which entries() and after_make()
// both read as "offer nothing".
std::optional<std::pair<int32_t, int32_t>> choice::star_range(int32_t in_pick_type) {
  switch (in_pick_type) {
    case pet_enum::PICK_TYPE_CHOICE:
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_ALL:
      return std::make_pair(1, 5);
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_NORMAL:
    case pet_enum::PICK_TYPE_CHOICE_NORMAL:
      return std::make_pair(1, 3);
    case pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM:
    case pet_enum::PICK_TYPE_CHOICE_PREMIUM:
      return std::make_pair(4, 5);
    default:
      return std::nullopt;
  }
}

bool choice::is_not_have_type(int32_t in_pick_type) {
  return in_pick_type == pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_NORMAL ||
         in_pick_type == pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_PREMIUM ||
         in_pick_type == pet_enum::PICK_TYPE_CHOICE_NOT_HAVE_ALL;
}

bool choice::refresh(int32_t in_pick_type) {
  // Stored before the rebuild, since entries() and after_make() read the member and take no
  // argument.
  pick_type_ = in_pick_type;
  (void)make_grid();
  return true;
}

contents::pet_grid::make_data choice::entries() const {
  contents::pet_grid::make_data out;
  const auto range = star_range(pick_type_);
  // With no range the result stays blank, without pets, tap call or joins.
  if (!range) return out;
  const auto pets = ::vesk::obj::pet::logic::data::local_data::getInstance().get_pick_enable_index_vec_using_min_max(
      range->first, range->second);
  if (!pets) return out;
  auto& owned = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  // With pets 3, -1 and 8 in the range and 8 owned, a not-have type keeps only 3, while its plain
  // counterpart keeps 3 and 8.
  const bool drop_owned = is_not_have_type(pick_type_);
  for (int32_t pet : *pets)
    if (pet >= 0 && !(drop_owned && owned.get_item(pet))) out.pets.push_back(pet);
  // A tap lands while the panel stands; the grid keeps the call, so it holds the panel weakly.
  out.on_tap =
      platform::weak_call(std::static_pointer_cast<const choice>(shared_from_this()),
                          [](const choice& in_self, int32_t in_pet) { in_self.open_tapped(in_pet, TILE_JOIN); });
  out.joins = {TILE_JOIN};
  return out;
}

void choice::after_make() {
  const auto rows = grid();
  // A missing grid counts as empty too. A type without a range asks nothing, as there is no ticket
  // to fall back from.
  if (!star_range(pick_type_) || (rows && !rows->pets().empty())) return;
  // The answer may come after the panel is gone, so the callback takes a copy of the type and
  // calls a static method, never touching the panel.
  const int32_t pick_type = pick_type_;
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  (void)popup_manager::getInstance().show_common_confirm_popup(
      lang.get_text_using_str("CONFIRM"), lang.get_text_using_str("PET_PICK_CHOICE_EMPTY"),
      [pick_type] { (void)choose_random(pick_type); }, true);
}

bool choice::choose_random(int32_t in_pick_type) {
  const int32_t pet = ::vesk::obj::pet::logic::pet_manager::getInstance().get_random_pet_index(in_pick_type);
  // A negative index means no pet was drawn: no event is raised and the choice window stays open.
  if (pet < 0) return false;
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_PET_CHOICE, std::any(static_cast<int32_t>(pet)));
  (void)popup_manager::getInstance().hide(popup_enums::POPUP_PET_CHOICE);
  return true;
}

}  // namespace vesk::contents::pet::pet_choice::choice
