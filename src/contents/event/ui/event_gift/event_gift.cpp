/*
 * Builds one gift window whose texts and button follow from two values: the popup kind picks a row
 * of text keys, and the take flag picks between the two variants in that row. init_contents lays
 * out what does not depend on the flag, and show stores the flag and has refresh fill in the help
 * text and the button label. on_action reads the same flag to decide whether another window opens
 * before this one hides. The registrations at the end bind five kinds to this one class.
 */
#include "contents/event/ui/event_gift/event_gift.h"

#include "contents/event/logic/event_manager.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_gift {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// In each row the fourth entry is the help text in take mode and the fifth the one outside it. A
// new kind needs a row here as well as a registration below: without the row the title, the
// description and the help text stay unset.
constexpr event_gift::texts_of KINDS[] = {
    {96, "EVENT_NEW_YEAR_TITLE", "EVENT_NEW_YEAR_DESC", "EVENT_NEW_YEAR_RECEIVE", "EVENT_NEW_YEAR_MAKE"},
    {102, "EVENT_10000_TITLE", "EVENT_10000_DESC", "EVENT_10000_RECEIVE", "EVENT_10000_MAKE"},
    {108, "EVENT_STORY_TITLE", "EVENT_STORY_DESC", "EVENT_STORY_NOTICE", "EVENT_STORY_MAKE"},
    {112, "EVENT_ART_TITLE", "EVENT_ART_DESC", "EVENT_ART_NOTICE", "EVENT_ART_MAKE"},
    {115, "EVENT_TOP_TITLE", "EVENT_TOP_DESC", "EVENT_TOP_NOTICE", "EVENT_TOP_MAKE"},
};
// The slot is a centred square: (560 - 120) / 2 = 220 from the left. The gift label hangs on its
// lower edge, at y 146 + 120 - 30 = 236.
constexpr double SLOT = 120;

std::string text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

// A bool counts as it is and an int as true unless it is 0, so 3 gives true. Data of another type
// also gives true. An empty argument would too, which is why show tests has_value first.
bool truth_of(const std::any& in_arg) {
  if (const bool* b = std::any_cast<bool>(&in_arg)) return *b;
  if (const int* i = std::any_cast<int>(&in_arg)) return *i != 0;
  return true;
}
}  // namespace

const event_gift::texts_of* event_gift::texts_for(unsigned in_kind) {
  // A kind without a row gives null, and both init_contents and refresh test for that.
  for (const auto& k : KINDS)
    if (k.kind == in_kind) return &k;
  return nullptr;
}

event_gift::event_gift(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

void event_gift::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // With a false result there is no later step to rely on, so the contents are built right here.
  if (!make_atlas("attendance_reward", "contents/attendance_reward/")) init_contents();
}

void event_gift::init_contents() {
  init_group();
  auto* g = group_.get();
  const texts_of* keys = texts_for(static_cast<unsigned>(type()));
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 44, 28, 0xF2DB90, texts::font(), "center", "center");
  txt_desc_ = kit::init_text(g, 30, 66, WIDTH - 60, 70, 18, 0xFFFFFF, texts::font(), "center", "center");
  img_slot_ = texts::init_fitted(g, atlas_, "slot", (WIDTH - SLOT) / 2, 146, SLOT, SLOT);
  // The position centres a picture 80 wide: (560 - 80) / 2 = 240.
  img_gift_ = kit::init_img_using_texture(g, texts::common_texture("reward_icon/present"), (WIDTH - 80) / 2, 160);
  txt_gift_ =
      kit::init_text(g, (WIDTH - SLOT) / 2, 146 + SLOT - 30, SLOT, 28, 16, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_gift_.get(), text("EVENT_GIFT"));
  img_line_ = texts::init_fitted(g, atlas_, "line", 30, 284, WIDTH - 60, 3);
  txt_help_ = kit::init_text(g, 30, 294, WIDTH - 60, 60, 18, 0xCCCCCC, texts::font(), "center", "center");
  // Only the texts that are the same in both modes are set here; the help text waits for refresh.
  if (keys) {
    kit::set_text(txt_title_.get(), text(keys->title));
    kit::set_text(txt_desc_.get(), text(keys->desc));
  }
  // Handlers hold the popup weakly, since it owns the buttons that keep them.
  std::weak_ptr<event_gift> weak = self<event_gift>();
  auto call = [weak](void (event_gift::*in_fn)()) {
    return platform::weak_call(weak,
                               [in_fn](event_gift& in_self, const platform::common_event&) { (in_self.*in_fn)(); });
  };
  auto face = atlas_ ? atlas_->get_texture("btn_confirm") : nullptr;
  // Without the atlas picture there is no action button at all, so other methods test btn_action_
  // before using it.
  if (face) {
    // The label starts empty because it depends on the mode; refresh sets it. The button covers x
    // 170 to 390 and y 374 to 434.
    btn_action_ = kit::init_text_btn(g, face, nullptr, true, call(&event_gift::on_action), "", (WIDTH - 220) / 2,
                                     HEIGHT - 86, 0, 0, 220, 60, 22, 0xFFFFFF);
    texts::fit_placeholder(btn_action_->btn().get(), atlas_, 220, 60);
    btn_action_->set_text_valign("center");
    // In take mode the same button only closes.
    join_opener(
        ACTION_JOIN,
        [weak]() -> std::shared_ptr<platform::display_object> {
          // The button is looked up on each call instead of being captured, so the answer follows
          // the current mode. It is null in take mode, after the popup is gone and while there is
          // no button.
          auto self = weak.lock();
          return self && !self->is_take_ && self->btn_action_ ? self->btn_action_->btn() : nullptr;
        },
        ACTION_OPENS, [] { return std::any(ACTION_TAB); });
  }
  btn_close_ = kit::init_btn_using_texture(g, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           call(&event_gift::on_close), WIDTH - 64, 10, true);
  // A texture without a usable size would leave the button with no area, so it gets 40 by 40.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

