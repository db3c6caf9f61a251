/*
 * Turns a type record into a row with a background and one milestone content. set_info just stores
 * the type, and refresh then reuses or rebuilds the content to match it. clear releases both
 * display parts and sets the type back to -1, so a later refresh does nothing until a new record
 * arrives.
 */
#include "contents/ranking/ui/reward/list/item.h"

#include <nlohmann/json.hpp>

#include "contents/ranking/ui/reward/list/contents/contents_stage_milestone.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::reward::list {

namespace {
using kit = ::vesk::ui::util::gpu::util;
}  // namespace

void item::init() {
  img_bg_ = kit::init_img(layer_.get(), atlas_, "reward/list");
  ::vesk::ui::popups::popups_util::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
}

bool item::set_info(const std::any& in_data) {
  const auto* record = std::any_cast<nlohmann::json>(&in_data);
  if (!record || !record->is_object()) return false;
  const auto it = record->find("type");
  // A missing or non-integer type, such as "1" as a string, becomes -1. The record still counts as
  // accepted, and refresh is what returns false.
  type_ = it != record->end() && it->is_number_integer() ? it->get<int>() : -1;
  return true;
}

bool item::refresh() {
  if (type_ < 0 || !layer_ || is_strong_auto_move()) return false;
  if (contents_ && contents_->type() == type_) return contents_->set_info();
  // The old content goes first, so a type that matches neither milestone, such as 2, leaves
  // contents_ null and ends at the check below.
  contents_ = kit::clear_sprite(contents_);
  if (type_ == contents::contents_stage_10000::TYPE)
    contents_ = contents::contents_stage_10000::create(this, atlas_);
  else if (type_ == contents::contents_stage_20000::TYPE)
    contents_ = contents::contents_stage_20000::create(this, atlas_);
  if (!contents_) return false;
  layer_->add_child(contents_);
  return contents_->set_info();
}

bool item::clear() {
  contents_ = kit::clear_sprite(contents_);
  img_bg_ = kit::clear_img(img_bg_);
  type_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::ranking::ui::reward::list
