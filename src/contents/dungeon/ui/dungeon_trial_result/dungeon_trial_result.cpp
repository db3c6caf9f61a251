/*
 * Adapts the shared levelled result popup to the trial dungeon by passing its dungeon id to the
 * base class and overriding the base's hooks. read_arg keeps the phase in act_, and
 * refresh_contents uses it to pick the failed or the passed title, so the argument has to be read
 * before the contents are refreshed. The reward list and the text fields are inherited.
 */
#include "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result.h"

#include <string>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_trial_result {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using select_util = dungeon_select::dungeon_select_util;

dungeon_trial_result::dungeon_trial_result(int in_type, bool in_is_auto_remove)
    : dungeon_level_result(in_type, in_is_auto_remove, common_lib::stage::stage_enum::ID_DUNGEON_TRIAL) {}

uint32_t dungeon_trial_result::reward_title_key() const { return lang_enum::DUNGEON_TRIAL_RESULT2; }

void dungeon_trial_result::read_arg(const nlohmann::json& in_arg) {
  const auto act = in_arg.find("act");
  // A missing or non-numeric act becomes -1, which refresh_contents treats like 0, as a failed
  // trial.
  act_ = act != in_arg.end() && act->is_number() ? act->get<int>() : -1;
}

// Without a reward list there is nothing to show: the popup closes and the world follows.
bool dungeon_trial_result::has_contents() const { return !reward_.is_null(); }

void dungeon_trial_result::refresh_contents(int32_t in_shown_level) {
  const std::string level = ::vesk::obj::unit::stat::stat_manager::getInstance().str_level(in_shown_level);
  // The failed title takes the level alone. From act 1 on the title takes two values in a fixed
  // order, the level first and then the phase name, so act 3 shows the name of phase 3.
  kit::set_text(txt_title_.get(),
                act_ < 1 ? lang_manager::fill(select_util::text(lang_enum::DUNGEON_TRIAL_FAIL), {level})
                         : lang_manager::fill(select_util::text(lang_enum::DUNGEON_TRIAL_RESULT),
                                              {level, logic::dungeon_manager::getInstance().str_trial_phase(act_)}));
  // has_contents turns down only a null reward, so an empty list still counts as contents.
  reward_group_->refresh(&reward_);
  kit::set_text(txt_desc_.get(), select_util::text(lang_enum::DUNGEON_TRIAL_DESC));
}

void dungeon_trial_result::dispose() {
  if (is_disposed()) return;
  // Back to the value that means no phase, before the base class tears down the rest.
  act_ = -1;
  dungeon_level_result::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_DUNGEON_TRIAL_RESULT, .make = make_window<dungeon_trial_result>,
                  .atlas_file = "expedition_reward", .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::contents::dungeon::ui::dungeon_trial_result
