/*
 * Opens a popup window on a record that names an ingredient type and fills it with the body made
 * for that type. The frame is built in init_contents, while the body waits for show, since the
 * opening argument tells which type is wanted. A type without a body leaves the frame empty, and
 * show still returns true.
 */
#include "contents/ingredient/ui/ingredient_brief/ingredient_brief.h"

#include <nlohmann/json.hpp>

#include "contents/ingredient/ui/ingredient_brief/type_abstract.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_brief {

using kit = ::vesk::ui::util::gpu::util;

namespace {
// The "type" of the opening record; -1 for anything else.
int32_t type_of(const std::any& in_arg) {
  // The pointer form of any_cast gives null instead of throwing when the argument holds another
  // C++ type. A "type" of 2.0 or "2" also ends as -1, as neither is stored as an integer.
  const auto* j = std::any_cast<nlohmann::json>(&in_arg);
  if (!j || !j->is_object()) return -1;
  const auto it = j->find("type");
  return it != j->end() && it->is_number_integer() ? it->get<int32_t>() : -1;
}
}  // namespace

ingredient_brief::ingredient_brief(int in_type, bool in_is_auto_remove)
    : ingredient_popup(in_type, in_is_auto_remove, "ingredient_brief", "contents/ingredient_brief/") {}

ingredient_brief::~ingredient_brief() = default;

void ingredient_brief::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, "");
  complete_init();
}

bool ingredient_brief::show(const std::any& in_arg) {
  // An opening without an argument keeps the type already held.
  if (in_arg.has_value()) type_ = type_of(in_arg);
  if (!ingredient_popup::show(in_arg)) return false;
  if (!content_) {
    content_ = type_abstract::create(type_, atlas_);
    if (content_) {
      // Centres the body: (520 - 480) / 2 leaves 20 px on each side.
      content_->set_position((WIDTH - type_abstract::WIDTH) / 2, 60);
      group_->add_child(content_);
    }
  }
  return true;
}

void ingredient_brief::dispose() {
  if (is_disposed()) return;
  content_ = kit::clear_sprite(content_);
  type_ = -1;
  ingredient_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_INGREDIENT_BRIEF, .make = make_window<ingredient_brief>, .layer = 9,
                  .atlas_file = "ingredient_brief", .atlas_folder = "contents/ingredient_brief/")

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
