#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_bolteron.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

// The bolteron tower's card, second in the list.
VESK_SIDE_DUNGEON_CARD(
    ID_DUNGEON_BOLTERON, .order = 20,
    .make = [](std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
               int32_t in_dungeon_index) -> std::shared_ptr<contents_abstract> {
      return contents_bolteron::create(std::move(in_atlas), in_owner, in_dungeon_index);
    })

std::shared_ptr<contents_bolteron> contents_bolteron::create(std::shared_ptr<platform::texture_atlas> in_atlas,
                                                             item* in_owner, int32_t in_dungeon_index) {
  auto out = platform::make_node<contents_bolteron>(std::move(in_atlas), in_owner, in_dungeon_index);
  out->construct();
  return out;
}

namespace {
// The last level of the climb.
constexpr int32_t BOLTERON_MAX_LV = 50;
}  // namespace

bool contents_bolteron::refuse_enter() {
  if (logic::dungeon_info_manager::getInstance().get_current_stage(dungeon_index()) <= BOLTERON_MAX_LV) return false;
  ::vesk::ui::popups::popups_util::play_click();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      ::vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_BOLTERON_RETURN);
  return true;
}

uint32_t contents_bolteron::desc_key() const { return ::vesk::logic::lang::lang_enum::DUNGEON_BOLTERON_DESC1; }

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
