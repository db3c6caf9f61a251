#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_time_attack.h"

#include "logic/lang/lang_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

std::shared_ptr<contents_time_attack> contents_time_attack::create(int in_type,
                                                                   std::shared_ptr<platform::texture_atlas> in_atlas,
                                                                   item* in_owner, int32_t in_dungeon_index) {
  auto out = platform::make_node<contents_time_attack>(in_type, std::move(in_atlas), in_owner, in_dungeon_index);
  out->construct();
  return out;
}

uint32_t contents_time_attack::desc_key() const { return ::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_DESC2; }

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
