/*
 * Builds the shop's packages in code on the first lookup and hands them out as shared pointers.
 * Most are made from a list of reward triples, appended to one vector in a fixed order and found
 * again by a scan over goods types. The wood set also asks the equipment tables for its parts
 * while it is being built. What those tables and the language manager answer at that moment is
 * what the packages keep until clear().
 */
#include "contents/shop/logic/package_goods/package_goods_manager.h"

#include <initializer_list>
#include <string>

#include "contents/equipment/api/equipment_screens.h"
#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/shop_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::shop::logic::package_goods {

namespace {

using obj::reward::logic::reward_data;
using obj::reward::logic::reward_enum;

// A reward in short form, so the lists below can be written as bare triples. The fourth argument
// of reward_data is left out because make() passes 1 for each.
struct item {
  unsigned type;
  int32_t index;
  double value;
};

std::string text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// An empty list gives a package without rewards that can still be pushed to, which is how the wood
// set starts.
std::shared_ptr<package_goods_data> make(uint32_t in_goods_type, const std::string& in_name,
                                         std::initializer_list<item> in_rewards) {
  auto p = std::make_shared<package_goods_data>(in_goods_type, in_name);
  for (const auto& r : in_rewards)
    p->push(std::make_shared<reward_data>(static_cast<int32_t>(r.type), r.index, r.value, 1));
  return p;
}

}  // namespace

