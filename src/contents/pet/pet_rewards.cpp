// The reward types of the pets: a pet, free pick tickets and the restoring of a pet.
#include <any>
#include <string>

#include "logic/services/pet_grant_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::pet::pet_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

constexpr int UNIT_TYPE_PET = 1;

VESK_REWARD_TYPE(
    PET,
    // A new pet or a duplicate card, saved and uploaded; no result popup.
    .take = [](int32_t in_index, double, const std::any&, bool,
               bool) { return ::vesk::logic::services::pet_grants().take(in_index, false); },
    .name = [](int32_t in_index, double) -> std::string {
      const auto* row = ::vesk::obj::unit::unit_manager::getInstance().get_unit_local_data(UNIT_TYPE_PET, in_index);
      return row ? rt::fill("{0} '{1}'", {rt::text("PET"), row->name()}) : "";
    },
    .single_good = true)
VESK_REWARD_TYPE(
    PET_FREE,
    // The reward index is the ticket type.
    .take =
        [](int32_t in_index, double in_value, const std::any&, bool, bool) {
          return rt::cut(in_value) >= 1 &&
                 ::vesk::logic::services::pet_grants().add_free_count(in_index, rt::cut(in_value));
        },
    .name = [](int32_t in_index, double in_value) -> std::string {
      if (in_index == 0) return rt::fill(rt::text("PET_PICK_FREE"), {"1", "3"}) + "x" + rt::whole(in_value);
      if (in_index == 1) return rt::fill(rt::text("PET_PICK_FREE"), {"4", "5"}) + "x" + rt::whole(in_value);
      if (in_index == 2) return rt::text("PET_PICK_CHOICE") + "x" + rt::whole(in_value);
      return "";
    },
    // A message carries the three ticket types.
    .message_index = [](int32_t in_index) { return in_index <= 2; })
VESK_REWARD_TYPE(
    PET_RESTORE,
    .take = [](int32_t, double, const std::any&, bool,
               bool) { return ::vesk::logic::services::pet_grants().restore(); },
    .name = [](int32_t, double in_value) { return rt::fill(rt::text("PET_RESTORE_VALUE"), {rt::grouped(in_value)}); },
    .icon = [](int32_t) -> std::string { return "reward_icon/pet_restore"; }, .single_good = true)

}  // namespace vesk::contents::pet::pet_rewards
