/*
 * Shows one way of composing, from a source type into a target type, and starts it on request.
 * build makes the fixed parts, set_info looks up the pair's amounts and fills in the picture and
 * texts, and the button leads to on_compose, which leaves the composing to the ingredient manager
 * once the player confirms. The stored pair links these steps and is -1 until set_info finds
 * compose data.
 */
#include "contents/ingredient/ui/ingredient_compose/source_item.h"

#include <string>

#include "contents/ingredient/logic/ingredient_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_compose {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
constexpr double BTN_W = 120;
constexpr double BTN_H = 48;
constexpr double SLOT_TOP = 10;
}  // namespace

std::shared_ptr<source_item> source_item::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<source_item>();
  out->build(in_atlas);
  return out;
}

source_item::~source_item() = default;

void source_item::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_line_ = kit::init_img(this, in_atlas, "line");
  texts::fit_placeholder(img_line_.get(), in_atlas, WIDTH, 3);
  img_frame_ = texts::init_fitted(this, in_atlas, "slot_black", 0, SLOT_TOP, SLOT, SLOT);
  const std::string font = texts::font();
  // The needed count lies over the bottom of the slot, from y 56 to 74, ending 3 px before its
  // right edge.
  txt_need_ = kit::init_text(this, 0, SLOT_TOP + SLOT - 20, SLOT - 3, 18, 14, 0xFFFFFF, font, "right", "center");
  // The text starts at x 78 and is 560 - 66 - 120 - 30 = 344 wide, so it ends at 422, 18 px before
  // the button at 440.
  txt_desc_ =
      kit::init_text(this, SLOT + 12, SLOT_TOP, WIDTH - SLOT - BTN_W - 30, SLOT, 16, 0xFFFFFF, font, "left", "center");
  // shared_from_this needs a shared owner to exist already, which is why create makes the node
  // first and calls build afterwards. In the constructor it would throw.
  std::weak_ptr<source_item> weak = std::static_pointer_cast<source_item>(shared_from_this());
  btn_compose_ = kit::init_btn(
      this, in_atlas, "btn_compose", "",
      [weak](const platform::common_event&) {
        // The row owns the button and the button holds this callback, so a strong pointer would
        // form a cycle. The second test covers a row that is disposed but still held elsewhere.
        if (auto s = weak.lock(); s && !s->is_disposed()) s->on_compose();
      },
      WIDTH - BTN_W, SLOT_TOP + (SLOT - BTN_H) / 2, true);
  if (btn_compose_) {
    texts::fit_placeholder(btn_compose_.get(), in_atlas, BTN_W, BTN_H);
    btn_compose_->set_text(texts::text(lang_enum::INGREDIENT_COMPOSE_DO), font, 18, 0xFFFFFF);
    // A scaled button scales its label too, so the label gets the inverse: at a button scale of
    // 0.5 it is set to 2, and the text keeps its size of 18. The test for a scale above 0 prevents
    // a division by zero.
    if (auto label = btn_compose_->label(); label && btn_compose_->scale_x() > 0 && btn_compose_->scale_y() > 0) {
      label->set_scale_x(1 / btn_compose_->scale_x());
      label->set_scale_y(1 / btn_compose_->scale_y());
      label->set_box(static_cast<float>(BTN_W), static_cast<float>(BTN_H));
      label->set_position(0, 0);
    }
  }
}

bool source_item::set_info(int32_t in_source, int32_t in_target) {
  // The lookup comes before any change, so a pair without compose data leaves the stored pair and
  // the drawn contents as they were.
  const auto row = logic::ingredient_manager::get_compose_data(in_source, in_target);
  if (!row) return false;
  source_ = in_source;
  target_ = in_target;
  auto& names = logic::ingredient_manager::getInstance();
  // A row's source can change with the target, so the picture is made anew: the first row shows
  // type 1 for target 0, but type 0 for target 1.
  img_pic_ = kit::clear_img(img_pic_, false);
  if (auto tex = names.get_tex(source_)) {
    img_pic_ = kit::init_img_using_texture(this, tex, 0, SLOT_TOP, 2);
    img_pic_->set_width(SLOT);
    img_pic_->set_height(SLOT);
  }
  kit::set_text(txt_need_.get(), "x" + texts::thousands(row->need_value));
  // The values are given in the order source name, needed count, target name, resulting count.
  kit::set_text(txt_desc_.get(), ::vesk::logic::lang::lang_manager::fill(
                                     texts::text(lang_enum::INGREDIENT_COMPOSE_DESC2),
                                     {names.get_name(source_), texts::thousands(row->need_value),
                                      names.get_name(target_), texts::thousands(row->result_value)}));
  return true;
}

void source_item::on_compose() {
  // Without a pair there is nothing to confirm. Otherwise the callback below takes copies of the
  // pair, so the answer composes what the row held at the press, even if the row has since been
  // given another pair or disposed.
  if (source_ < 0 || target_ < 0) return;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), texts::text(lang_enum::INGREDIENT_COMPOSE_COMPOSE),
      [source = source_, target = target_] { (void)logic::ingredient_manager::getInstance().compose(source, target); },
      true);
}

void source_item::dispose() {
  if (is_disposed()) return;
  img_line_ = kit::clear_img(img_line_, false);
  img_frame_ = kit::clear_img(img_frame_, false);
  img_pic_ = kit::clear_img(img_pic_, false);
  txt_need_ = kit::clear_text(txt_need_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_compose_ = kit::clear_btn(btn_compose_);
  // With the pair back at -1, a later on_compose returns at once.
  source_ = target_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
