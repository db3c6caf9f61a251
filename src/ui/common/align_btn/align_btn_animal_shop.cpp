/*
 * Supplies the animal shop's two sort kinds to the shared sort control. create() makes the node
 * and calls construct(), which in turn calls init_types().
 */
#include "ui/common/align_btn/align_btn_animal_shop.h"

#include "logic/lang/lang_enum.h"

namespace vesk::ui::common::align_btn {

using logic::lang::lang_enum;

std::shared_ptr<align_btn_animal_shop> align_btn_animal_shop::create(
    const std::shared_ptr<platform::texture>& in_align_tex, const std::shared_ptr<platform::texture>& in_sort_tex,
    const std::shared_ptr<platform::texture>& in_selected_tex,
    const std::shared_ptr<platform::texture>& in_normal_tex) {
  auto b = platform::make_node<align_btn_animal_shop>();
  b->construct(in_align_tex, in_sort_tex, in_selected_tex, in_normal_tex);
  return b;
}

// Captions are copied from the text table here, once; an empty one makes add_type() refuse the
// kind.
void align_btn_animal_shop::init_types() {
  add_type(TYPE_KIND, text(lang_enum::ALIGN_TYPE_KIND));
  add_type(TYPE_COST, text(lang_enum::ALIGN_TYPE_COST_TYPE));
}

}  // namespace vesk::ui::common::align_btn
