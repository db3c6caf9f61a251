// The HUD's animal row: only owned buff animals get an icon, in ownership order; the row
// shows whenever an animal is owned; an icon opens the animal's buff choice.
#include <gtest/gtest.h>

#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/animal/ui/animal_buff_icon.h"
#include "contents/animal/ui/animal_buff_icon_group.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "platform/display/image.h"
#include "support/popups_fixture.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::popups_test {
namespace {

using contents::animal::ui::animal_buff_icon_group;
using obj::animal::logic::info::animal_info_manager;

class animal_icon_row_test : public popups_fixture {};

TEST_F(animal_icon_row_test, only_owned_buff_animals_get_icons_and_open_their_buff_choice) {
  auto& owned = animal_info_manager::getInstance();
  owned.clear();
  auto row = animal_buff_icon_group::create();
  stage_->add_child(row);
  EXPECT_FALSE(row->visible()) << "nothing owned";

  // 0 touch, 2 attack, 4 buff attack: none is a buff animal.
  for (int index : {0, 2, 4}) ASSERT_TRUE(owned.add_item(index, false, false));
  row->refresh();
  EXPECT_TRUE(row->visible());
  EXPECT_TRUE(row->icons().empty());

  for (int index : {5, 1}) ASSERT_TRUE(owned.add_item(index, false, false));
  row->refresh();
  ASSERT_EQ(row->icons().size(), 2U);
  EXPECT_EQ(row->icons()[0]->index(), 5);
  EXPECT_EQ(row->icons()[1]->index(), 1);
  EXPECT_EQ(row->icons()[1]->x(), 55);

  tap(*row->icons()[1]->img_touch());
  run(700);
  EXPECT_TRUE(
      ui::popup::gpu::popup_manager::getInstance().is_show(common_lib::popup::popup_enums::POPUP_ANIMAL_BUFF_SELECT));

  row->set_visible_row(false);
  row->set_visible_row(true);
  EXPECT_FALSE(row->visible());
  row->dispose();
}

}  // namespace
}  // namespace vesk::popups_test
