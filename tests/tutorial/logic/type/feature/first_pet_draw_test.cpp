// The first pet draw's tutorial, played by a new player in the real lobby: it starts on
// the lobby's show once the opening is seen, gives its free premium draw and records
// itself at once, then leads through the gacha menu, the pick shop's free draw, the new
// pet's party button and pet management to the start button, which enters the dungeon.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "obj/pet/logic/data/local_data.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/pet/logic/pet_enum.h"
#include "obj/pet/logic/pet_free/pet_free_info_manager.h"
#include "platform/display/image.h"
#include "support/lobby_fixture.h"
#include "support/server/net_test_env.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "ui/popup/gpu/popup_manager.h"

namespace {

using vesk::tutorial::tutorial_enum;

vesk::tutorial::tutorial_manager& manager() { return vesk::tutorial::tutorial_manager::getInstance(); }
bool is_done(int in_id) { return vesk::tutorial::tutorial_data_manager::getInstance().is_exist(in_id); }

class first_pet_draw : public lobby_test::lobby_fixture {
 protected:
  void SetUp() override {
    lobby_fixture::SetUp();
    // A player who has just seen the opening: the first draw is still to come.
    vesk::tutorial::tutorial_data_manager::getInstance().reset(false);
    for (int id : {tutorial_enum::TYPE_INTRO_REMEMBRANCE, tutorial_enum::TYPE_INTRO})
      vesk::tutorial::tutorial_data_manager::getInstance().push_data(id, true);
  }
  void tap_at(float in_x, float in_y) {
    display_->on_pointer_down(0, in_x, in_y);
    display_->on_pointer_up(0, in_x, in_y);
  }
  // Taps the middle of the hole the mask leaves open; false when it leaves none.
  bool tap_hole() {
    const auto& mask = manager().gpu_mask();
    if (!mask) return false;
    using part = vesk::tutorial::ui::gpu_mask::part;
    const auto& left = mask->rect_of(part::LEFT);
    const auto& top = mask->rect_of(part::TOP);
    const auto& right = mask->rect_of(part::RIGHT);
    const auto& bottom = mask->rect_of(part::BOTTOM);
    if (!left || !top || !right || !bottom || left->width() >= right->x()) return false;
    tap_at((left->width() + right->x()) / 2, (top->height() + bottom->y()) / 2);
    return true;
  }
};

TEST_F(first_pet_draw, a_new_player_draws_a_pet_puts_it_in_the_party_and_starts_the_dungeon) {
  ASSERT_TRUE(vesk::obj::pet::logic::data::local_data::getInstance().load_data());
  vesk::test::go_online();
  auto& pets = vesk::obj::pet::logic::info::pet_info_manager::getInstance();
  auto& free = vesk::obj::pet::logic::pet_free::pet_free_info_manager::getInstance();
  const auto& parties = vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  const auto owned_before = pets.index_vec();
  const int free_before = free.get_count(vesk::obj::pet::logic::pet_enum::PICK_TYPE_PREMIUM);

  lobby();
  ASSERT_TRUE(frames_until([] { return manager().is_playing(tutorial_enum::TYPE_PET_TAKE_1); }, 2000));
  ASSERT_TRUE(frames_until([] { return manager().current_step() == 0 && manager().gpu_mask(); }, 12000));
  // Given and recorded before the player has done anything.
  EXPECT_TRUE(is_done(tutorial_enum::TYPE_PET_TAKE_1));
  EXPECT_EQ(free.get_count(vesk::obj::pet::logic::pet_enum::PICK_TYPE_PREMIUM), free_before + 1);
  save_screen("tutorial_pet_take_1_start.png");

  // Touched: the line (anywhere), the gacha menu, the pet gate, the free premium draw, the
  // new pet's party button, party slot 0, the close buttons of pet management and the pick
  // shop, then the start button. The rest wait for a window's show or the draw's animation.
  const int touched[] = {0, 2, 4, 6, 10, 13, 15, 17, 19};
  const int waits[] = {3, 5, 7, 8, 11};
  std::vector<int> seen;
  for (int guard = 0; guard < 80 && manager().is_playing(tutorial_enum::TYPE_PET_TAKE_1); ++guard) {
    const int step = manager().current_step();
    const bool touch = std::find(std::begin(touched), std::end(touched), step) != std::end(touched);
    ASSERT_TRUE(touch || std::find(std::begin(waits), std::end(waits), step) != std::end(waits))
        << "stuck at step " << step;
    if (seen.empty() || seen.back() != step) seen.push_back(step);
    if (step == 6) save_screen("tutorial_pet_take_1_free_draw.png");
    if (touch && !tap_hole()) tap_at(680, 400);
    run_ms(500);
  }
  EXPECT_FALSE(manager().is_playing(0)) << "left at step " << manager().current_step();
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 4, 6, 7, 10, 13, 15, 17, 19}));
  EXPECT_EQ(free.get_count(vesk::obj::pet::logic::pet_enum::PICK_TYPE_PREMIUM), free_before) << "given once, spent";
  auto owned = pets.index_vec();
  ASSERT_EQ(owned.size(), owned_before.size() + 1);
  const auto drawn = std::find_if(owned.begin(), owned.end(), [&owned_before](int in_index) {
    return std::find(owned_before.begin(), owned_before.end(), in_index) == owned_before.end();
  });
  ASSERT_NE(drawn, owned.end());
  EXPECT_EQ(parties.get_info()->get_pet_index_using_party_slot(0), *drawn);
  auto& popups = vesk::ui::popup::gpu::popup_manager::getInstance();
  for (unsigned kind :
       {vesk::common_lib::popup::popup_enums::POPUP_PET_MANAGE, vesk::common_lib::popup::popup_enums::POPUP_PICK_SHOP})
    EXPECT_FALSE(popups.is_show(kind)) << kind;
  ASSERT_TRUE(frames_until([] { return current_stage() == 20; }, 10000)) << "the start button enters the dungeon";
  EXPECT_FALSE(manager().start(tutorial_enum::TYPE_PET_TAKE_1)) << "recorded once";
}

}  // namespace
