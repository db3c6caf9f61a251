#include "obj/pet/ui/my_pet_list.h"

#include "logic/battle/battle_manager.h"
#include "logic/log/log.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "obj/team/team_abstract.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"
#include "platform/display/display_object_container.h"

namespace vesk::obj::pet::ui {

namespace {
using ::vesk::logic::battle::battle_manager;
using ::vesk::obj::unit::unit_enum;
constexpr double MODEL_FPS = 24;
}  // namespace

my_pet_list::my_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                         std::shared_ptr<platform::display_object_container> in_layer_ground)
    : pet_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), unit_enum::TEAM_MY,
                        unit_enum::ITEM_DEFAULT_ID_PET_LIST_MY_TEAM) {}

bool my_pet_list::refresh(bool) {
  clear_items(false);
  return build_party();
}

bool my_pet_list::build_party() {
  full_party_count_ = 0;
  const auto* slots = logic::pet_manager::getInstance().get_party_data_vec(-1);
  if (!slots || slots->empty()) return false;
  // A copy: making a unit never edits the party, but the party is a live record.
  const std::vector<int32_t> party = *slots;
  auto& owned = logic::info::pet_info_manager::getInstance();
  for (int32_t index : party)
    if (index != -1 && owned.get_item(index)) (void)make_item(index, false, true);
  if (unit_count() == 0) return false;
  set_fps(MODEL_FPS);
  reset();
  full_party_count_ = unit_count();
  return true;
}

std::shared_ptr<pet> my_pet_list::make_item(int in_pet_index, bool in_need_reset, bool in_is_force, int in_lv) {
  if (in_pet_index < 0 || is_cleared_ || !factory_) return nullptr;
  if (!in_is_force && is_full_list()) return nullptr;
  for (const auto& u : items_)
    if (u && u->index() == in_pet_index) return nullptr;
  const auto* info = logic::info::pet_info_manager::getInstance().get_item(in_pet_index);
  if (!info && !in_is_force) return nullptr;
  int lv = info ? info->level() : 1;
  const int reinforcement = info ? info->reinforcement_lv() : 0;
  const int transcedence = info ? info->transcedence_lv() : 0;
  const int star = info ? info->star() : 1;
  if (in_lv > 0) lv = in_lv;
  const logic::data::pet_make_data order(next_id(), in_pet_index, lv, reinforcement, transcedence, star,
                                         unit_enum::TEAM_MY, unit_enum::MAKE_TYPE_NORMAL, -1, -1, false);
  auto made = factory_->make(order);
  if (!made) return nullptr;
  made->show();
  // The layer of its position type (ground 0 and 2, sky 1 and 3); any other is not kept.
  if (!add_child(made)) return nullptr;
  push_item(made);
  battle_manager::getInstance().dispatch_unit_add(made);
  if (in_need_reset) made->reset();
  return made;
}

bool my_pet_list::is_full_list() const { return unit_count() >= full_party_count_; }

bool my_pet_list::revival(int in_pet_index) {
  if (auto existing = get_unit_using_index(in_pet_index, false, false)) return revival_unit(existing, true);
  auto made = make_item(in_pet_index, true, false);
  if (!made) return false;
  auto* util_team = battle_manager::getInstance().get_util_team(team_);
  const auto* row = ::vesk::obj::unit::unit_manager::getInstance().get_unit_local_data(1, in_pet_index);
  if (util_team && row && row->base_stat()) {
    const auto& base = *row->base_stat();
    const auto home = util_team->find_home_pos(base.pos_type(), base.range(), base.range_offset());
    made->set_position(static_cast<float>(util_team->start_pos_x()), static_cast<float>(home.y));
    made->set_home_pos(home.x, home.y, true);
  }
  made->set_fps(MODEL_FPS);
  made->reset();
  return revival_internal(made);
}

bool my_pet_list::revival_internal(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  auto& bm = battle_manager::getInstance();
  if (auto side = bm.get_team(team_)) side->remove_dead_index(unit_enum::UNIT_TYPE_PET, in_unit->index());
  std::weak_ptr<::vesk::obj::unit::unit> weak = in_unit;
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto self = weak.lock()) battle_manager::getInstance().dispatch_revival_complete(self);
      },
      1);
  bm.dispatch_unit_add(in_unit);
  ::vesk::logic::log::log::getInstance().print_trace("my pet list", "revival ok : " + in_unit->name());
  return true;
}

void my_pet_list::clear() {
  is_cleared_ = true;
  pet_list_abstract::clear();
}

}  // namespace vesk::obj::pet::ui
