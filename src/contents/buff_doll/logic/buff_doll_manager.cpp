/*
 * Keeps no doll data of its own: the dolls live in buff_doll_info_manager, and these methods read
 * the table or the store and act on it. A purchase runs through the store, the save, the refresh
 * event and then the buffs. Because refresh_global_buff reads the store as it stands, it has to
 * run after the dolls have changed, not before.
 */
#include "contents/buff_doll/logic/buff_doll_manager.h"

#include <cmath>

#include "common_lib/image/embed_image_common_name.h"
#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/buff_doll/logic/buff_doll_data_manager.h"
#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/services/hero_service.h"
#include "logic/services/pet_growth_service.h"
#include "logic/services/registry.h"
#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::buff_doll::logic {

namespace {
constexpr int32_t TEAM_MY = 1;
// Bounds the redraws in make_random_ability, so a list with nothing to offer ends the search
// instead of looping for good.
constexpr int32_t MAX_TRIES = 100;

using names = common_lib::image::embed_image_common_name;

std::shared_ptr<platform::texture> common_tex(const char* in_name) {
  if (!in_name) return nullptr;
  return common_lib::image::image_manager::getInstance().get_texture_from_atlas("common", in_name);
}

// Linear draw between the bounds: 0.1 to 0.3 with a random value of 0.5 gives 0.2. Equal bounds
// return at once and use up no random number.
double draw(double in_min, double in_max) {
  if (in_min == in_max) return in_min;
  return in_min + platform::random() * (in_max - in_min);
}
}  // namespace

buff_doll_manager& buff_doll_manager::getInstance() {
  static buff_doll_manager instance;
  // Being a static, the reset hook is joined once, on the first call. It drops the listeners but
  // leaves the object itself in place, so references to it stay valid.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.remove_event_listeners(); });
  (void)joined;
  return instance;
}

void buff_doll_manager::dispatch_refresh() { dispatch_event_with(EVENT_REFRESH); }

std::shared_ptr<platform::texture> buff_doll_manager::get_tex(int32_t in_type) {
  // The cases are the doll types 0 gold, 1 knight and 2 magic. A new type needs a case here and in
  // get_icon_tex, or it shows no picture.
  switch (in_type) {
    case 0:
      return common_tex(names::buff_doll_normal_gold);
    case 1:
      return common_tex(names::buff_doll_normal_knight);
    case 2:
      return common_tex(names::buff_doll_normal_magic);
    default:
      return nullptr;
  }
}

std::shared_ptr<platform::texture> buff_doll_manager::get_icon_tex(int32_t in_type) {
  switch (in_type) {
    case 0:
      return common_tex(names::buff_doll_icon_gold);
    case 1:
      return common_tex(names::buff_doll_icon_knight);
    case 2:
      return common_tex(names::buff_doll_icon_magic);
    default:
      return nullptr;
  }
}

// Picks an entry by redrawing until one is allowed, then fixes each of its ranges to a single
// value. The result is empty for an unknown type, an empty list or when the tries run out.
std::optional<vesk::logic::ability::ability_stat_data> buff_doll_manager::make_random_ability(int32_t in_type,
                                                                                              int32_t in_avoid,
                                                                                              double in_ratio) const {
  const auto* table = buff_doll_data_manager::getInstance().get_item(in_type);
  if (!table) return std::nullopt;
  const auto& list = table->ability_vec();
  if (list.empty()) return std::nullopt;
  const vesk::logic::ability::ability_stat_minmax_data* pick = nullptr;
  for (int32_t i = 0; i < MAX_TRIES && !pick; ++i) {
    // The index stays inside the list as long as random() is below 1: with 4 entries, 0.99 gives
    // floor(3.96) = 3.
    const auto& candidate = list[static_cast<std::size_t>(std::floor(platform::random() * list.size()))];
    // A lone entry is taken whatever its index, since excluding it would leave the doll without an
    // ability. A list of two holding just in_avoid and the deprecated index finds nothing and ends
    // empty.
    if (list.size() == 1 ||
        (candidate.index() != in_avoid && candidate.index() != buff_doll_enum::DEPRECATED_ABILITY_INDEX))
      pick = &candidate;
  }
  if (!pick) return std::nullopt;
  // Zero counts as a given ratio; a negative one asks for a draw. The other three values are drawn
  // either way.
  const double ratio = in_ratio >= 0 ? in_ratio : draw(pick->ratio_min(), pick->ratio_max());
  const double probability = draw(pick->probability_min(), pick->probability_max());
  const double cooltime = draw(pick->cooltime_min(), pick->cooltime_max());
  const double duration = draw(pick->duration_min(), pick->duration_max());
  return vesk::logic::ability::ability_stat_data(pick->index(), ratio, probability, cooltime, duration);
}

// The seconds counted so far are charged before the new time is added. With 30 s counted and 3600
// s bought, charging afterwards would leave the new dolls 3570 s.
bool buff_doll_manager::buy_period(int32_t in_sec) {
  if (in_sec < 1) return false;
  auto& store = buff_doll_info_manager::getInstance();
  // A first period replaces advert gold and knight dolls.
  if (!store.get_item(buff_doll_enum::TYPE_PERIOD)) {
    (void)store.remove_item(buff_doll_enum::TYPE_GOLD, false, false);
    (void)store.remove_item(buff_doll_enum::TYPE_KNIGHT, false, false);
  }
  (void)buff_doll_time_manager::getInstance().sub_remain_time();
  for (int32_t type : {buff_doll_enum::TYPE_PERIOD, buff_doll_enum::TYPE_GOLD, buff_doll_enum::TYPE_KNIGHT})
    (void)store.add_item_using_period(type, in_sec);
  // Adding period dolls neither saves nor sends an event, so one save and one refresh cover all
  // three types.
  store.save();
  dispatch_refresh();
  (void)refresh_global_buff(false);
  return true;
}

bool buff_doll_manager::refresh_global_buff(bool in_need_dispatch) {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  const auto dungeons = buffs.dungeon_index_vec();
  if (dungeons.empty()) return false;
  // Emptying the part first keeps repeated calls from stacking the same buffs. The PvP dungeons
  // are emptied here too, but the loop below does not refill them.
  for (int32_t d : dungeons)
    if (d >= 0) (void)buffs.reset_part(TEAM_MY, d, GLOBAL_BUFF_PART);
  const auto& store = buff_doll_info_manager::getInstance();
  for (int32_t type : store.index_vec()) {
    const auto* item = store.get_item(type);
    const auto* ability = item ? item->ability() : nullptr;
    // A doll without an ability stays owned and still counts for the return value, but adds no
    // buff.
    if (!ability) continue;
    for (int32_t d : dungeons)
      if (d >= 0 && d != common_lib::stage::stage_enum::ID_DUNGEON_PVP &&
          d != common_lib::stage::stage_enum::ID_DUNGEON_PVP_TOWER)
        (void)buffs.add(TEAM_MY, d, GLOBAL_BUFF_PART, ability);
  }
  // The units' stats follow the part, also when the last doll has just gone.
  if (in_need_dispatch) {
    ::vesk::logic::services::hero().dispatch_refresh();
    ::vesk::logic::services::pet_growth().dispatch_refresh(-1);
  } else {
    (void)::vesk::logic::services::hero().reset_did_refresh_stat();
    (void)::vesk::logic::services::pet_growth().reset_did_refresh_stat();
  }
  return store.is_exist();
}

}  // namespace vesk::contents::buff_doll::logic
