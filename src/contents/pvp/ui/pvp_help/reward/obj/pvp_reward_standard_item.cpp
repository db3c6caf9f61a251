/*
 * Shows one reward row: rank text centred on the left, a goods picture, and the amount aligned
 * right. init builds the three nodes empty, and set_info fills the texts afterwards, so a row can
 * be given another band without being rebuilt.
 */
#include "contents/pvp/ui/pvp_help/reward/obj/pvp_reward_standard_item.h"

#include <cmath>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_help::reward::obj {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
constexpr int32_t PAY_TYPE_BLOOD_TEAR = 7;
constexpr double GOODS_SIZE = 22;
}  // namespace

std::shared_ptr<pvp_reward_standard_item> pvp_reward_standard_item::create() {
  auto out = platform::make_node<pvp_reward_standard_item>();
  out->init();
  return out;
}

void pvp_reward_standard_item::init() {
  const std::string font = texts::font();
  txt_rank_ = kit::init_text(this, 0, 0, 300, HEIGHT, 18, 0xFFFFFF, font, "center", "center");
  auto tex = ::vesk::logic::services::shop().get_goods_tex(PAY_TYPE_BLOOD_TEAR);
  // Without a goods texture a plain 22 by 22 square stands in, so the row keeps its layout. The y
  // is (26 - 22) / 2 = 2, which centres the picture.
  img_goods_ = kit::init_img_using_texture(this, tex ? tex : kit::solid_texture(22, 22, 0xB0202A), 420,
                                           (HEIGHT - GOODS_SIZE) / 2);
  if (img_goods_) {
    // Forces the size, as the goods texture may have other dimensions.
    img_goods_->set_width(static_cast<float>(GOODS_SIZE));
    img_goods_->set_height(static_cast<float>(GOODS_SIZE));
  }
  // The box runs from 450 to 630, leaving 10 free at the row's right end.
  txt_reward_ = kit::init_text(this, 450, 0, WIDTH - 460, HEIGHT, 18, 0xFFD34D, font, "right", "center");
}

// Checked in this order: (0, 5) gives an empty text, (4, 4) a single rank, (201, -1) rank 201 with
// a trailing "~", and (5, 10) both ranks joined by "~". Reversed bounds are not swapped.
std::string pvp_reward_standard_item::rank_text(int32_t in_lower_rank, int32_t in_higher_rank) {
  if (in_lower_rank < 1) return "";
  const std::string& tmpl = texts::text(::vesk::logic::lang::lang_enum::RANK);
  auto one = [&](int32_t in_rank) { return ::vesk::logic::lang::lang_manager::fill(tmpl, {std::to_string(in_rank)}); };
  if (in_lower_rank == in_higher_rank) return one(in_lower_rank);
  if (in_higher_rank < 1) return one(in_lower_rank) + "~";
  return one(in_lower_rank) + "~" + one(in_higher_rank);
}

bool pvp_reward_standard_item::set_info(int32_t in_lower_rank, int32_t in_higher_rank, double in_amount) {
  kit::set_text(txt_rank_.get(), rank_text(in_lower_rank, in_higher_rank));
  // Fractions are dropped downwards before formatting, so 1234.9 is shown as 1234.
  kit::set_text(txt_reward_.get(), texts::thousands(static_cast<long long>(std::floor(in_amount))));
  return true;
}

void pvp_reward_standard_item::dispose() {
  if (is_disposed()) return;
  txt_rank_ = kit::clear_text(txt_rank_);
  img_goods_ = kit::clear_img(img_goods_);
  txt_reward_ = kit::clear_text(txt_reward_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pvp::ui::pvp_help::reward::obj
