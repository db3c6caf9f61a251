/*
 * Runs the box inventory window: help lines, capacity, a button that buys slots, two open-all
 * buttons and the scrolling grid. Data flows one way: a button asks the reward box manager for a
 * change, the manager's refresh event calls set_info, and set_info redraws texts and grid from the
 * inventory. The tick redraws countdowns without rebuilding the grid. A tap on a slot leaves the
 * box's index here, and the join made in complete_init passes it on to the brief. The window also
 * reports its steps to the reward-box tutorial.
 */
#include "contents/reward_box/ui/reward_box_inven/reward_box_inven.h"

#include <string>

#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "contents/reward_box/ui/obj/star_stone_price.h"
#include "contents/reward_box/ui/reward_box_inven/list/item.h"
#include "contents/reward_box/ui/reward_box_inven/list/list.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/rect.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_box_inven {

namespace {
// The tutorial states this window answers: pointing at the first slot's picture and at the close
// button. on_tutorial_state ignores the others.
constexpr int STATE_FIND_REWARD_BOX_ITEM = 22;
constexpr int STATE_FIND_CLOSE_BTN = 30;
logic::info::reward_box_info_manager& inventory() { return logic::info::reward_box_info_manager::getInstance(); }
logic::reward_box_manager& manager() { return logic::reward_box_manager::getInstance(); }
}  // namespace

void reward_box_inven::init_contents() {
  auto* g = init_frame(lang_enum::REWARD_BOX_INVEN, 12, 40);
  const std::string font = texts::font();
  txt_help1_ = kit::init_text(g, 24, 56, WIDTH - 48, 24, 16, 0xFFFFFF, font, "left", "top");
  txt_help2_ = kit::init_text(g, 24, 80, WIDTH - 48, 24, 16, 0xB1A280, font, "left", "top");
  kit::set_text(txt_help2_.get(), texts::text(lang_enum::REWARD_BOX_HELP2));
  txt_capacity_ = kit::init_text(g, 24, 108, 120, 30, 20, 0xFFFFFF, font, "center", "center");
  const double add_w = 220;
  // The caption on the left, then the star stone icon and the price.
  btn_add_ = add_btn("btn_add_slot", add_w, BTN_H, 0x2F7FB0, click(&reward_box_inven::on_add_max_count), "",
                     WIDTH - add_w - 24, 106, {4, 10, 124, 24, 17});
  // The icon starts at 130, past the caption's end at 128; the amount then runs from 160 to 214 on
  // the 220 wide button.
  if (btn_add_) price_ = obj::star_stone_price::make(btn_add_.get(), 130, 8, add_w - 166);
  // Each open-all button shows the picture of its grade's box beside its caption.
  const double open_w = 170;
  // Makes one open-all button with its box picture and stores the picture through out_box, which
  // stays as it was if no button could be made. The picture covers 6 to 42, so the caption starts
  // at 48. The lambda captures locals by reference and is called just within this method.
  auto open_all = [&](int32_t in_grade, const char* in_box, double in_x, uint32_t in_rgb,
                      std::shared_ptr<platform::image>& out_box) {
    auto btn = add_btn("btn_open_all", open_w, BTN_H, in_rgb, click(&reward_box_inven::on_open_all, in_grade),
                       texts::text(lang_enum::REWARD_BOX_OPEN_ALL), in_x, 150, {48, 10, open_w - 52, 24, 17});
    if (!btn) return btn;
    out_box = kit::init_img_using_texture(btn.get(), face(in_box, 36, 36, 0xB08040), 6, 4);
    if (out_box) {
      out_box->set_width(36);
      out_box->set_height(36);
      out_box->set_touchable(false);
    }
    return btn;
  };
  btn_open_d_ = open_all(reward_box_enum::GRADE_D, "box/type1", 24, 0x5A7A3A, img_open_d_);
  // Starts at 24 + 170 + 12 = 206, which leaves 12 between the two buttons.
  btn_open_c_ = open_all(reward_box_enum::GRADE_C, "box/type2", 24 + open_w + 12, 0x3A5A7A, img_open_c_);
  // Comes last because it leads to complete_init, which puts the grid on the group made above.
  finish_frame();
}

