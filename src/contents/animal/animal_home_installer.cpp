// Wires the animal home into the layers below it: the heroine's stat that the fighting animals
// copy, joined as the program starts. Its windows register themselves from their own sources.
#include <memory>

#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"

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

}  // namespace vesk::contents::animal
