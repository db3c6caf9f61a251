#include "contents/animal/animal_home_installer.h"

#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/animal_buff_select/animal_buff_select.h"
#include "contents/animal/animal_home/animal_home.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "ui/popup/gpu/popup_factory.h"

namespace vesk::contents::animal {

namespace {

// The fighting animals copy the heroine's stat; the reader joins when the program starts.
struct heroine_stat : ::vesk::obj::animal::logic::util::hero_stat_reader {
  const obj::unit::stat::unit_stat* hero_stat() override {
    const auto* hero = ::vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
    return hero ? hero->stat() : nullptr;
  }
};

void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::animal::logic::util::hero_stat_reader>(
      std::make_shared<heroine_stat>());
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