package_goods_manager& package_goods_manager::getInstance() {
  static package_goods_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

// Packages a caller still holds stay alive through their shared_ptr. The next build makes new
// objects, so pointers from before and after differ even for the same goods type.
void package_goods_manager::clear() {
  items_.clear();
  built_ = false;
}

package_goods_manager::package_ptr package_goods_manager::get_item(uint32_t in_goods_type) {
  ensure_built();
  for (const auto& p : items_)
    if (p->goods_type() == in_goods_type) return p;
  return nullptr;
}

// The reference leads to the live vector: clear() empties it for a caller who still holds it.
const std::vector<package_goods_manager::package_ptr>& package_goods_manager::item_vec() {
  ensure_built();
  return items_;
}

void package_goods_manager::ensure_built() {
  if (built_) return;
  // Set before the filling, because push_equipment_set_data() comes back to this singleton while
  // the list is half built. The method it calls does not use ensure_built(); one that did would
  // see the partial list instead of starting a second build.
  built_ = true;
  using e = shop_enum;
  // Each half has its own goods type, so the two can be looked up and granted separately. Their
  // rewards are the same: both halves together give 4000 rubies and 20000 star stones.
  items_.push_back(make(e::TYPE_PACKAGE_RUBY, text("PACKAGE_RUBY") + "(1/2)",
                        {{reward_enum::TYPE_RUBY, 0, 2000}, {reward_enum::TYPE_STAR_STONE, 0, 10000}}));
  items_.push_back(make(e::TYPE_PACKAGE_RUBY_TWO, text("PACKAGE_RUBY") + "(2/2)",
                        {{reward_enum::TYPE_RUBY, 0, 2000}, {reward_enum::TYPE_STAR_STONE, 0, 10000}}));
  items_.push_back(make(e::TYPE_PACKAGE_RUBY_2, text("PACKAGE_RUBY_2") + "(1/2)", {{reward_enum::TYPE_RUBY, 0, 5000}}));
  items_.push_back(
      make(e::TYPE_PACKAGE_RUBY_2_TWO, text("PACKAGE_RUBY_2") + "(2/2)", {{reward_enum::TYPE_RUBY, 0, 5000}}));
  items_.push_back(make(e::TYPE_PACKAGE_EQUIPMENT_GRADE_A, text("PACKAGE_EQUIPMENT_GRADE_A"),
                        {{reward_enum::TYPE_EQUIPMENT_CARD, 9, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 10, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 11, 1},
                         {reward_enum::TYPE_RUBY, 0, 100},
                         {reward_enum::TYPE_STAR_STONE, 0, 2000}}));
  items_.push_back(make(e::TYPE_PACKAGE_STAR_ADD_ITEM, text("PACKAGE_STAR_ADD_ITEM"),
                        {{reward_enum::TYPE_STAR_ADD_ITEM, 0, 50},
                         {reward_enum::TYPE_RUBY, 0, 50},
                         {reward_enum::TYPE_STAR_STONE, 0, 1000}}));
  // Three rewards share one type here, so a search by type has to name the index to get past the
  // first: index 1 finds the value 3, index 0 the value 5.
  items_.push_back(make(e::TYPE_PACKAGE_PET, text("PACKAGE_PET"),
                        {{reward_enum::TYPE_PET_FREE, 2, 1},
                         {reward_enum::TYPE_PET_FREE, 1, 3},
                         {reward_enum::TYPE_PET_FREE, 0, 5},
                         {reward_enum::TYPE_RUBY, 0, 150},
                         {reward_enum::TYPE_STAR_STONE, 0, 3000}}));
  // The wood set: its equipment first, then rubies and star stones.
  auto wood = make(e::TYPE_PACKAGE_EQUIPMENT_SET_WOOD, text("PACKAGE_EQUIPMENT_SET"), {});
  // The list and wood share one object, so the rewards pushed below reach the listed package too.
  items_.push_back(wood);
  // The number of equipment rewards depends on the set: if three parts yield one, the rubies stand
  // at position 3 and the star stones at 4. A missing set adds nothing, and the rubies move to
  // position 0.
  wood->push_equipment_set_data(static_cast<int32_t>(e::PACKAGE_EQUIPMENT_SET_WOOD_INDEX));
  wood->push(std::make_shared<reward_data>(static_cast<int32_t>(reward_enum::TYPE_RUBY), 0, 200, 1));
  wood->push(std::make_shared<reward_data>(static_cast<int32_t>(reward_enum::TYPE_STAR_STONE), 0, 4000, 1));
  items_.push_back(make(e::TYPE_PACKAGE_EQUIPMENT_GRADE_B, text("PACKAGE_EQUIPMENT_GRADE_B"),
                        {{reward_enum::TYPE_EQUIPMENT_CARD, 6, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 7, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 8, 1},
                         {reward_enum::TYPE_STAR_STONE, 0, 1000}}));
  items_.push_back(make(e::TYPE_PACKAGE_STAR_ADD_ITEM_2, text("PACKAGE_STAR_ADD_ITEM_2"),
                        {{reward_enum::TYPE_STAR_ADD_ITEM, 0, 150},
                         {reward_enum::TYPE_RUBY, 0, 100},
                         {reward_enum::TYPE_STAR_STONE, 0, 2000}}));
  items_.push_back(make(e::TYPE_PACKAGE_STAR_ADD_ITEM_3, text("PACKAGE_STAR_ADD_ITEM_3"),
                        {{reward_enum::TYPE_STAR_ADD_ITEM, 0, 300},
                         {reward_enum::TYPE_RUBY, 0, 150},
                         {reward_enum::TYPE_STAR_STONE, 0, 3000}}));
  items_.push_back(make(e::TYPE_PACKAGE_PET_SELECT_AND_STAR_ADD_ITEM, text("PACKAGE_PET_SELECT"),
                        {{reward_enum::TYPE_PET_FREE, 2, 3},
                         {reward_enum::TYPE_STAR_ADD_ITEM, 0, 100},
                         {reward_enum::TYPE_RUBY, 0, 200},
                         {reward_enum::TYPE_STAR_STONE, 0, 4000}}));
  items_.push_back(make(e::TYPE_PACKAGE_EQUIPMENT_SELECT, text("PACKAGE_EQUIPMENT_SELECT"),
                        {{reward_enum::TYPE_EQUIPMENT_CARD, 12, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 13, 1},
                         {reward_enum::TYPE_EQUIPMENT_CARD, 14, 1},
                         {reward_enum::TYPE_RUBY, 0, 200},
                         {reward_enum::TYPE_STAR_STONE, 0, 4000}}));
  // The ruby and star stone amounts come from shop_enum, so they are changed there and not in this
  // list.
  items_.push_back(make(e::TYPE_GOODS_PERIOD_30DAY, text("GOODS_PERIOD_30DAY"),
                        {{reward_enum::TYPE_RUBY, 0, static_cast<double>(e::GOODS_PERIOD_RUBY_VALUE)},
                         {reward_enum::TYPE_STAR_STONE, 0, static_cast<double>(e::GOODS_PERIOD_STAR_STONE_VALUE)},
                         {reward_enum::TYPE_PET_FREE, 2, 1}}));
}

// No value means a missing package or set; an empty vector means the set exists but none of its
// parts yielded a row.
std::optional<std::vector<int32_t>> package_goods_manager::make_equipment_index_vec_in_set(
    const package_goods_data* in_package, int32_t in_set_index) const {
  if (!in_package) return std::nullopt;
  auto& equipment = ::vesk::contents::equipment::api::screens();
  auto set = equipment.get_item_set(in_set_index);
  if (!set) return std::nullopt;
  std::vector<int32_t> out;
  // The walk over the members fixes the order of the result, and through it the granting order of
  // the equipment.
  for (const auto& [part, bases] : set->members) {
    (void)part;
    // A part without bases or rows leaves no gap, so positions do not tell the part: if the second
    // of three parts has no rows, the result has two entries and the second belongs to the third
    // part.
    if (bases.empty()) continue;
    // Only the first base is tried; if it has no rows, the part is skipped even when it has other
    // bases.
    auto rows = equipment.get_equipment_indexes_using_base_index(bases.front());
    if (rows.empty()) continue;
    out.push_back(rows.front());
  }
  return out;
}

}  // namespace vesk::contents::shop::logic::package_goods
