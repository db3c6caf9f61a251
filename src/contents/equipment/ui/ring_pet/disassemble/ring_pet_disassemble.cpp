#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_disassemble.h"

#include <string>
#include <utility>

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/disassemble_head.h"
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_ingredient_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double PIC_W = 89;
constexpr double BTN_WIDTH = 200;
constexpr double BTN_HEIGHT = 54;
const std::string& text(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
}  // namespace

ring_pet_disassemble::ring_pet_disassemble(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

void ring_pet_disassemble::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  if (!make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/")) init_contents();
}

void ring_pet_disassemble::init_contents() {
  init_group();
  auto* g = group_.get();
  std::weak_ptr<display_object> weak = weak_from_this();
  auto call = [weak](void (ring_pet_disassemble::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<ring_pet_disassemble>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  pic_ = ::vesk::ui::common::pic::pic_ring_pet_with_bg::create();
  auto head = ui::disassemble::disassemble_head::build(g, atlas_, WIDTH, HEIGHT, pic_, (WIDTH - PIC_W) / 2, 62,
                                                       text("DISASSEMBLE_DO"), text("INGREDIENT_TAKE_ENABLE"),
                                                       call(&ring_pet_disassemble::on_close));
  img_bg_ = std::move(head.img_bg);
  txt_title_ = std::move(head.txt_title);
  txt_name_ = std::move(head.txt_name);
  txt_caption_ = std::move(head.txt_caption);
  btn_close_ = std::move(head.btn_close);
  // The badge on the nominal size of its art, beside the picture.
  std::shared_ptr<platform::texture> lv_bg =
      atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture("lv_bg") : nullptr;
  lv_ = common::lv_equipment_reinforcement::create(lv_bg ? lv_bg : kit::solid_texture(70, 30, 0x1B2A3A));
  lv_->set_position(static_cast<float>((WIDTH + PIC_W) / 2 + 8), 130);
  g->add_child(lv_);
  row_ = platform::make_node<ring_pet_ingredient_group>(WIDTH / 2);
  row_->set_y(258);
  g->add_child(row_);

  // The two buttons share one place; one shows at a time.
  auto tex = atlas_ && !atlas_->is_placeholder() ? atlas_->get_texture("btn_action") : nullptr;
  if (!tex) tex = kit::solid_texture(static_cast<int>(BTN_WIDTH), static_cast<int>(BTN_HEIGHT), 0x3F7F4F);
  const double x = (WIDTH - BTN_WIDTH) / 2, y = HEIGHT - 80;
  btn_disassemble_ = kit::init_text_btn(g, tex, nullptr, true, call(&ring_pet_disassemble::on_disassemble),
                                        text("DISASSEMBLE_DO"), x, y, 0, 14, BTN_WIDTH, 26, 22, 0xFFFFFF);
  btn_confirm_ = kit::init_text_btn(g, tex, nullptr, true, call(&ring_pet_disassemble::on_close), text("CONFIRM"), x, y,
                                    0, 14, BTN_WIDTH, 26, 22, 0xFFFFFF);
  kit::set_visible(btn_confirm_.get(), false);
  complete_init();
}

bool ring_pet_disassemble::show(const std::any& in_arg) {
  if (const auto* index = std::any_cast<int32_t>(&in_arg)) inventory_index_ = *index;
  if (!popup::show(in_arg)) return false;
  if (!refresh()) {
    hide(false);
    return true;
  }
  add_event();
  return true;
}

bool ring_pet_disassemble::refresh() {
  if (!is_built() || !row_) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (!item || !item->data()) return false;
  const int32_t grade = item->grade();
  const int32_t lv = item->reinforcement_lv();
  (void)pic_->set_info(item->ring_pet_index(), grade, item->is_enable_ability());
  kit::set_text(txt_name_.get(), logic::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(
                                     item->name(), -1, lv, false, -1));
  txt_name_->set_color(logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(grade));
  lv_->set_value(lv);
  (void)row_->set_info(grade);
  kit::set_visible(btn_confirm_.get(), false);
  kit::set_visible(btn_disassemble_.get(), true);
  return true;
}

void ring_pet_disassemble::on_disassemble() {
  if (did_click_) return;
  texts::play_click();
  const auto data = logic::blacksmith::blacksmith_manager::getInstance().disassemble_ring_pet(inventory_index_);
  // The ring pet went or was locked meanwhile, or nothing came of it: close quietly.
  if (!data || !row_->set_info_using_data(data)) {
    did_click_ = true;
    hide();
    return;
  }
  kit::set_visible(btn_disassemble_.get(), false);
  kit::set_visible(btn_confirm_.get(), true);
  kit::set_text(txt_caption_.get(), text("INGREDIENT_TAKE"));
}

void ring_pet_disassemble::on_close() {
  if (did_click_) return;
  texts::play_click();
  did_click_ = true;
  hide();
}

void ring_pet_disassemble::dispose() {
  if (is_disposed()) return;
  inventory_index_ = -1;
  pic_ = platform::dispose(pic_);
  lv_ = platform::dispose(lv_);
  row_ = platform::dispose(row_);
  btn_close_ = kit::clear_btn(btn_close_);
  btn_disassemble_ = kit::clear_text_btn(btn_disassemble_);
  btn_confirm_ = kit::clear_text_btn(btn_confirm_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_caption_ = kit::clear_text(txt_caption_);
  popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble
