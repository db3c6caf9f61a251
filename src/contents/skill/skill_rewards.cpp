// The reward type of a skill.
#include <any>
#include <string>

#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "obj/reward/logic/util/reward_text.h"

namespace vesk::contents::skill::skill_rewards {

namespace rt = ::vesk::obj::reward::logic::util::reward_text;

// The reward's index is the skill index. The unnamed arguments are ignored, so one grant calls
// take once whatever they hold.
VESK_REWARD_TYPE(
    SKILL,
    .take = [](int32_t in_index, double, const std::any&, bool,
               bool) { return ::vesk::logic::services::skills().take(in_index); },
    .name = [](int32_t in_index, double) -> std::string {
      // A skill without a name gives an empty text, not the reward sentence with a gap in it.
      const std::string name = ::vesk::logic::services::skills().str_name(in_index);
      return name.empty() ? "" : rt::fill(rt::text("SKILL_REWARD"), {name});
    },
    .single_good = true)

}  // namespace vesk::contents::skill::skill_rewards
