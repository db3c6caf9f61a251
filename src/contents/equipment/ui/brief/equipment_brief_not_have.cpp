/*
 * Shows one equipment record on the unowned card and adds a button that opens the set effect
 * popup. The card comes from make_view and the button from init_foot; refresh then fills the card
 * and decides the button's visibility, both from index_. A press goes through on_set_effect to the
 * join registered in init_foot, so that registration must come before any press.
 */
#include "contents/equipment/ui/brief/equipment_brief_not_have.h"

#include "common_lib/popup/popup_enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::equipment::ui::brief {

using kit = ::vesk::ui::util::gpu::util;
using contents::equipment_content_not_have;

equipment_brief_not_have::equipment_brief_not_have(int in_type, bool in_is_auto_remove)
    : unowned_brief(in_type, in_is_auto_remove) {}

std::shared_ptr<equipment_content_not_have> equipment_brief_not_have::make_view() {
  return equipment_content_not_have::create(atlas_);
}

void equipment_brief_not_have::init_foot() {
  std::weak_ptr<equipment_brief_not_have> weak = self<equipment_brief_not_have>();
  // Centred across the card, with its top 58 above the card's bottom edge.
  btn_set_ = brief_util::make_caption_btn(
      group_.get(), atlas_, "equipment_info/btn_set",
      ::vesk::logic::lang::lang_manager::getInstance().get_text(::vesk::logic::lang::lang_enum::EQUIPMENT_SET_EFFECT),
      platform::weak_call(
          weak, [](equipment_brief_not_have& in_self, const platform::common_event&) { in_self.on_set_effect(); }),
      (equipment_content_not_have::WIDTH - brief_util::BTN_W) / 2, equipment_content_not_have::HEIGHT - 58);
  // Both callbacks read index_ when they run instead of capturing its value, so they follow a
  // changed index. Once the popup is gone they yield index -1 and a refusal.
  join_opener(
      brief_util::SET_EFFECT_JOIN, btn_set_, brief_util::SET_EFFECT_OPENS,
      [weak] {
        auto s = weak.lock();
        return brief_util::set_effect_arg(s ? s->index_ : -1);
      },
      brief_util::only_if([weak] {
        auto s = weak.lock();
        return s && s->index_ >= 0;
      }));
}

bool equipment_brief_not_have::refresh() {
  // Without a card there is nothing to show, which the caller learns from false.
  if (!view_) return false;
  view_->set_info(index_, -1, -1, -1);
  refresh_set_btn();
  return true;
}

void equipment_brief_not_have::refresh_set_btn() {
  if (!btn_set_) return;
  // Opened from the set effect popup itself, the brief offers no way back into it.
  const bool set_shown = ::vesk::ui::popup::gpu::popup_manager::getInstance().is_show(
      common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT);
  // Worked out only during refresh, so a set effect popup that opens or closes later does not
  // change the button by itself.
  btn_set_->set_visible(!set_shown && brief_util::is_set_grade(index_));
}

void equipment_brief_not_have::on_set_effect() {
  // The weak call guards against a destroyed popup; this guards against one that is disposed but
  // still referenced.
  if (is_disposed()) return;
  brief_util::play_button();
  (void)open_joined(brief_util::SET_EFFECT_JOIN);
}

void equipment_brief_not_have::dispose() {
  if (is_disposed()) return;
  btn_set_ = kit::clear_text_btn(btn_set_);
  unowned_brief::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_BRIEF_NOT_HAVE, .make = make_window<equipment_brief_not_have>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::brief
