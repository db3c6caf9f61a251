/*
 * Builds the frame that the result popups share and carries out the player's choice when the popup
 * has hidden. init() starts the atlas load; a derived init_contents() then calls init_frame()
 * before adding its own widgets, and add_lower_rule() at any point after that. The derived class
 * sets goes_on_ before hiding, and onHide() acts on it.
 */
#include "contents/dungeon/ui/dungeon_result/obj/result_frame.h"

#include "contents/dungeon/ui/dungeon_result/obj/reward_group.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "loading/loading_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using select_util = dungeon_select::dungeon_select_util;

result_frame::result_frame(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void result_frame::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The same atlas file and folder are named in the popup kind registration in dungeon_result.cpp.
  make_atlas("expedition_reward", "contents/expedition_reward/");
}

platform::display_object_container* result_frame::init_frame() {
  // group_ is the parent of everything below, so it must exist first. The background is added
  // before the rest so that it lies behind them.
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  img_line_top_ = select_util::img(g, atlas_, "line", 18, 60, WIDTH - 36, 2);
  txt_reward_ = kit::init_text(g, 20, 70, WIDTH - 40, 30, 20, 0xFFFF99, font, "center", "center");
  // Each reward icon with a detail opens its window through the window's join of it.
  std::weak_ptr<result_frame> weak = self<result_frame>();
  // The row is owned by this frame and stores this function, so a strong pointer would keep both
  // alive for good. It runs later, when the row is refreshed and an icon has a detail window.
  reward_group_ = reward_group::create(atlas_, [weak](reward_group::icon_join in_join) {
    if (auto me = weak.lock())
      me->join_opener(std::move(in_join.name), std::move(in_join.button), in_join.opens, std::move(in_join.arg));
  });
  reward_group_->set_y(110);
  g->add_child(reward_group_);
  return g;
}

// Needs the group made by init_frame(). At y 300 the rule falls between the outcome text of
// dungeon_result, which ends at 294, and its description at 310.
void result_frame::add_lower_rule() {
  img_line_btm_ = select_util::img(group_.get(), atlas_, "line", 18, 300, WIDTH - 36, 2);
}

void result_frame::onHide() {
  // Leaving the dungeon or handling the event may release the last outside reference; this one
  // keeps the object alive until popup::onHide() has returned.
  auto keep = shared_from_this();
  // goes_on_ starts as false, so a close without a choice, such as by the back key, leads back to
  // the world. It is read before popup::onHide() because disposal resets it.
  if (goes_on_)
    (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_NEXT_STAGE);
  else
    (void)::vesk::logic::game::game_etc_manager::getInstance().exit_ingame();
  popup::onHide();
}

// Derived popups clear their own widgets first and then call this, which clears the shared ones
// before the base popup.
void result_frame::dispose() {
  if (is_disposed()) return;
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_reward_ = kit::clear_text(txt_reward_);
  reward_group_ = kit::clear_sprite(reward_group_);
  popup::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
