/*
 * Lays out the season-reward table as a column of rows, one for each rank band. The bands are
 * fixed here while their amounts come from pvp_enum, so the table shows the same constants as the
 * rest of the arena logic. The rows are built once and held in items_ until disposal.
 */
#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_group.h"

#include <cstdint>

#include "contents/pvp/logic/pvp_enum.h"
#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help::reward::obj {

std::shared_ptr<pvp_reward_standard_group> pvp_reward_standard_group::create() {
  auto out = platform::make_node<pvp_reward_standard_group>();
  out->init();
  return out;
}

void pvp_reward_standard_group::init() {
  using rules = ::vesk::contents::pvp::logic::pvp_enum;
  struct band {
    int32_t lower;
    int32_t higher;  // -1: no upper bound
    int32_t amount;
  };
  // Bands run in rank order without gaps or overlaps: each lower rank is one above the previous
  // higher rank. Keep that when changing one. The -1 makes set_info show an open end.
  constexpr band BANDS[] = {{1, 1, rules::REWARD_RANK_1},           {2, 2, rules::REWARD_RANK_2},
                            {3, 3, rules::REWARD_RANK_3},           {4, 4, rules::REWARD_RANK_4},
                            {5, 10, rules::REWARD_RANK_5_10},       {11, 20, rules::REWARD_RANK_11_20},
                            {21, 30, rules::REWARD_RANK_21_30},     {31, 40, rules::REWARD_RANK_31_40},
                            {41, 50, rules::REWARD_RANK_41_50},     {51, 60, rules::REWARD_RANK_51_60},
                            {61, 70, rules::REWARD_RANK_61_70},     {71, 80, rules::REWARD_RANK_71_80},
                            {81, 90, rules::REWARD_RANK_81_90},     {91, 100, rules::REWARD_RANK_91_100},
                            {101, 200, rules::REWARD_RANK_101_200}, {201, -1, rules::REWARD_RANK_201_ALL}};
  for (const auto& b : BANDS) {
    auto row = pvp_reward_standard_item::create();
    // items_ doesn't hold this row yet, so its size is the row's position: the first lands at 0,
    // the fifth at 108, the last at 405. The step of 27 leaves 1 between rows 26 high.
    row->set_y(static_cast<float>(ROW_STEP * static_cast<double>(items_.size())));
    (void)row->set_info(b.lower, b.higher, b.amount);
    add_child(row);
    items_.push_back(row);
  }
}

void pvp_reward_standard_group::dispose() {
  if (is_disposed()) return;
  for (auto& row : items_) row = ::vesk::ui::util::gpu::util::clear_sprite(row);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_help::reward::obj
