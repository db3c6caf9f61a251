/*
 * Creates monsters for one side and takes them through loading and revival. make_item builds an
 * order, has the factory make the unit, then stores it, listens for its load event and announces
 * it to the battle manager. When the model has loaded, onLoadedUnit gives the unit its home,
 * resets it and sets it going, unless the team claims it as a reserve. Revival prefers a dead unit
 * already in the list and otherwise goes back through make_item. The factory exists from
 * construction until clear, and init makes it anew.
 */
#include "obj/monster/ui/monster_list_abstract.h"

#include "logic/ability/ability_container.h"
#include "logic/battle/battle_manager.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/monster/logic/data/monster_enum.h"
#include "obj/monster/logic/data/monster_make_data.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/trace.h"

namespace vesk::obj::monster::ui {

namespace {

using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;

constexpr double HOME_ROW_SEARCH_STEP = -10;

}  // namespace

monster_list_abstract::monster_list_abstract(std::shared_ptr<platform::display_object_container> in_layer_sky,
                                             std::shared_ptr<platform::display_object_container> in_layer_ground,
                                             int in_team, int in_default_id, std::string in_tag)
    : unit_list(std::move(in_layer_sky), std::move(in_layer_ground), in_team, in_default_id), tag_(std::move(in_tag)) {
  factory_ = std::make_unique<monster_factory>();
}

// Defined here, where monster_factory is a complete type; the header only forward-declares it, and
// the unique_ptr cannot delete an incomplete type.
monster_list_abstract::~monster_list_abstract() = default;

// Needed for reuse after clear, which drops the factory; without a new one make_item would go on
// returning null.
void monster_list_abstract::init() {
  unit_list::init();
  factory_ = std::make_unique<monster_factory>();
}

std::shared_ptr<monster> monster_list_abstract::make_item(
    int in_index, int in_lv, int in_ingame_type, double in_x, double in_y, bool in_is_add_child,
    double in_live_duration, int in_make_type, int in_maker_id,
    std::shared_ptr<const ::vesk::obj::unit::stat::unit_stat> in_stat, bool in_is_for_ui, std::any in_additional_info,
    double in_attack_hurt_damage_reduce_summon) {
  if (in_index < 0 || !factory_ || team_ == 0) return nullptr;
  // The order needs an id before the unit exists, so it is read ahead without moving the counter:
  // with a last id of 500 the order carries 501. The unit's own id is set from next_id once the
  // push has succeeded, so a refused unit does not reach that call.
  const int id = item_last_id_ + 1;
  const logic::data::monster_make_data order(id, in_index, in_lv, in_ingame_type, team_, in_live_duration, in_make_type,
                                             in_maker_id, std::move(in_stat), in_is_for_ui,
                                             std::move(in_additional_info), in_attack_hurt_damage_reduce_summon);
  auto made = factory_->make(&order);
  if (!made) return nullptr;
  made->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  if (!push_item(made)) return nullptr;
  made->set_id(next_id());
  listen_loaded(made);
  battle_manager::getInstance().dispatch_unit_add(made);
  // By now the unit is stored, listened to and announced, so a null from here does not mean that
  // nothing was made. With in_is_add_child false the layer step is skipped and the unit is still
  // returned.
  if (in_is_add_child && !add_child(made)) return nullptr;
  return made;
}

void monster_list_abstract::onLoadedUnit(const platform::common_event& in_event) {
  const auto* payload = in_event.get<unit_ptr>();
  if (!payload || !*payload) return;
  auto loaded = std::dynamic_pointer_cast<monster>(*payload);
  if (!loaded) return;
  unlisten_loaded(loaded.get());
#ifndef NDEBUG
  platform::trace(tag_, "onLoadedMonster : " + loaded->name());
#endif
  auto& bm = battle_manager::getInstance();
  // A true answer from the team ends the work here: the unit gets no home, reset, gauge or walk
  // from this handler, and its load listener is already gone.
  if (auto side = bm.get_team(team_); side && side->loaded_reserve_item(loaded->unit_type(), loaded->index())) return;

  double y = loaded->y();
  // A unit of this make type keeps its x but has its row searched again from its base stat. If the
  // row, its base stat or the team helper is missing, the present y stays and the set_position
  // changes nothing of substance.
  if (loaded->make_type() == unit_enum::MAKE_TYPE_DROOBY) {
    auto row = logic::util::monster_manager::getInstance().get_data(loaded->index());
    auto* util_team = bm.get_util_team(team_);
    if (row && row->base_stat() && util_team)
      y = util_team->find_home_pos_y(row->base_stat()->pos_type(), row->base_stat()->range(), -1,
                                     static_cast<int>(HOME_ROW_SEARCH_STEP));
    loaded->set_position(loaded->x(), static_cast<float>(y));
  }
  loaded->set_home_pos(loaded->x(), y, false);
  loaded->reset();
  loaded->refresh_hp_gauge_pos();
  loaded->show_hp_gauge();
  // A summoned slime king stands idle and plays its ready animation instead of walking off; one
  // made in another way starts moving like the rest.
  if (loaded->make_type() == unit_enum::MAKE_TYPE_SUMMON &&
      loaded->index() == logic::data::monster_enum::INDEX_SLIME_KING) {
    loaded->set_idle();
    loaded->ani_ready();
  } else {
    loaded->start_move();
  }
  retarget_other_side_for_agro(*loaded);
  bm.sort_character_all(::vesk::obj::unit::unit_manager::getInstance().get_unit_pos_type(loaded.get()));
}

bool monster_list_abstract::revival(int in_index, int in_lv) {
  // Only a dead copy of the index is revived: a living first copy must not hide a
  // dead one further on (the caller has already taken the dead-stack entry).
  if (auto dead = get_unit_using_index(in_index, false, true)) return revival_unit(dead, true);

  auto& bm = battle_manager::getInstance();
  auto* util_team = bm.get_util_team(team_);
  auto row = logic::util::monster_manager::getInstance().get_data(in_index);
  if (!util_team || !row || !row->base_stat()) return false;
  const auto& base = *row->base_stat();
  const auto home = util_team->find_home_pos(base.pos_type(), base.range(), base.range_offset());
  // The new monster appears at the side's start x, already on its home row, and gets its home x
  // afterwards. The null stat leaves its stats to its row at in_lv, and it has neither a maker
  // (-1) nor a live duration (-1).
  auto made = make_item(in_index, in_lv, 0, util_team->start_pos_x(), home.y, true, -1, 0, -1, nullptr, false, {}, 0);
  if (!made) return false;
  made->set_home_pos(home.x, home.y, true);
  return revival_internal(made);
}

// The team and unit are checked before anything changes, so a false return has neither touched the
// dead indexes nor sent an event. Listeners hear of the completed revival before the unit is
// announced as added.
bool monster_list_abstract::revival_internal(const unit_ptr& in_unit) {
  auto& bm = battle_manager::getInstance();
  auto side = bm.get_team(team_);
  if (!side || !in_unit) return false;
  side->remove_dead_index(unit_enum::UNIT_TYPE_MONSTER, in_unit->index());
  bm.dispatch_revival_complete(in_unit);
  bm.dispatch_unit_add(in_unit);
#ifndef NDEBUG
  platform::trace("monster list", "revival ok : " + in_unit->name());
#endif
  return true;
}

void monster_list_abstract::clear() {
  factory_.reset();
  unit_list::clear();
}

}  // namespace vesk::obj::monster::ui
