/*
 * Runs one round of a bulk equipment job, with the steps that differ left to virtual methods.
 * Building the window asks the subclass for its texts and result area and places the selector
 * between them. A tap on the action button turns the ticks into inventory indexes, parks them in
 * the window and opens a confirmation; only its callback hands the list to act(). The window stays
 * open after that, so the round can repeat until the close button sets the flag that blocks
 * further action and close taps.
 */
#include "contents/equipment/ui/select_disassemble/equipment_select_abstract.h"

#include <string>

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/select_disassemble/select/select_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::select_disassemble {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::ui::popup::gpu::common_popup_btn_data;
using vesk::ui::popup::gpu::popup_manager;

namespace {
constexpr double SELECTOR_X = 34;
constexpr double SELECTOR_Y = 104;
constexpr double RESULT_Y = 300;
constexpr double BTN_WIDTH = 200;
constexpr double BTN_HEIGHT = 54;
// Measured from the bottom edge: 540 - 82 = 458, so a button 54 high ends at 512 and leaves 28
// below it.
constexpr double BTN_Y = equipment_select_abstract::HEIGHT - 82;
}  // namespace

equipment_select_abstract::equipment_select_abstract(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void equipment_select_abstract::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("equipment_select_action", "contents/equipment_select_action/");
}

// Runs the subclass hooks for texts, selector and result area, so it has to come after
// construction: a virtual call from the base constructor would not reach the subclass. A hook may
// return null, in which case that part is left out.
void equipment_select_abstract::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  const texts_data words = twin_texts();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 24, 14, 200, 40, 26, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), texts::text(words.title));
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  // The description stands right behind the title.
  txt_desc_ = kit::init_text(g, 24, 56, WIDTH - 48, 34, 17, 0xDDDDDD, font, "left", "center");
  kit::set_text(txt_desc_.get(), texts::text(words.desc));
  selector_ = make_selector();
  if (selector_) {
    selector_->set_position(static_cast<float>(SELECTOR_X), static_cast<float>(SELECTOR_Y));
    g->add_child(selector_);
  }
  // The result area gets the selector's margin on both sides: 660 - 2 * 34 = 592.
  result_ = make_result(WIDTH - 2 * SELECTOR_X);
  if (result_) {
    result_->set_position(static_cast<float>(SELECTOR_X), static_cast<float>(RESULT_Y));
    g->add_child(result_);
  }

  std::weak_ptr<display_object> weak = weak_from_this();
  // Wraps a member function as a button handler. The handler holds the window weakly, so the
  // buttons the window owns do not keep it alive in a cycle, and a tap arriving after disposal
  // does nothing.
  auto call = [weak](void (equipment_select_abstract::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<equipment_select_abstract>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  btn_close_ = kit::init_btn_using_texture(g, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           call(&equipment_select_abstract::on_close), WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  // Both lower buttons share this texture; without the atlas or the texture neither is made. With
  // a width of 200 they start at x 110 and 350, which leaves a gap of 40 between them and 110 at
  // either side.
  if (auto tex = atlas_ ? atlas_->get_texture("btn") : nullptr) {
    btn_select_all_ = kit::init_text_btn(g, tex, nullptr, true, call(&equipment_select_abstract::on_select_all),
                                         texts::text(lang_enum::SELECT_ALL), WIDTH / 2 - BTN_WIDTH - 20, BTN_Y, 0, 14,
                                         BTN_WIDTH, 26, 22, 0xFFFFFF);
    if (btn_select_all_) texts::fit_placeholder(btn_select_all_->btn().get(), atlas_, BTN_WIDTH, BTN_HEIGHT);
    btn_action_ =
        kit::init_text_btn(g, tex, nullptr, true, call(&equipment_select_abstract::on_action),
                           texts::text(words.action), WIDTH / 2 + 20, BTN_Y, 0, 14, BTN_WIDTH, 26, 22, 0xFFFFFF);
    if (btn_action_) texts::fit_placeholder(btn_action_->btn().get(), atlas_, BTN_WIDTH, BTN_HEIGHT);
  }
  complete_init();
}

// The closing flag is cleared only once the base has accepted the show; a refused show leaves it
// as it was.
bool equipment_select_abstract::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  did_click_ = false;
  return true;
}

void equipment_select_abstract::on_action() {
  if (did_click_) return;
  texts::play_click();
  // No value means nothing usable was ticked, an empty list that the ticks match no item that may
  // be taken. Both end in the same fail message, and no confirmation opens.
  const auto targets = target_index_vec();
  const texts_data words = twin_texts();
  auto& popups = popup_manager::getInstance();
  if (!targets || targets->empty()) {
    (void)popups.show_common_popup(
        "", texts::text(words.fail),
        {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, texts::text(lang_enum::CONFIRM)}});
    return;
  }
  // The list is fixed at the moment of the tap, so the confirmation acts on what was ticked then,
  // even if the ticks change afterwards.
  target_indexes_ = *targets;
  std::weak_ptr<display_object> weak = weak_from_this();
  (void)popups.show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), texts::text(words.confirm),
      [weak] {
        auto self = std::static_pointer_cast<equipment_select_abstract>(weak.lock());
        if (self && !self->is_disposed()) self->on_confirm();
      },
      true);
}

// Takes the list out of the window before acting, so a repeated call finds it empty and the job
// does not run twice on the same indexes. The explicit clear is needed because a moved-from vector
// has no guaranteed content.
void equipment_select_abstract::on_confirm() {
  const std::vector<int32_t> indexes = std::move(target_indexes_);
  target_indexes_.clear();
  if (indexes.empty()) return;
  act(indexes);
}

void equipment_select_abstract::on_select_all() { select_all_targets(); }

// Keeps the selector twice: typed here for reading the ticks, and as a plain display object in the
// caller for placing and disposal. A subclass with its own selector must override the two methods
// below as well, since they read only the typed one.
std::shared_ptr<platform::display_object> equipment_select_abstract::make_selector() {
  select_group_ = select::select_group::create(atlas_);
  return select_group_;
}

std::optional<std::vector<int32_t>> equipment_select_abstract::target_index_vec() const {
  const auto items = select_group_ ? select_group_->target_vec() : std::nullopt;
  if (!items) return std::nullopt;
  std::vector<int32_t> out;
  // The items can be dereferenced unchecked because the selector adds only non-null ones.
  for (const auto& item : *items) out.push_back(item->inventory_index());
  return out;
}

void equipment_select_abstract::select_all_targets() {
  if (select_group_) select_group_->select_all();
}

void equipment_select_abstract::on_close() {
  if (did_click_) return;
  texts::play_click();
  // Set before hiding, so that further taps on close or action are ignored while the window goes
  // away.
  did_click_ = true;
  hide();
}

void equipment_select_abstract::dispose() {
  if (is_disposed()) return;
  target_indexes_.clear();
  // The typed pointer is only let go; the same object is disposed through selector_ on the next
  // line.
  select_group_.reset();
  selector_ = platform::dispose(selector_);
  result_ = platform::dispose(result_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_action_ = kit::clear_text_btn(btn_action_);
  btn_select_all_ = kit::clear_text_btn(btn_select_all_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::select_disassemble
