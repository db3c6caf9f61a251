/*
 * Provides the common body of a row: background, picture, name and a guarded button. init() builds
 * the shared parts and then calls init_parts() for the derived ones; set_info() only stores a
 * checked index, and the derived refresh() draws it with the help of refresh_pic(). clear() undoes
 * all this and leaves the index at -1.
 */
#include "contents/artifact/ui/artifact_manage/artifact_row.h"

#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_artifact.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;

namespace {
constexpr double PIC = 98;
}  // namespace

artifact_row::artifact_row(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
                           double in_height)
    : list_item(std::move(in_atlas), in_owner), height_(in_height) {}

void artifact_row::init() {
  auto* layer = layer_.get();
  img_bg_ = util::img(layer, atlas_, "manage/list", 0, 0, WIDTH, height_ - 4);
  pic_ = ::vesk::ui::common::pic::pic_artifact::create();
  // Centres the picture in the background, which is 4 shorter than the row: a height of 110 gives
  // (110 - 4 - 98) / 2 = 4.
  pic_->set_position(8, static_cast<float>((height_ - 4 - PIC) / 2));
  layer->add_child(pic_);
  txt_name_ = util::txt(layer, TEXT_X, 6, 250, 28, 18, 0xFFE08A);
  // Comes last because a derived row may change the parts made above, such as the name field.
  init_parts();
}

std::shared_ptr<::vesk::ui::util::gpu::text_button> artifact_row::row_btn(const std::string& in_name,
                                                                          const std::string& in_caption,
                                                                          std::function<void(artifact_row&)> in_fn,
                                                                          double in_y, double in_w, double in_h) {
  // Needs a shared owner, so the row must be held by a shared pointer before init() builds its
  // buttons. The weak pointer keeps the button from owning its row.
  std::weak_ptr<artifact_row> weak = weak_from_this();
  return util::text_btn(layer_.get(), atlas_, in_name, in_caption,
                        platform::weak_call(weak,
                                            [fn = std::move(in_fn)](artifact_row& in_self) {
                                              // A refused click ends before the sound, so the
                                              // player hears nothing when nothing happens.
                                              if (!in_self.enable_click_list()) return;
                                              ::vesk::ui::popups::popups_util::play_click();
                                              if (fn) fn(in_self);
                                            }),
                        WIDTH - in_w - 10, in_y, in_w, in_h);
}

bool artifact_row::set_info(const std::any& in_data) {
  // The value must be exactly an int32_t; another integer type fails the cast. On failure the
  // former index stays.
  const auto* i = std::any_cast<int32_t>(&in_data);
  if (!i || !logic::artifact_manager::getInstance().get_data(*i)) return false;
  artifact_index_ = *i;
  return true;
}

bool artifact_row::refresh_pic() {
  // Checks the index again, since refresh() can run before set_info() or after clear(), when it is
  // -1.
  if (!layer_ || artifact_index_ < 0 || !logic::artifact_manager::getInstance().get_data(artifact_index_)) return false;
  (void)pic_->set_info(artifact_index_);
  return true;
}

// False without a picture, as after clear().
bool artifact_row::reset_for_moving() { return pic_ && pic_->reset_loading(); }

bool artifact_row::clear() {
  img_bg_ = kit::clear_img(img_bg_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  // Makes refresh_pic() fail until set_info() gives a new artifact.
  artifact_index_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage
