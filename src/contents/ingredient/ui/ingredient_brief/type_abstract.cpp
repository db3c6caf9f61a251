/*
 * Builds the popup's body for one ingredient type as a column of picture, name, count, description
 * and help. create picks the subclass, then build lays out the shared parts and ends with the
 * virtual set_text, through which the subclass hands its two text keys back to set_texts.
 */
#include "contents/ingredient/ui/ingredient_brief/type_abstract.h"

#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/ingredient/logic/ingredient_manager.h"
#include "contents/ingredient/ui/ingredient_brief/types.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
// Returns the new node as its base type, so that each case in create can assign to the same
// pointer.
template <class T>
std::shared_ptr<type_abstract> make() {
  return platform::make_node<T>();
}
}  // namespace

std::shared_ptr<type_abstract> type_abstract::create(int32_t in_type,
                                                     const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  std::shared_ptr<type_abstract> out;
  switch (in_type) {
    case 0:
      out = make<type_d>();
      break;
    case 1:
      out = make<type_c>();
      break;
    case 2:
      out = make<type_b>();
      break;
    case 3:
      out = make<type_a>();
      break;
    default:
      return nullptr;
  }
  // Building is a step of its own after construction, because a virtual call from the base
  // constructor would reach the empty set_text of type_abstract and not the subclass's.
  out->build(in_atlas);
  return out;
}

type_abstract::~type_abstract() = default;

void type_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // (480 - 100) / 2 puts the picture at x 190.
  const double slot_x = (WIDTH - PIC) / 2;
  img_slot_ = texts::init_fitted(this, in_atlas, "slot", slot_x, 0, PIC, PIC);
  // The texture is stretched to the slot's 100 by 100 whatever its own size. Without a texture
  // img_pic_ stays null and the slot frame stands alone.
  if (auto tex = logic::ingredient_manager::getInstance().get_tex(type_)) {
    img_pic_ = kit::init_img_using_texture(this, tex, slot_x, 0);
    img_pic_->set_width(PIC);
    img_pic_->set_height(PIC);
  }
  const std::string font = texts::font();
  // The text rows follow below the picture without overlapping: name from y 108 to 140, count 142
  // to 170, description 176 to 226, help 228 to 278.
  txt_name_ = kit::init_text(this, 0, PIC + 8, WIDTH, 32, 22, 0xFFFFFF, font, "center", "center");
  txt_count_ = kit::init_text(this, 0, PIC + 42, WIDTH, 28, 18, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_count_.get(),
                ::vesk::logic::lang::lang_manager::fill(
                    texts::text(lang_enum::HAVE_COUNT),
                    {texts::thousands(logic::ingredient_info_manager::getInstance().get_count(type_))}));
  txt_desc_ = kit::init_text(this, 10, PIC + 76, WIDTH - 20, 50, 18, 0xFFFFFF, font, "center", "center");
  txt_help_ = kit::init_text(this, 10, PIC + 128, WIDTH - 20, 50, 16, 0xFFFFFF, font, "center", "center");
  // Must come last, because set_texts writes into the name, description and help fields made
  // above.
  set_text();
}

void type_abstract::set_texts(uint32_t in_desc_key, uint32_t in_help_key) {
  // The count is not touched here: build has filled it, and it keeps its white.
  const uint32_t color = logic::ingredient_manager::get_color(type_);
  kit::set_text(txt_name_.get(), logic::ingredient_manager::getInstance().get_name(type_));
  txt_name_->set_color(color);
  kit::set_text(txt_desc_.get(), texts::text(in_desc_key));
  txt_desc_->set_color(color);
  kit::set_text(txt_help_.get(), texts::text(in_help_key));
}

void type_abstract::dispose() {
  if (is_disposed()) return;
  img_slot_ = kit::clear_img(img_slot_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_name_ = kit::clear_text(txt_name_);
  txt_count_ = kit::clear_text(txt_count_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_help_ = kit::clear_text(txt_help_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
