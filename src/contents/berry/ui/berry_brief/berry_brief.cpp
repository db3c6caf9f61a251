/*
 * Shows one berry and lets the player eat it. The window remembers the inventory index it was
 * opened with and reads the berry afresh from the inventory on each refresh. Pressing the button
 * opens a confirmation, and confirming it passes the index to the berry rule; the window hides if
 * the berry was eaten. Callbacks hold the window weakly, since they can run after it is gone.
 */
#include "contents/berry/ui/berry_brief/berry_brief.h"

#include <string>

#include "contents/berry/logic/berry_info_manager.h"
#include "contents/berry/logic/berry_manager.h"
#include "contents/berry/logic/converter/stat/converter_berry_stat_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::berry::ui::berry_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

namespace {
// The side of the square icon; the window is laid out downwards from its lower edge.
constexpr double SLOT = 100;
constexpr double SLOT_Y = 24;
constexpr double BTN_W = 200;
constexpr double BTN_H = 50;
}  // namespace

berry_brief::berry_brief(int in_type, bool in_is_auto_remove)
    : slot_brief(in_type, in_is_auto_remove, WIDTH, HEIGHT, SLOT, SLOT_Y) {}

berry_brief::~berry_brief() = default;

// Builds the parts that stay the same for any berry. The texts get their content, and the icon is
// made, in refresh().
void berry_brief::init_contents() {
  init_shell();
  auto* g = group_.get();
  const std::string font = texts::font();
  // The name starts at 24 + 100 + 10 = 134 and the description 36 lower, at 170. The button is
  // placed from the bottom edge instead, at 360 - 50 - 24 = 286.
  double y = SLOT_Y + SLOT + 10;
  txt_name_ = kit::init_text(g, 20, y, WIDTH - 40, 32, 22, 0xF2DB90, font, "center", "center");
  txt_desc_ = kit::init_text(g, 20, y += 36, WIDTH - 40, 50, 18, 0xFFFFFF, font, "center", "top");
  // The window owns the button, so a strong pointer in the button's handler would keep both alive
  // for good.
  std::weak_ptr<berry_brief> weak = self<berry_brief>();
  auto tex = atlas_ ? atlas_->get_texture("btn") : nullptr;
  // Without an atlas or its button picture, a plain coloured texture of the same size takes over,
  // so the button can still be pressed.
  if (!tex) tex = kit::solid_texture(static_cast<int>(BTN_W), static_cast<int>(BTN_H), 0x2F7FB0);
  btn_take_ = kit::init_text_btn(
      g, tex, nullptr, true,
      platform::weak_call(weak, [](berry_brief& in_self, const platform::common_event&) { in_self.on_take(); }),
      texts::text(lang_enum::BERRY_TAKE), (WIDTH - BTN_W) / 2, HEIGHT - BTN_H - 24, 0, 12, BTN_W, 26, 20, 0xFFFFFF);
  if (btn_take_) texts::fit_placeholder(btn_take_->btn().get(), atlas_, BTN_W, BTN_H);
  complete_init();
}

bool berry_brief::show(const std::any& in_arg) {
  // The pointer form of any_cast gives null for another type instead of throwing, so an argument
  // that is not exactly an int leaves the index as it was.
  if (const int* i = std::any_cast<int>(&in_arg)) index_ = *i;
  return show_refreshed(in_arg);
}

// Returns false if the window is not built yet or the index no longer holds a berry; in both cases
// the contents are left untouched.
bool berry_brief::refresh() {
  if (!is_built()) return false;
  const auto berry = logic::berry_info_manager::getInstance().get_item(index_);
  if (!berry) return false;
  // The previous icon is cleared first, because a refresh makes a new image each time and the old
  // one would otherwise stay in the group.
  img_icon_ = kit::clear_img(img_icon_, false);
  auto tex = ::vesk::obj::reward::logic::reward_manager::getInstance().get_texture_berry(berry->type);
  if (!tex) tex = platform::placeholder::make_texture("berry_" + std::to_string(berry->type), SLOT, SLOT);
  img_icon_ = kit::init_img_using_texture(group_.get(), tex, (WIDTH - SLOT) / 2, SLOT_Y);
  // The size is set explicitly so that a texture of any size fills the 100 by 100 slot.
  img_icon_->set_width(static_cast<float>(SLOT));
  img_icon_->set_height(static_cast<float>(SLOT));
  img_icon_->set_touchable(false);
  kit::set_text(txt_name_.get(), texts::text(lang_enum::BERRY));
  const int stat = logic::converter::stat::converter_berry_stat_manager::getInstance().get_stat_type(berry->type);
  // A berry of a type that raises no stat says nothing.
  kit::set_text(txt_desc_.get(),
                stat < 0 ? std::string()
                         : lang_manager::fill(texts::text(lang_enum::BERRY_DESC),
                                              {::vesk::obj::unit::stat::stat_manager::getInstance().str_name(stat),
                                               logic::berry_info_manager::str_percent(berry->value)}));
  return true;
}

// Eats nothing yet, and leaves the click flag unset, so the player can decline and press the
// button again.
void berry_brief::on_take() {
  if (did_click_ || is_disposed()) return;
  texts::play_click();
  std::weak_ptr<berry_brief> weak = self<berry_brief>();
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), texts::text(lang_enum::BERRY_TAKE_CONFIRM),
      [weak] {
        // Both checks are needed: the window may be destroyed, or disposed while someone still
        // holds a pointer to it.
        if (auto self = weak.lock(); self && !self->is_disposed()) self->take();
      },
      true, texts::text(lang_enum::BERRY_TAKE));
}

void berry_brief::take() {
  if (did_click_) return;
  // Set before the berry is used, so a second confirmation cannot eat again. It is lowered only on
  // a refusal and stays set once the berry is eaten.
  did_click_ = true;
  // A berry the heroine refuses stays, and so does the window with its buttons.
  if (!logic::berry_manager::getInstance().use_berry(index_)) {
    did_click_ = false;
    return;
  }
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

// A second call returns at once. The shell goes first, then the window's own parts, and the base
// popup last.
void berry_brief::dispose() {
  if (is_disposed()) return;
  dispose_shell();
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_take_ = kit::clear_text_btn(btn_take_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_BERRY_BRIEF, .make = make_window<berry_brief>, .atlas_file = "ingredient_brief",
                  .atlas_folder = "contents/ingredient_brief/")

}  // namespace vesk::contents::berry::ui::berry_brief
