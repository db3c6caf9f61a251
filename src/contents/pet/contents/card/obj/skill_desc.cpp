/*
 * Lays out a skill's icon, name and description once, then only swaps the two texts for each unit
 * it is given. Positions are fixed at build time from the text width and size. Since descriptions
 * wrap to different lengths, a caller placing something underneath reads text_height() after
 * set_info().
 */
#include "contents/pet/contents/card/obj/skill_desc.h"

#include "logic/lang/lang_manager.h"
#include "logic/services/skill_service.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double ICON_SIZE = 26;
// Tall enough for four wrapped rows; the widget's height is that of the laid-out text.
constexpr double DESC_BOX_ROWS = 4;
}  // namespace

std::shared_ptr<skill_desc> skill_desc::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_icon_name, double in_text_width,
                                               double in_text_size) {
  auto widget = platform::make_node<skill_desc>();
  widget->build(in_atlas, in_icon_name, in_text_width, in_text_size);
  return widget;
}

void skill_desc::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_icon_name,
                       double in_text_width, double in_text_size) {
  // The icon is optional: without the atlas or the named texture no image is made, while the name
  // keeps its indent.
  if (in_atlas && in_atlas->get_texture(in_icon_name)) {
    img_icon_ = texts::init_fitted(this, in_atlas, in_icon_name, 0, 2, ICON_SIZE, ICON_SIZE);
  }
  // The name starts 6 past the icon, at 32, and loses the same 32 from its width: a text width of
  // 390 leaves 358.
  txt_name_ = kit::init_text(this, ICON_SIZE + 6, 0, in_text_width - ICON_SIZE - 6, NAME_HEIGHT, 18, 0xFF66FF,
                             texts::font(), "left", "center");
  txt_name_->set_outline(1.5F, 0x000000);
  // The box allows 1.3 times the text size for each row, so size 12 gives 12 * 1.3 * 4 = 62.4.
  txt_desc_ = kit::init_text(this, 0, NAME_HEIGHT, in_text_width, in_text_size * 1.3 * DESC_BOX_ROWS, in_text_size,
                             0xFFFFFF, texts::font(), "left", "top");
}

bool skill_desc::set_info(const ::vesk::obj::unit::stat::unit_base_stat* in_stat) {
  if (!in_stat) return false;
  const int skill = in_stat->skill_index();
  // A negative index means the unit has no skill. The old texts stay in the hidden fields and are
  // overwritten before the next show().
  if (skill < 0) {
    hide();
    return true;
  }
  kit::set_text(txt_name_.get(),
                lang_manager::fill("{0} '{1}'", {lang_manager::getInstance().get_text_using_str("SKILL"),
                                                 ::vesk::logic::services::skills().str_name(skill)}));
  kit::set_text(txt_desc_.get(),
                "- " + ::vesk::logic::services::skills().str_desc(
                           skill, in_stat->skill_ratio(), in_stat->skill_probability(), in_stat->skill_cooltime(),
                           in_stat->skill_duration(), in_stat->skill_target_type()));
  show();
  return true;
}

double skill_desc::text_height() const {
  if (!txt_desc_) return 0;
  auto& desc = const_cast<platform::text_field&>(*txt_desc_);
  // Measured from the widget's own top, so the name row is included: a description laid out 40
  // high gives 30 + 40 = 70.
  return desc.y() + desc.text_bounds().height;
}

void skill_desc::dispose() {
  if (is_disposed()) return;
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::obj
