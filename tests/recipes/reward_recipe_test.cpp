// The reward-type recipe: the recipe's type paid through the reward manager to its owner, with
// its text and its icon, and the rules its descriptor gives (one good per record, the message
// indexes).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contents/event/logic/message_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/util/util_pic.h"
#include "obj/reward/ui/item/reward_abstract.h"
#include "obj/reward/ui/reward_factory.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"
#include "recipes/recipe_game.h"
#include "recipes/recipe_ids.h"
#include "recipes/reward/recipe_rewards.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/reward_result/reward_result.h"

namespace vesk::test::recipes {
namespace {

using obj::reward::logic::reward_data;
using obj::reward::logic::reward_manager;

// The type as the reward records carry it.
constexpr auto RECIPE_TYPE = static_cast<int32_t>(obj::reward::logic::reward_type_ids::TYPE_RECIPE);

using reward_recipe = recipe_game;

TEST_F(reward_recipe, paid_through_the_reward_manager_it_reaches_its_owner_with_its_text_and_icon) {
  auto& rewards = reward_manager::getInstance();
  auto& goods = recipe_goods::getInstance();
  EXPECT_TRUE(rewards.take(RECIPE_TYPE, 1, 1, {}, false));
  EXPECT_EQ(goods.count(1), 1);
  EXPECT_FALSE(rewards.take(RECIPE_TYPE, recipe_goods::KINDS, 1, {}, false)) << "its owner refuses a kind it has not";
  EXPECT_EQ(rewards.str_reward(RECIPE_TYPE, 1, 1), "보상 1");

  // Its icon: the picture of the common atlas that its descriptor names, on the field's item.
  EXPECT_EQ(obj::reward::logic::util::util_pic::texture_name(RECIPE_TYPE, 1), "reward_icon/recipe_1");
  auto item = obj::reward::ui::reward_factory().make(RECIPE_TYPE, 1, 1);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->num_children(), 1);
  auto img = std::dynamic_pointer_cast<platform::image>(item->get_child_at(0));
  ASSERT_TRUE(img && img->get_texture());
  EXPECT_EQ(img->get_texture()->name(), "reward_icon/recipe_1");
  item->dispose();

  // A list paid with its result popup shows what was granted.
  reward_manager::reward_list paid = {std::make_shared<reward_data>(RECIPE_TYPE, 2, 1)};
  ASSERT_TRUE(rewards.take_using_event(&paid, "보상", true));
  EXPECT_EQ(goods.count(2), 1);
  std::shared_ptr<ui::popups::reward_result::reward_result> shown;
  ASSERT_TRUE(frames_until(
      [&] {
        shown = std::dynamic_pointer_cast<ui::popups::reward_result::reward_result>(
            ui::popup::gpu::popup_manager::getInstance().get_popup(
                common_lib::popup::popup_enums::POPUP_REWARD_RESULT));
        return shown && shown->is_built();
      },
      2000));
  ASSERT_EQ(shown->rows().size(), 1u);
  EXPECT_EQ(shown->rows()[0], "보상 2");
}

TEST_F(reward_recipe, its_descriptor_keeps_each_record_one_good_and_lets_messages_carry_its_first_kind) {
  reward_manager::reward_list list;
  auto& rewards = reward_manager::getInstance();
  ASSERT_TRUE(rewards.make_reward(RECIPE_TYPE, 0, 1, &list));
  ASSERT_TRUE(rewards.make_reward(RECIPE_TYPE, 0, 1, &list));
  EXPECT_EQ(list.size(), 2u) << "single goods are never merged";

  using contents::event::logic::message_data;
  EXPECT_TRUE(message_data::is_valid_reward(RECIPE_TYPE, 0, 1));
  EXPECT_FALSE(message_data::is_valid_reward(RECIPE_TYPE, 1, 1));
}

}  // namespace
}  // namespace vesk::test::recipes
