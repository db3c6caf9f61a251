#include "contents/equipment/ui/ring_pet/album/ring_pet_album.h"

#include "conf.h"
#include "contents/equipment/logic/ring_pet/data/local_data.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/enums.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::album {

using kit = ::vesk::ui::util::gpu::util;
namespace rp = ::vesk::contents::equipment::logic::ring_pet;

namespace {
constexpr double PAD = 20;
constexpr double GRID_Y = 80;
constexpr double CLOSE = 40;
constexpr uint32_t NAME_COLOR = 0xFFFFFF;
constexpr uint32_t PANEL_COLOR = 0x333333;
}  // namespace

bool album_item::click() {
  const int32_t index = ring_pet_index();
  if (index < 0 || !enable_click_list()) return false;
  if (conf::is_test()) {
    // Saved locally, not uploaded; a full inventory adds nothing, silently.
    if (const auto record = rp::ring_pet_manager::getInstance().get_data(index))
      (void)rp::info::ring_pet_info_manager::getInstance().add_item_using_data(record.get(), true, false);
  }
  // The kind's description, no ring pet held.
  return ::vesk::obj::reward::logic::reward_manager::getInstance().show_detail_popup_ring_pet(index, std::any(), false,
                                                                                              false, false);
}

uint32_t album_item::name_color(const rp::data::ring_pet_data&) const { return NAME_COLOR; }

album_list::album_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : choice::list::list(in_owner, std::move(in_viewport), ROWS) {}

std::vector<int32_t> album_list::entries() {
  std::vector<int32_t> out;
  auto& table = rp::data::local_data::getInstance();
  for (int32_t index : table.index_vec())
    if (table.get_data_using_index(index)) out.push_back(index);
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list_item> album_list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<album_item>(in_atlas, this);
}

ring_pet_album::ring_pet_album(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "pet_manage", "contents/pet_manage/") {}

void ring_pet_album::init_contents() {
  init_group();
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  img_bg_ = kit::init_img_using_texture(group_.get(),
                                        kit::solid_texture(static_cast<int>(w), static_cast<int>(h), PANEL_COLOR));
  list_obj_ = ::vesk::ui::common::list_obj::create();
  group_->add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), PAD, GRID_Y, w - 2 * PAD, h - GRID_Y - PAD);
  auto rows = std::make_shared<album_list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  std::weak_ptr<ring_pet_album> weak = self<ring_pet_album>();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), kit::solid_texture(static_cast<int>(CLOSE), static_cast<int>(CLOSE), 0x555555), nullptr,
      platform::weak_call(weak, [](ring_pet_album& in_self, const platform::common_event&) { in_self.close(); }),
      w - CLOSE - 12, 12, true);
  if (auto tex = ::vesk::ui::popups::popups_util::common_texture("btn/btn_close6_24")) btn_close_->set_up_texture(tex);
  complete_init();
}

bool ring_pet_album::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // Only the close button and the back key close the catalogue.
  remove_click_event();
  add_event();
  // The argument is ignored; the grid is the whole table.
  (void)list_obj_->make_list(atlas_, std::any(0));
  list_obj_->refresh_scroll_rect();
  return true;
}

std::shared_ptr<::vesk::ui::gpu::list::list> ring_pet_album::grid() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

void ring_pet_album::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  screen_popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::album
