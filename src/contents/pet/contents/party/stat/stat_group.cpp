/*
 * Sums six stats over the pets of one party and hands each total to its own row. After create has
 * built the rows, set_info looks up a party's slots and the current stage and passes both to
 * set_info_slots, which can also be called directly with other slots and another stage. Sums and
 * rows are matched by position alone, so ROW_STATS and the totals array must keep the same order.
 */
#include "contents/pet/contents/party/stat/stat_group.h"

#include <vector>

#include "contents/pet/contents/party/stat/stat_item.h"
#include "logic/services/stage_service.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/unit/stat/stat_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::stat {

using ::vesk::obj::unit::stat::stat_enum;

namespace {
// Row order: two columns filled row by row.
constexpr int32_t ROW_STATS[stat_group::COUNT] = {stat_enum::INDEX_ATTACK,       stat_enum::INDEX_DEFENCE,
                                                  stat_enum::INDEX_SKILL_ATTACK, stat_enum::INDEX_SKILL_DEFENCE,
                                                  stat_enum::INDEX_HP,           stat_enum::INDEX_DPS};
constexpr double COLUMN_GAP = 20;
}  // namespace

std::shared_ptr<stat_group> stat_group::create() {
  auto out = platform::make_node<stat_group>();
  out->build();
  return out;
}

void stat_group::build() {
  for (int i = 0; i < COUNT; ++i) {
    items_[i] = stat_item::create(ROW_STATS[i]);
    // The remainder picks the column and the integer quotient the row: i = 3 gives x = 230 + 20 =
    // 250 and y = 28.
    items_[i]->set_position(static_cast<float>((i % 2) * (stat_item::WIDTH + COLUMN_GAP)),
                            static_cast<float>((i / 2) * stat_item::HEIGHT));
    add_child(items_[i]);
  }
  set_touchable(false);
}

bool stat_group::set_info(int32_t in_party_index) {
  return set_info_slots(
      ::vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance().get_party_data(in_party_index),
      ::vesk::logic::services::stages().current_stage_id());
}

bool stat_group::set_info_slots(const std::vector<int32_t>* in_slots, int32_t in_stage_id) {
  double attack = 0, skill_attack = 0, defence = 0, skill_defence = 0, hp = 0, dps = 0;
  if (const auto* slots = in_slots) {
    const int32_t stage = in_stage_id;
    for (int32_t pet : *slots) {
      // Negative entries name no pet. They add nothing, and neither does a pet without an info
      // record or a stat.
      if (pet < 0) continue;
      auto* info = ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(pet);
      if (!info) continue;
      (void)info->refresh_stat(false, stage, -1, 1);
      // Read after refresh_stat, so that the numbers summed belong to the stage asked for.
      const auto* s = info->stat();
      if (!s) continue;
      attack += s->attack();
      skill_attack += s->skill_attack();
      defence += s->defence();
      skill_defence += s->skill_defence();
      hp += s->hp();
      dps += s->dps();
    }
  }
  // Must follow ROW_STATS, not the order in which the sums are declared above; swapping two
  // entries would show a total under another stat's name.
  const double totals[COUNT] = {attack, defence, skill_attack, skill_defence, hp, dps};
  for (int i = 0; i < COUNT; ++i) items_[i]->set_value(totals[i]);
  return true;
}

// Searches by stat constant, not by row position. The pointer stays owned by items_, so it must
// not be kept past dispose.
stat_item* stat_group::get_item(int32_t in_stat_index) const {
  for (const auto& item : items_)
    if (item && item->stat_index() == in_stat_index) return item.get();
  return nullptr;
}

void stat_group::dispose() {
  if (is_disposed()) return;
  for (auto& item : items_) {
    if (item) item->dispose();
    item = ::vesk::ui::util::gpu::util::clear_sprite(item);
  }
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party::stat
