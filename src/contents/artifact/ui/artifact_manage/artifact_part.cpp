/*
 * Holds a list and a sort control together and refills the list whenever the control reports a
 * change. Both set_info() and the control's event end in refill(), which hands the kind and
 * direction to the list holder. The derived part supplies the list through make_list() and may add
 * a listener that lives only between add_event() and remove_event().
 */
#include "contents/artifact/ui/artifact_manage/artifact_part.h"

#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "platform/core/weak_call.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_artifact.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_manage {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;
using ::vesk::ui::common::align_btn::align_btn_abstract;
using ::vesk::ui::common::align_btn::obj::align_data;

artifact_part::artifact_part(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : part_abstract(in_type, std::move(in_atlas)) {}

std::shared_ptr<align_btn_abstract> artifact_part::make_align_btn() {
  // Without an atlas the control is created with null textures.
  auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  return ::vesk::ui::common::align_btn::align_btn_artifact::create(tex("align/bg_15h"), tex("align/btn_arrow_15"),
                                                                   tex("align/list_bg"), tex("align/list_bg"));
}

void artifact_part::init_etc() {
  if (!list_obj_) {
    std::weak_ptr<artifact_part> self = std::static_pointer_cast<artifact_part>(shared_from_this());
    // The height shrinks by as much as the list moves down, so its bottom edge stays put: list_y()
    // 56 gives 440, list_y() 96 gives 400, and both end at 496.
    list_obj_ = util::make_list_holder(this, list_y(), LIST_WIDTH, LIST_HEIGHT - (list_y() - LIST_Y),
                                       [self](::vesk::ui::common::list_obj* in_holder,
                                              std::shared_ptr<platform::display_object_container> in_viewport) {
                                         // The holder keeps this callback, so it holds the part
                                         // weakly and makes no list once the part is gone.
                                         auto p = self.lock();
                                         return p ? p->make_list(in_holder, std::move(in_viewport)) : nullptr;
                                       });
  }
  if (align_btn_) return;
  align_btn_ = make_align_btn();
  align_btn_->set_x(static_cast<float>(LIST_WIDTH - 220));
  align_btn_->set_y(6);
  add_child(align_btn_);
  (void)align_btn_->reset(false, 1, 0);
  // Listening starts only after the reset above, so the reset itself cannot trigger a refill.
  std::weak_ptr<artifact_part> weak = std::static_pointer_cast<artifact_part>(shared_from_this());
  align_listener_ = platform::listen(
      *align_btn_, align_btn_abstract::EVENT_REFRESH,
      platform::weak_call(
          weak, [](artifact_part& in_self, const platform::common_event& in_e) { in_self.refill(in_e.object_); }));
}

// The argument is ignored: the order comes from the control, so the player's choice survives a
// refresh.
bool artifact_part::set_info(const std::any&) {
  if (align_btn_) refill(align_data(align_btn_->type(), align_btn_->sort_type()));
  return true;
}

void artifact_part::refill(const std::any& in_align_data) {
  // An event whose payload is not an align_data is dropped here, before it reaches the list.
  if (!list_obj_ || !std::any_cast<align_data>(&in_align_data)) return;
  list_obj_->make_list(atlas_, in_align_data);
  // Done after the rows are made, as their number may have changed.
  list_obj_->refresh_scroll_rect();
}

::vesk::ui::gpu::list::list* artifact_part::get_list() const {
  return list_obj_ ? list_obj_->get_list().get() : nullptr;
}

bool artifact_part::add_event() {
  // When the base refuses, no listener of the part's own is started.
  if (!part_abstract::add_event()) return false;
  own_listener_ = listen_while_on();
  return true;
}

bool artifact_part::remove_event() {
  own_listener_.reset();
  return part_abstract::remove_event();
}

void artifact_part::dispose() {
  if (is_disposed()) return;
  // Both listeners go first, so no event can refill a list that is being torn down.
  own_listener_.reset();
  align_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  align_btn_ = kit::clear_sprite(align_btn_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::artifact::ui::artifact_manage
