/*
 * Shows received rewards as scrolling text rows under a title. show first turns either form of
 * argument into row texts, then has the base class show the window, and only then calls make_list,
 * which reads those texts. init_contents builds the fixed parts and an empty list holder that
 * make_list replaces. Input text is switched off at the end of a successful show and on again in
 * onHide.
 */
#include "ui/popups/reward_result/reward_result.h"

#include <nlohmann/json.hpp>

#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/popups/reward_result/reward_result_list.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::reward_result {

using kit = ui::util::gpu::util;

reward_result::reward_result(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void reward_result::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("expedition_reward", "contents/expedition_reward/");
}

void reward_result::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = popups_util::init_bg(g, atlas_, 675, 490);
  img_line_ = kit::init_img(g, atlas_, "line", 18, 60);
  popups_util::fit_placeholder(img_line_.get(), atlas_, 640, 2);
  txt_title_ = kit::init_text(g, 21, 19, 602, 34, 20, 0xFFFFFF, popups_util::font(), "left", "center");
  if (auto tex = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr) {
    // The button belongs to this window, so a shared pointer in its handler would form a cycle
    // that keeps both alive. The handler locks the weak pointer for the call and does nothing once
    // the window is gone.
    std::weak_ptr<display_object> weak = weak_from_this();
    btn_confirm_ = kit::init_text_btn(
        g, tex, nullptr, true,
        [weak](const platform::common_event&) {
          auto self = std::static_pointer_cast<reward_result>(weak.lock());
          // One tap is accepted; later taps while the window is hiding neither repeat the sound
          // nor call hide again.
          if (!self || self->did_click_) return;
          self->did_click_ = true;
          popups_util::play_click();
          self->hide(true);
        },
        popups_util::text(logic::lang::lang_enum::CONFIRM), 213, 426, 15, 16, 220, 40, 24, 0xFFFFFF);
    popups_util::fit_placeholder(btn_confirm_->btn().get(), atlas_, 250, 60);
  }
  complete_init();
  // Counted 50 px shorter: 25 px below the centre.
  refresh_pos(0, -50);
  // make_list returns at once when there is no holder, so an empty one has to exist before the
  // first show.
  list_obj_ = ::vesk::ui::common::list_obj::create();
  g->add_child(list_obj_);
}

// An argument of neither form changes nothing, so on a fresh window has_list_ stays false and the
// window hides again.
bool reward_result::show(const std::any& in_arg) {
  if (const auto* a = std::any_cast<argument>(&in_arg)) {
    str_title_ = a->title;
    // An empty reward vector still counts as a list: the window then shows its title without rows.
    has_list_ = true;
    records_ = a->reward;
    reward_vec_.clear();
    for (const auto& record : records_) reward_vec_.push_back(logic::services::rewards().str_reward_of(record));
  } else if (const auto* j = std::any_cast<nlohmann::json>(&in_arg); j && j->is_object()) {
    auto t = j->find("title");
    str_title_ = t != j->end() && t->is_string() ? t->get<std::string>() : "";
    auto r = j->find("reward");
    has_list_ = r != j->end() && r->is_array();
    reward_vec_.clear();
    records_.clear();
    if (has_list_)
      for (const auto& e : *r) {
        // Entries that are neither strings nor objects are skipped, and absent fields take
        // defaults. For example, ["A", 5, {"t": 1, "i": 2}] gives two rows, "A" and the text of
        // str_reward(1, 2, 0.0).
        if (e.is_string()) {
          reward_vec_.push_back(e.get<std::string>());
        } else if (e.is_object()) {
          // A reward record: type "t", index "i", value "v".
          reward_vec_.push_back(
              logic::services::rewards().str_reward(e.value("t", -1), e.value("i", -1), e.value("v", 0.0)));
        }
      }
  }
  if (!popup::show(in_arg)) return false;
  // This is checked after the base show, so the window is already up and has to be hidden, not
  // just refused.
  if (!has_list_) {
    hide(false);
    return false;
  }
  kit::set_text(txt_title_.get(), str_title_);
  make_list();
  remove_click_event();
  popups_util::dispatch_input_text_visible(false);
  return true;
}

void reward_result::make_list() {
  if (!list_obj_) return;
  // A fresh list for each show: the holder owns the list and its scroll decorator.
  list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  list_obj_ = ::vesk::ui::common::list_obj::create();
  group_->add_child(list_obj_);
  // The viewport is as wide as a row (637). Rows of 34 stacked without gaps can touch a height of
  // 330 at most 11 at a time, so 12 slots leave one over; recheck this when changing either
  // height.
  auto viewport = kit::make_list_bg(list_obj_.get(), 19, 90, 637, 330);
  auto rows = std::make_shared<reward_result_list>(list_obj_.get(), viewport, ROW_SLOTS);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<gpu::decorator::scrollv_decorator>(rows));
  // The texts must travel as exactly std::vector<std::string>, because reward_result_list::make
  // casts to that type and answers false for another.
  list_obj_->make_list(atlas_, std::any(reward_vec_));
  list_obj_->add_event();
  list_obj_->refresh_scroll_rect();
}

void reward_result::onHide() {
  // Holds a reference so that the window outlives the base handler even if that lets go of the
  // last other one.
  auto keep = shared_from_this();
  popup::onHide();
  popups_util::dispatch_input_text_visible(true);
}

void reward_result::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REWARD_RESULT, .make = make_window<reward_result>, .atlas_file = "expedition_reward",
                  .atlas_folder = "contents/expedition_reward/")

}  // namespace vesk::ui::popups::reward_result
