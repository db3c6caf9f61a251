/*
 * Draws one hall-of-fame row and fills it from a copied entry. init() builds the pictures, the
 * texts and, where the art has it, the button. set_info() only stores the entry and refresh()
 * writes it into the texts, so new data shows only after both have run, in that order. clear()
 * lets go of the widgets and forgets the entry.
 */
#include "contents/ranking/ui/hall_of_fame/list/item.h"

#include <string>

#include "contents/ranking/ui/obj/contents_rank.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::hall_of_fame::list {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

// Falls back to a plain in_w by in_h colour when the atlas is null, is a placeholder or lacks the
// name, so the row keeps its layout without the art.
std::shared_ptr<platform::texture> fame_picture(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                const std::string& in_name, int in_w, int in_h, uint32_t in_rgb) {
  auto tex = in_atlas && !in_atlas->is_placeholder() ? in_atlas->get_texture(in_name) : nullptr;
  return tex ? tex : kit::solid_texture(in_w, in_h, in_rgb);
}
}  // namespace

namespace {
constexpr uint32_t DISABLED_FACE = 0x55585E;
constexpr uint32_t DISABLED_CAPTION = 0x9A9DA3;
}  // namespace

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img_using_texture(l, fame_picture(atlas_, "list_item", 1126, 58, 0x262A36));
  // Stretched to the item's own size, so art of another size does not change how much of the row
  // is covered.
  if (img_bg_) {
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(HEIGHT));
  }
  // The lines stand in the gaps between the text columns, which span 10 to 250, 270 to 750 and 770
  // to 1000. At y 7 a 44 high line leaves 7 units above and below in a 58 high row.
  img_line_1_ = kit::init_img_using_texture(l, fame_picture(atlas_, "list_item_line", 2, 44, 0x3C4252), 258, 7);
  img_line_2_ = kit::init_img_using_texture(l, fame_picture(atlas_, "list_item_line", 2, 44, 0x3C4252), 760, 7);
  const std::string font = texts::font();
  txt_title_ = kit::init_text(l, 10, 0, 240, HEIGHT, 20, 0xFFD34D, font, "center", "center");
  txt_desc_ = kit::init_text(l, 270, 0, 480, HEIGHT, 18, 0xFFFFFF, font, "center", "center");
  txt_user_name_ = kit::init_text(l, 770, 0, 230, HEIGHT, 18, 0xCFE3FF, font, "center", "center");
  // The entries open nothing: the button is drawn, disabled, only where the art has it;
  // a stand-in atlas shows no button that would look usable.
  if (atlas_ && !atlas_->is_placeholder() && atlas_->get_texture("btn_detail")) {
    btn_detail_ = kit::init_text_btn(
        l, fame_picture(atlas_, "btn_detail", 90, 40, 0x4A6FA5), nullptr, true, [](const platform::common_event&) {},
        texts::text(::vesk::logic::lang::lang_enum::RANKING_VIEW), 1030, 9, 0, 0, 90, 40, 15, 0xFFFFFF);
    if (btn_detail_) {
      // Plainly disabled: a grey face and a grey caption, at half opacity.
      btn_detail_->set_text_valign("center");
      (void)btn_detail_->set_disable_texture(kit::solid_texture(90, 40, DISABLED_FACE));
      btn_detail_->set_alphaWhenDisabled(0.5f);
      btn_detail_->set_text_color(DISABLED_CAPTION);
      btn_detail_->set_enabled(false);
    }
  }
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for any type but exactly this one; the entry already
  // held then stays.
  const auto* entry = std::any_cast<logic::hall_of_fame::hall_of_fame_data>(&in_data);
  if (!entry) return false;
  data_ = *entry;
  has_data_ = true;
  return true;
}

bool item::refresh() {
  // Nothing is written until init() and set_info() have both run, nor during a strong auto move;
  // false tells the caller that the texts are unchanged.
  if (!has_data_ || !txt_title_ || is_strong_auto_move()) return false;
  kit::set_text(txt_title_.get(), data_.name);
  kit::set_text(txt_desc_.get(), data_.desc);
  // Only the player's name is escaped; title and feat go in as stored.
  kit::set_text(txt_user_name_.get(),
                ::vesk::logic::lang::lang_manager::fill("'{0}'", {obj::contents_rank::escape_name(data_.user_name)}));
  return true;
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_);
  img_line_1_ = kit::clear_img(img_line_1_);
  img_line_2_ = kit::clear_img(img_line_2_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_user_name_ = kit::clear_text(txt_user_name_);
  btn_detail_ = kit::clear_text_btn(btn_detail_);
  // Makes data() give null again, although data_ still holds the old strings.
  has_data_ = false;
  return list_item::clear();
}

}  // namespace vesk::contents::ranking::ui::hall_of_fame::list
