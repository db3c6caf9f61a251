/*
 * Registers the bolteron tower's card and supplies what sets it apart from the other special
 * cards. The registered make function goes through create, which constructs the node and then
 * declares on it the join that leads to the return window. An entry attempt meets refuse_enter,
 * which opens that same join by name once the climb is done. Progress is read from
 * dungeon_info_manager on each call, so the card stores none of its own.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_bolteron.h"

#include <algorithm>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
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
  // Past the climb's last level its enter opens the return instead.
  ::vesk::ui::popup::gpu::declare_join(*out, RETURN_JOIN);
  return out;
}

namespace {
// The last level of the climb.
constexpr int32_t BOLTERON_MAX_LV = 50;
}  // namespace

bool contents_bolteron::is_climb_done(int32_t in_dungeon_index) {
  // The compare is strict because the current stage is the one still to be played: at 50 the last
  // level can be entered, at 51 the climb is done.
  return logic::dungeon_info_manager::getInstance().get_current_stage(in_dungeon_index) > BOLTERON_MAX_LV;
}

// False lets the entry go on. True means it was turned down here, after the click sound and the
// request for the return window.
bool contents_bolteron::refuse_enter() {
  if (!is_climb_done(dungeon_index())) return false;
  ::vesk::ui::popups::popups_util::play_click();
  (void)::vesk::ui::popup::gpu::open_joined(*this, RETURN_JOIN);
  return true;
}

std::string contents_bolteron::best_text() const {
  const auto& stats = ::vesk::obj::unit::stat::stat_manager::getInstance();
  // The clamp keeps the line within the tower's levels: a best of 0 reads as level 1, and 51 reads
  // as 50.
  const int32_t best = std::clamp(logic::dungeon_info_manager::getInstance().get_max_stage_all_time(dungeon_index()), 1,
                                  BOLTERON_MAX_LV);
  return ::vesk::logic::lang::lang_manager::fill(
      ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("DUNGEON_BOLTERON_CARD_LINE"),
      {stats.str_level(best), stats.str_level(BOLTERON_MAX_LV)});
}

uint32_t contents_bolteron::desc_key() const { return ::vesk::logic::lang::lang_enum::DUNGEON_BOLTERON_DESC1; }

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