void reward_box_inven::complete_init() {
  popup::complete_init();
  // An existing list means the grid and the join are already set up, so a repeated call must not
  // add them again.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(group_.get(), (WIDTH - LIST_W) / 2, LIST_Y, LIST_W,
                                                               HEIGHT - LIST_Y - 20);
  // The first held box not yet complete: its picture opens the box's brief.
  std::weak_ptr<reward_box_inven> weak = self<reward_box_inven>();
  // The join takes its name, a function that finds a picture to open from, the window kind to open
  // and a function that supplies the argument. Both functions hold the window weakly, as the join
  // may be asked after the window has gone.
  join_opener(
      list::item::BRIEF_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        auto self = weak.lock();
        const auto rows = self ? self->grid() : nullptr;
        for (std::size_t i = 0; rows && i < rows->item_count(); ++i) {
          const auto row = rows->get_concrete_item(static_cast<int>(i));
          // Free and disabled slots have no info and are passed over, as are complete boxes, whose
          // tap gives the reward and not the brief.
          if (row && row->info() && row->info()->state() != reward_box_enum::STATE_COMPLETE && row->img_box())
            return row->img_box();
        }
        return nullptr;
      },
      list::item::BRIEF_OPENS,
      [weak] {
        auto self = weak.lock();
        // Read when the brief is opened, not when the join is made, so it gives the box that the
        // slot's tap has just stored. Without the window it is -1.
        return std::any(self ? self->tapped_box() : -1);
      });
}

std::shared_ptr<list::list> reward_box_inven::grid() const {
  return ::vesk::ui::common::rows_of<list::list>(list_obj_);
}

bool reward_box_inven::show(const std::any& in_arg) {
  if (!box_popup::show(in_arg)) return false;
  (void)add_event();
  std::weak_ptr<reward_box_inven> weak = self<reward_box_inven>();
  // The check keeps a repeated show from registering the listener twice, which would rebuild the
  // grid twice for each refresh event.
  if (!refresh_listener_.active())
    refresh_listener_ = platform::listen(
        manager(), reward_box_enum::EVENT_REFRESH,
        platform::weak_call(
            weak, [](reward_box_inven& in_self, const platform::common_event&) { (void)in_self.set_info(); }));
  listen_tutorial();
  (void)set_info();
  arm_timer();
  // Comes after set_info and listen_tutorial: the step it takes can lead to on_tutorial_state,
  // which needs the grid's first slot to be filled already.
  check_tutorial();
  return true;
}

// Redraws everything that depends on the inventory or the capacity. It runs on show and on each
// refresh event, and answers false without touching anything while the window is not built or is
// disposed.
bool reward_box_inven::set_info() {
  if (!is_built() || is_disposed()) return false;
  kit::set_text(txt_help1_.get(), lang_manager::fill(texts::text(lang_enum::REWARD_BOX_HELP1), {"120"}));
  // The first help text may wrap to more than one line, so the second is placed under its measured
  // height and not at its starting y.
  if (txt_help1_ && txt_help2_) txt_help2_->set_y(txt_help1_->y() + txt_help1_->text_bounds().height);
  const double price = manager().get_add_max_count_cost();
  if (btn_add_) {
    // A price under 1 means there is no slot purchase to offer, so the button is hidden;
    // on_add_max_count treats such a price the same way.
    if (price < 1) {
      btn_add_->set_visible(false);
    } else {
      btn_add_->set_visible(true);
      btn_add_->set_text(lang_manager::fill(texts::text(lang_enum::REWARD_BOX_SLOT_ADD), {"6"}));
      price_.set_amount(price);
    }
  }
  kit::set_text(txt_capacity_.get(),
                std::to_string(inventory().count()) + "/" + std::to_string(inventory().max_count()));
  // The list is filled again from the inventory, then its scroll area is brought in line with the
  // new contents.
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_);
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

// Redraws just the countdowns, which also brings a box that has become ready to full strength. The
// timer fires once, so it is armed again each time.
void reward_box_inven::on_tick() {
  if (auto rows = grid()) (void)rows->refresh_cooltime();
  arm_timer();
}

