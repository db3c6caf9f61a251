// The reward types' registry against reward_enum's own list, and a type nothing registered.
#include "obj/reward/logic/reward_type_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/util/util_pic.h"
#include "obj/reward/logic/util/util_popup.h"
#include "obj/reward/logic/util/util_str.h"
#include "obj/reward/logic/util/util_take.h"
#include "platform/core/trace.h"

using vesk::obj::reward::logic::reward_enum;
using vesk::obj::reward::logic::reward_type_registry;

TEST(reward_type_registry, every_named_type_has_a_descriptor_and_a_missing_one_is_reported_by_name) {
  EXPECT_EQ(reward_type_registry::missing(), std::vector<std::string>{});
  std::set<unsigned> ids;
  for (const auto& t : reward_enum::types) {
    EXPECT_TRUE(ids.insert(t.id).second) << t.name;
    const auto* d = reward_type_registry::find(t.id);
    ASSERT_NE(d, nullptr) << t.name;
    EXPECT_EQ(d->type, t.id) << t.name;
    // A descriptor that does nothing would be a silent default by another name.
    EXPECT_TRUE(d->take || d->name || d->icon || d->icon_path || d->item) << t.name;
  }
  // An id next to a listed one that the list does not name has no descriptor.
  for (unsigned id : ids) {
    for (int64_t next : {static_cast<int64_t>(id) - 1, static_cast<int64_t>(id) + 1}) {
      if (!ids.count(static_cast<unsigned>(next))) {
        EXPECT_EQ(reward_type_registry::find(next), nullptr) << next;
      }
    }
  }

  auto blood_tear = reward_type_registry::remove(reward_enum::TYPE_BLOOD_TEAR);
  ASSERT_TRUE(blood_tear);
  std::vector<std::string> lines;
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(reward_type_registry::report_missing());
  vesk::platform::set_trace_sink(nullptr);
  EXPECT_EQ(reward_type_registry::missing(), std::vector<std::string>{"TYPE_BLOOD_TEAR"});
  // Unregistered, the type is neither named, granted, pictured nor detailed.
  const int32_t type = static_cast<int32_t>(reward_enum::TYPE_BLOOD_TEAR);
  EXPECT_EQ(vesk::obj::reward::logic::util::util_str().str_reward(type, 0, 5), "");
  EXPECT_FALSE(vesk::obj::reward::logic::util::util_take().take(type, 0, 5, {}, false, false));
  EXPECT_EQ(vesk::obj::reward::logic::util::util_pic::texture_name(type, 0), "");
  EXPECT_FALSE(vesk::obj::reward::logic::util::util_popup().show_detail_popup(type, 0, 5, {}));
  reward_type_registry::add(*blood_tear);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("TYPE_BLOOD_TEAR"), std::string::npos) << lines[0];
  EXPECT_TRUE(reward_type_registry::report_missing());
}
