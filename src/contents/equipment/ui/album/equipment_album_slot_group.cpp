/*
 * Draws one album page as a row of equipment buttons and reports a tapped one to the album.
 * refresh turns the page's kinds into states_, and draw paints button i from state i, so the two
 * vectors are matched by position. Buttons are only added, never removed, until dispose; those
 * beyond the current states are hidden. A tap looks up the state at its position, records page and
 * kind on the enclosing album, and then runs the album's slot join.
 */
#include "contents/equipment/ui/album/equipment_album_slot_group.h"

#include <string>

#include "contents/equipment/logic/equipment_album_data/equipment_album_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/album/equipment_album.h"
#include "contents/equipment/ui/cell_parts.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
constexpr float DIM_ALPHA = 0.35f;
}

std::shared_ptr<equipment_album_slot_group> equipment_album_slot_group::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, std::function<bool()> in_can_click) {
  auto out = platform::make_node<equipment_album_slot_group>(in_atlas);
  // An empty function is allowed and means that taps always count; see click.
  out->can_click_ = std::move(in_can_click);
  return out;
}

// A null page leaves the previous states and buttons as they were.
bool equipment_album_slot_group::refresh(const eq::equipment_album_data::equipment_album_data* in_page) {
  if (!in_page) return false;
  page_index_ = static_cast<int32_t>(in_page->index());
  states_.clear();
  auto& album = eq::equipment_album_info::equipment_album_info_manager::getInstance();
  for (int32_t index : in_page->slot_vec()) {
    // Negative kinds are skipped without leaving a gap, so a slot's position can differ from its
    // place in slot_vec: 5, -1, 7 gives slot 0 kind 5 and slot 1 kind 7. Kinds past the tenth
    // accepted one are dropped.
    if (index < 0 || states_.size() >= MAX_SLOTS) continue;
    slot_state s;
    s.equipment_index = index;
    if (const auto entry = album.get_info_using_equipment_index(index)) {
      s.is_have = true;
      s.lv = entry->reinforcement_lv();
    }
    // Reaching the required level is enough: with 5 required, +5 counts and +4 does not. A kind
    // the album lacks never counts, even when the requirement is 0.
    s.is_reached = s.is_have && s.lv >= in_page->reinforcement_lv();
    states_.push_back(s);
  }
  std::weak_ptr<equipment_album_slot_group> weak =
      std::static_pointer_cast<equipment_album_slot_group>(shared_from_this());
  // Creates only the buttons still missing. After a ten-kind page, a three-kind page reuses
  // buttons 0 to 2 and hides 3 to 9.
  while (btns_.size() < states_.size()) {
    const std::size_t i = btns_.size();
    auto btn = kit::init_btn_using_texture(
        this, kit::solid_texture(static_cast<int>(SLOT), static_cast<int>(SLOT), 0x2A2E3E), nullptr,
        [weak, i](const platform::common_event&) {
          // Captures the position, not the kind, so a reused button acts on whatever kind its slot
          // shows now.
          if (auto s = weak.lock(); s && !s->is_disposed()) s->click(i);
        },
        (SLOT + GAP) * static_cast<double>(i), 0, true);
    if (btn) ::vesk::ui::popup::gpu::declare_join(*btn, equipment_album::SLOT_JOIN);
    btns_.push_back(btn);
    // The label is 48 wide and spans 34 to 52 vertically, so right-aligned text ends 4 short of
    // the slot's right edge.
    auto lv = kit::init_text(this, (SLOT + GAP) * static_cast<double>(i), SLOT - 18, SLOT - 4, 18, 13, COLOR_LV_OK,
                             texts::font(), "right", "center");
    lv->set_outline(1, 0x000000);
    // The label lies over the button and must not take its taps.
    lv->set_touchable(false);
    txt_lvs_.push_back(lv);
  }
  for (std::size_t i = 0; i < btns_.size(); ++i) {
    btns_[i]->set_visible(i < states_.size());
    txt_lvs_[i]->set_visible(i < states_.size());
    if (i < states_.size()) draw(i);
  }
  return true;
}

void equipment_album_slot_group::draw(std::size_t in_slot) {
  const auto& s = states_[in_slot];
  auto& btn = btns_[in_slot];
  cell_parts::set_pic(btn.get(),
                      eq::equipment_manager::getInstance().get_pic_tex_using_equipment_index(s.equipment_index), SLOT);
  btn->set_alpha(s.is_have ? 1.0f : DIM_ALPHA);
  // A missing kind gets an empty string, which wipes the level left by an earlier page on the same
  // button.
  kit::set_text(txt_lvs_[in_slot].get(), s.is_have ? "+" + std::to_string(s.lv) : std::string());
  txt_lvs_[in_slot]->set_color(s.is_reached ? COLOR_LV_OK : COLOR_LV_LOW);
}

// Trusts the level passed in and does not ask the album again. The scan goes on after a match, so
// a kind listed twice on the page is updated in both slots.
bool equipment_album_slot_group::refresh_have(int32_t in_equipment_index, int32_t in_lv, int32_t in_required_lv) {
  bool found = false;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].equipment_index != in_equipment_index) continue;
    found = true;
    states_[i].is_have = true;
    states_[i].lv = in_lv;
    states_[i].is_reached = in_lv >= in_required_lv;
    draw(i);
  }
  return found;
}

void equipment_album_slot_group::click(std::size_t in_slot) {
  // The range check covers a button whose state has since gone, because states_ can shrink while
  // btns_ does not.
  if (in_slot >= states_.size() || (can_click_ && !can_click_())) return;
  texts::play_click();
  // The album's join shows the page at the kind the album says was tapped.
  for (auto* node = parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<equipment_album*>(node)) {
      window->set_tapped_slot(page_index_, states_[in_slot].equipment_index);
      break;
    }
  }
  (void)::vesk::ui::popup::gpu::open_joined(*this, equipment_album::SLOT_JOIN);
}

void equipment_album_slot_group::dispose() {
  if (is_disposed()) return;
  for (auto& b : btns_) b = kit::clear_btn(b);
  btns_.clear();
  for (auto& t : txt_lvs_) t = kit::clear_text(t);
  txt_lvs_.clear();
  states_.clear();
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::album
