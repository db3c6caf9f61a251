#include "contents/pet/contents/growth/growth_util.h"

#include "logic/battle/battle_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "sound/sound_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::pet::contents::growth {

const vesk::obj::pet::logic::info::pet_info* growth_util::owned(int32_t in_pet_index) {
  if (in_pet_index < 0) return nullptr;
  return vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
}

const std::string& growth_util::text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

bool growth_util::ask_confirm(const std::string& in_msg, std::function<void()> in_on_confirm) {
  return ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(text("CONFIRM"), in_msg,
                                                                                std::move(in_on_confirm), true);
}

void growth_util::play_growth_effect() {
  vesk::logic::battle::battle_manager::getInstance().make_level_up_effect(-1, -1);
  sound::sound_manager::getInstance().play_effect(SOUND_LEVEL_UP);
}

}  // namespace vesk::contents::pet::contents::growth
