/*
 * Gives each ingredient type its own wording by passing two language keys, the description first
 * and the help second, to set_texts. build calls these overrides once the text fields exist.
 */
#include "contents/ingredient/ui/ingredient_brief/types.h"

#include "logic/lang/lang_enum.h"

namespace vesk::contents::ingredient::ui::ingredient_brief {

using ::vesk::logic::lang::lang_enum;

void type_d::set_text() { set_texts(lang_enum::INGREDIENT_D_DESC1, lang_enum::INGREDIENT_D_DESC2); }
void type_c::set_text() { set_texts(lang_enum::INGREDIENT_C_DESC1, lang_enum::INGREDIENT_C_DESC2); }
void type_b::set_text() { set_texts(lang_enum::INGREDIENT_B_DESC1, lang_enum::INGREDIENT_B_DESC2); }
void type_a::set_text() { set_texts(lang_enum::INGREDIENT_A_DESC1, lang_enum::INGREDIENT_A_DESC2); }

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