bool event_gift::show(const std::any& in_arg) {
  // The mode is stored before the base show, so whatever that runs already sees it. It stays
  // changed even when the base then refuses to show.
  if (in_arg.has_value()) is_take_ = truth_of(in_arg);
  if (!popup::show(in_arg)) return false;
  refresh();
  // Only the two buttons and the back key close it.
  remove_click_event();
  return true;
}

bool event_gift::refresh() {
  const texts_of* keys = texts_for(static_cast<unsigned>(type()));
  // False means that nothing was changed: the kind has no row or the help text is not built.
  if (!keys || !txt_help_) return false;
  // The help text and the label are switched by the same flag and have to agree with what
  // on_action does.
  kit::set_text(txt_help_.get(), text(is_take_ ? keys->take : keys->make));
  if (btn_action_) btn_action_->set_text(text(is_take_ ? "CONFIRM" : "MESSAGE_GO"));
  return true;
}

void event_gift::on_action() {
  if (did_click_ || is_disposed()) return;
  // Set before anything opens or hides, so a second tap during the closing does nothing.
  did_click_ = true;
  texts::play_click();
  // The join is found by the name given to join_opener, so both places have to use ACTION_JOIN. In
  // take mode this step is skipped and the popup only hides.
  if (!is_take_) (void)open_joined(ACTION_JOIN);
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void event_gift::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void event_gift::dispose() {
  if (is_disposed()) return;
  img_slot_ = kit::clear_img(img_slot_, false);
  img_gift_ = kit::clear_img(img_gift_, false);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_help_ = kit::clear_text(txt_help_);
  txt_gift_ = kit::clear_text(txt_gift_);
  btn_action_ = kit::clear_text_btn(btn_action_);
  btn_close_ = kit::clear_btn(btn_close_);
  // Back to the first value, so a later show without an argument does not inherit the old mode.
  is_take_ = false;
  popup::dispose();
}

// Its popup kinds: each window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EVENT_NEW_YEAR, .make = make_window<event_gift>, .layer = 18, .atlas_file = "attendance_reward",
                  .atlas_folder = "contents/attendance_reward/")
VESK_POPUP_WINDOW(POPUP_EVENT_CAFE_10000, .make = make_window<event_gift>, .layer = 18,
                  .atlas_file = "attendance_reward", .atlas_folder = "contents/attendance_reward/")
VESK_POPUP_WINDOW(POPUP_EVENT_STORY, .make = make_window<event_gift>, .layer = 18, .atlas_file = "attendance_reward",
                  .atlas_folder = "contents/attendance_reward/")
VESK_POPUP_WINDOW(POPUP_EVENT_ART, .make = make_window<event_gift>, .layer = 18, .atlas_file = "attendance_reward",
                  .atlas_folder = "contents/attendance_reward/")
VESK_POPUP_WINDOW(POPUP_EVENT_TOP, .make = make_window<event_gift>, .layer = 18, .atlas_file = "attendance_reward",
                  .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::contents::event::ui::event_gift
