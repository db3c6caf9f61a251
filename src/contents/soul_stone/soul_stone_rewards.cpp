// The reward type of soul stones.
#include <any>
#include <string>

#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/reward/ui/item/reward_soul_stone.h"

namespace vesk::contents::soul_stone::soul_stone_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// Describes the SOUL_STONE reward to the reward registry: how it is taken, named, drawn and
// announced. The reward's index is used as the soul stone type, and taking it goes through the
// wallet with a save, so a cut value below 1 is refused there and yields false.
VESK_REWARD_TYPE(
    SOUL_STONE,
    // Soul stone type 1 is banked by the bolteron dungeon's records.
    .take = [](int32_t in_index, double in_value, const std::any&, bool,
               bool) { return api::wallet().add(in_index, rt::cut(in_value), true); },
    .name = [](int32_t, double in_value) -> std::string {
      // Follows the same rule as str_value_with_unit: a negative value gives no text, zero still
      // gives one.
      return in_value < 0 ? "" : rt::fill(rt::text("SOUL_STONE_VALUE"), {rt::grouped(in_value)});
    },
    .icon = [](int32_t) -> std::string { return "reward_icon/soul_stone"; },
    .item = [](int32_t, int32_t in_index,
               double in_value) -> std::shared_ptr<::vesk::obj::reward::ui::item::reward_abstract> {
      return ::vesk::platform::make_node<::vesk::obj::reward::ui::item::reward_soul_stone>(in_index, in_value);
    },
    .message_index = [](int32_t in_index) { return in_index == 0; })

}  // namespace vesk::contents::soul_stone::soul_stone_rewards
