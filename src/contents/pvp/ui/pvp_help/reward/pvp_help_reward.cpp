/*
 * Hosts the reward table as a tab part: create makes the node, init places the table inside it,
 * and dispose releases the table before the base part.
 */
#include "contents/pvp/ui/pvp_help/reward/pvp_help_reward.h"

#include <utility>

#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_group.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help::reward {

pvp_help_reward::pvp_help_reward(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(in_type, std::move(in_atlas)) {}

std::shared_ptr<pvp_help_reward> pvp_help_reward::create(int in_type,
                                                         const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pvp_help_reward>(in_type, in_atlas);
  // Called on the finished object, since a virtual call made from the base constructor would not
  // reach this class's init.
  out->construct();
  return out;
}

void pvp_help_reward::init() {
  group_ = obj::pvp_reward_standard_group::create();
  group_->set_position(100, 10);
  add_child(group_);
}

void pvp_help_reward::dispose() {
  if (is_disposed()) return;
  group_ = ::vesk::ui::util::gpu::util::clear_sprite(group_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_help::reward
