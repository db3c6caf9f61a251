/*
 * Builds one reward cell whose picture, text and detail window are all settled once, from the
 * reward record given to create. The join name arrives later through set_join_name, and the touch
 * listener reads both the detail and the name at the moment of the touch, so the name may be set
 * long after the item was made. dispose undoes this in order: listener first, then the children,
 * then the base container.
 */
#include "contents/dungeon/ui/dungeon_result/obj/reward_item.h"

#include <string>
#include <utility>

#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

using kit = ::vesk::ui::util::gpu::util;

namespace {
constexpr double SLOT = 100;
// The picture is centred by (SLOT - PIC) / 2, which is (100 - 80) / 2 = 10 units of margin on each
// side.
constexpr double PIC = 80;
}  // namespace

reward_item::reward_item() = default;
reward_item::~reward_item() = default;

std::shared_ptr<reward_item> reward_item::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                 const ::vesk::obj::reward::logic::reward_data& in_reward,
                                                 bool in_is_alone) {
  auto out = platform::make_node<reward_item>();
  out->img_slot_ = dungeon_select::dungeon_select_util::img(out.get(), in_atlas, "slot", 0, 0, SLOT, SLOT);
  auto& rewards = ::vesk::obj::reward::logic::reward_manager::getInstance();
  auto tex = rewards.get_texture(in_reward.type(), in_reward.index());
  // Without a texture from the manager the picture uses a placeholder named by type and index:
  // type 3, index 7 gives "reward_3_7".
  if (!tex)
    tex = platform::placeholder::make_texture(
        "reward_" + std::to_string(in_reward.type()) + "_" + std::to_string(in_reward.index()), PIC, PIC);
  out->img_pic_ = kit::init_img_using_texture(out.get(), tex);
  out->img_pic_->set_width(static_cast<float>(PIC));
  out->img_pic_->set_height(static_cast<float>(PIC));
  out->img_pic_->set_position(static_cast<float>((SLOT - PIC) / 2), static_cast<float>((SLOT - PIC) / 2));
  // Both text boxes are centred on the slot, whose middle is 50: -100 + 300 / 2 = 50 for a single
  // reward and -6 + 114 / 2 = 51 in a row.
  const double text_x = in_is_alone ? -100 : -6;
  const double text_w = in_is_alone ? 300 : 114;
  out->txt_ = kit::init_text(out.get(), text_x, SLOT + 4, text_w, 60, 20, 0x00FFFF,
                             ::vesk::ui::popups::popups_util::font(), "center", "top");
  out->txt_->set_leading(-5);
  kit::set_text(out->txt_.get(), rewards.str_reward_using_data(&in_reward));
  // A touch that ends on the slot runs the join of the reward's detail window (an ingredient, a
  // boss material, the ring pet material or an item); rewards without one answer nothing.
  out->img_pic_->set_touchable(false);
  if (out->img_slot_) out->img_slot_->set_touchable(true);
  out->detail_ = rewards.detail_window(in_reward.type(), in_reward.index(), static_cast<int32_t>(in_reward.value()));
  // The listener captures raw pointers because the item owns the listener handle; a shared pointer
  // here would make the item keep itself alive. Without a slot picture, touches are tested against
  // the item itself.
  auto* item = out.get();
  auto* slot = out->img_slot_ ? static_cast<platform::display_object*>(out->img_slot_.get()) : item;
  out->touch_listener_ =
      platform::listen(*out, platform::display_events::TOUCH, [item, slot](const platform::common_event& in_event) {
        if (!kit::is_touch_end(in_event, slot) || !item->detail_ || item->join_name_.empty()) return;
        (void)::vesk::ui::popup::gpu::open_joined(*item, item->join_name_);
      });
  return out;
}

// An empty name is stored too, which makes the listener ignore taps, but nothing is declared for
// it.
void reward_item::set_join_name(std::string in_name) {
  join_name_ = std::move(in_name);
  if (!join_name_.empty()) ::vesk::ui::popup::gpu::declare_join(*this, join_name_);
}

// Gives the same object that create picked for the listener's touch test, so the two choices must
// stay in step.
std::shared_ptr<platform::display_object> reward_item::touch_target() {
  if (img_slot_) return img_slot_;
  return shared_from_this();
}

void reward_item::dispose() {
  if (is_disposed()) return;
  // The callback holds raw pointers to the item and its slot, so it goes before the slot is
  // cleared.
  touch_listener_.reset();
  img_slot_ = kit::clear_img(img_slot_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_ = kit::clear_text(txt_);
  detail_.reset();
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
