#include "contents/dungeon/ui/dungeon_dragon_result/dungeon_dragon_result.h"

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/equipment/api/ring_pet_grants.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_dragon_result {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

dungeon_dragon_result::dungeon_dragon_result(int in_type, bool in_is_auto_remove)
    : dungeon_level_result(in_type, in_is_auto_remove, common_lib::stage::stage_enum::ID_DUNGEON_DRAGON) {}

uint32_t dungeon_dragon_result::reward_title_key() const { return lang_enum::DRAGON_HUNT_RESULT2; }

void dungeon_dragon_result::read_arg(const nlohmann::json& in_arg) { is_refused_ = in_arg.value("is_refused", false); }

void dungeon_dragon_result::refresh_contents(int32_t in_shown_level) {
  kit::set_text(txt_title_.get(),
                lang_manager::fill(select_util::text(lang_enum::DRAGON_HUNT_RESULT),
                                   {::vesk::obj::unit::stat::stat_manager::getInstance().str_level(in_shown_level),
                                    select_util::text(is_succ_ ? lang_enum::SUCC : lang_enum::FAIL)}));
  // A ring pet the full inventory refused is not shown as won.
  const nlohmann::json none;
  reward_group_->refresh(is_refused_ ? &none : &reward_);
  kit::set_text(txt_desc_.get(),
                select_util::text(is_refused_ ? lang_enum::RING_PET_INVENTORY_FULL : lang_enum::DRAGON_HUNT_DESC));
}

bool dungeon_dragon_result::may_challenge() {
  if (::vesk::contents::equipment::api::ring_pet_rewards().check_inventory_max(true)) return false;
  // The next hunt is asked of the game server: offline the session says so (it offers to
  // reconnect, or says that this mode has no server).
  return ::vesk::logic::network::Session::getInstance().is_server_contents_enable(true);
}

void dungeon_dragon_result::dispose() {
  if (is_disposed()) return;
  is_refused_ = false;
  dungeon_level_result::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_DRAGON_RESULT, .make = make_window<dungeon_dragon_result>,
                  .atlas_file = "expedition_reward", .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::contents::dungeon::ui::dungeon_dragon_result