void reward_box_inven::check_tutorial() {
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (!tutorial.is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) return;
  // The tutorial is played on the box at index 0; without one it cannot go on and is ended.
  // Otherwise that box's waiting time is reset before the tutorial moves to its next step.
  const auto box = inventory().get_info(0);
  if (!box) {
    (void)tutorial.end();
    return;
  }
  (void)box->reset_cooltime_for_tuto();
  (void)tutorial.next_step(0, {});
}

void reward_box_inven::on_tutorial_state(int in_type) {
  if (is_disposed()) return;
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (in_type == STATE_FIND_REWARD_BOX_ITEM) {
    const auto rows = grid();
    const auto first = rows ? rows->get_concrete_item(0) : nullptr;
    // The grid, its first slot or the picture may be absent; the tutorial is then ended so that it
    // does not wait for a tap that cannot come.
    if (!first || !first->img_box()) {
      (void)tutorial.end();
      return;
    }
    auto rect = kit::get_touch_rect(first->img_box().get());
    if (!rect || !tutorial.next_step(0, std::any(*rect))) (void)tutorial.end();
  } else if (in_type == STATE_FIND_CLOSE_BTN) {
    if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_.get())) (void)tutorial.end();
  }
}

void reward_box_inven::on_add_max_count() {
  if (is_disposed()) return;
  texts::play_click();
  // Asked again at the press, so the confirm names the current price and not the one last drawn on
  // the button.
  const double price = manager().get_add_max_count_cost();
  if (price < 1) return;
  const std::string msg = lang_manager::fill(texts::text(lang_enum::EQUIPMENT_INVEN_SLOT_ADD_CONFIRM),
                                             {texts::thousands(static_cast<long long>(price)), "6"});
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg, [] { (void)logic::reward_box_manager::getInstance().add_max_count(); },
      true, "");
}

// Compares the grade's ready boxes with the free places in the equipment inventory. With 97 of 100
// places taken, 3 ready boxes are received at once, while 4 first bring up the confirm. Agreeing
// makes the same call, which goes to the manager and so does not need this window to be alive.
void reward_box_inven::on_open_all(int32_t in_grade) {
  if (is_disposed()) return;
  texts::play_click();
  auto& grants = ::vesk::contents::equipment::api::inventory_grants();
  const int32_t free = grants.max_count() - grants.total_size();
  const int32_t ready = manager().get_receive_enable_count(in_grade);
  if (ready <= free) {
    (void)manager().receive_reward_using_grade(in_grade);
    return;
  }
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), texts::text(lang_enum::REWARD_BOX_INVEN_FULL),
      [in_grade] { (void)logic::reward_box_manager::getInstance().receive_reward_using_grade(in_grade); }, true, "");
}

void reward_box_inven::on_close() {
  // Checked before the base closes the popup, so that a second press does not move the tutorial on
  // twice.
  if (did_click_ || is_disposed()) return;
  box_popup::on_close();
  auto& tutorial = ::vesk::logic::services::tutorial();
  if (tutorial.is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) (void)tutorial.next_step(0, {});
}

void reward_box_inven::dispose() {
  if (is_disposed()) return;
  // The refresh listener goes first, so that no event calls set_info while the parts below are
  // being released.
  refresh_listener_.reset();
  txt_help1_ = kit::clear_text(txt_help1_);
  txt_help2_ = kit::clear_text(txt_help2_);
  txt_capacity_ = kit::clear_text(txt_capacity_);
  // The price and the box pictures are children of the buttons, so they are cleared before them.
  // The base class follows last, once this window's own parts are gone.
  price_.clear();
  img_open_d_ = kit::clear_img(img_open_d_);
  img_open_c_ = kit::clear_img(img_open_c_);
  btn_add_ = kit::clear_text_btn(btn_add_);
  btn_open_d_ = kit::clear_text_btn(btn_open_d_);
  btn_open_c_ = kit::clear_text_btn(btn_open_c_);
  box_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REWARD_BOX_INVEN, .make = make_window<reward_box_inven>, .atlas_file = "reward_box_inven",
                  .atlas_folder = "contents/reward_box_inven/")

}  // namespace vesk::contents::reward_box::ui::reward_box_inven
