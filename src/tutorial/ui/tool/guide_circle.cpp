#include "tutorial/ui/tool/guide_circle.h"

#include "platform/core/weak_call.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::tutorial::ui::tool {

using deco_util = vesk::ui::util::skeleton::util;

guide_abstract::guide_abstract(std::string in_file, std::string in_armature)
    : file_(std::move(in_file)), armature_(std::move(in_armature)) {
  set_touchable(false);
}

std::shared_ptr<guide_circle> guide_circle::create() { return platform::make_node<guide_circle>(); }
std::shared_ptr<guide_arrow> guide_arrow::create() { return platform::make_node<guide_arrow>(); }

void guide_abstract::init() {
  if (deco_) return;
  std::weak_ptr<display_object> weak = weak_from_this();
  deco_ = deco_util::init_deco(
      this, file_, armature_, 0, 0, false, 1, 1, "", "",
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<guide_abstract>(weak.lock())) self->on_loaded();
      },
      -1, true, false);
}

void guide_abstract::on_loaded() {
  if (is_loaded_ || !deco_) return;
  deco_util::hide_deco(deco_.get());
  is_loaded_ = true;
  dispatch_event_with(EVENT_LOADED);
}

void guide_abstract::show() {
  if (deco_) deco_util::show_deco(deco_.get(), "", true);
  set_visible(true);
}

void guide_abstract::hide() {
  if (deco_) deco_util::hide_deco(deco_.get());
  set_visible(false);
}

void guide_abstract::dispose() {
  deco_ = deco_util::clear_deco(deco_, false);
  is_loaded_ = false;
  display_object_container::dispose();
}

}  // namespace vesk::tutorial::ui::tool
