/*
 * Counts keepsakes by index in one shared object and registers the reward type that feeds it: a
 * grant runs the descriptor's take, which returns what add answers.
 */
#include "recipes/reward/recipe_rewards.h"

#include <any>
#include <string>

#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "platform/core/reset_registry.h"
#include "recipes/recipe_ids.h"

namespace vesk::test::recipes {

recipe_goods& recipe_goods::getInstance() {
  static recipe_goods instance;
  // A static initialiser runs once, so repeated calls join the reset only the first time.
  static const bool joined = platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

bool recipe_goods::add(int32_t in_index) {
  // Indexes 0 to 2 pass; -1 or 3 is refused before the map gains an entry.
  if (in_index < 0 || in_index >= KINDS) return false;
  ++counts_[in_index];
  return true;
}

int recipe_goods::count(int32_t in_index) const {
  // Looks up without inserting, so a kind never added reads as 0.
  const auto found = counts_.find(in_index);
  return found != counts_.end() ? found->second : 0;
}

namespace rt = obj::reward::logic::util::reward_text;

// The type's descriptor: its grant, text and icon; each record pays one keepsake, and a server
// message may carry the first kind only.
VESK_REWARD_TYPE(
    RECIPE,
    .take = [](int32_t in_index, double, const std::any&, bool,
               bool) { return recipe_goods::getInstance().add(in_index); },
    .name = [](int32_t in_index, double) -> std::string {
      // Index 2 gives the REWARD text followed by " 2"; index 3 gives an empty name.
      return in_index < 0 || in_index >= recipe_goods::KINDS ? "" : rt::text("REWARD") + " " + std::to_string(in_index);
    },
    .icon = [](int32_t in_index) { return "reward_icon/recipe_" + std::to_string(in_index); }, .single_good = true,
    .message_index = [](int32_t in_index) { return in_index == 0; })

}  // namespace vesk::test::recipes
