#include "contents/animal/animal_home_installer.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/animal_buff_select/animal_buff_select.h"
#include "contents/animal/animal_home/animal_home.h"
#include "logic/services/start_up.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::animal {

namespace {

// The fighting animals copy the heroine's stat; the reader joins when the program starts.
void join_shares() {
  ::vesk::obj::animal::logic::util::animal_manager::join_hero_stat([]() -> const obj::unit::stat::unit_stat* {
    const auto* hero = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
    return hero ? hero->stat() : nullptr;
  });
}
VESK_START_UP(wiring, animal_home, &join_shares)

}  // namespace

void animal_home_installer::install() {
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<animal_home::animal_home>(
      common_lib::popup::popup_enums::POPUP_ANIMAL_HOME);
  vesk::ui::popup::gpu::popup_factory::getInstance().add_kind<animal_buff_select::animal_buff_select>(
      common_lib::popup::popup_enums::POPUP_ANIMAL_BUFF_SELECT);
}

VESK_START_UP(features, animal_home, &animal_home_installer::install)

}  // namespace vesk::contents::animal
