/*
 * Keeps three source rows and deals out to them the types that differ from the target. The rows
 * are created once in build and reused, so a change of target rewrites their contents and leaves
 * their places alone.
 */
#include "contents/ingredient/ui/ingredient_compose/source_group.h"

#include "contents/ingredient/ui/ingredient_compose/source_item.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ingredient::ui::ingredient_compose {

std::shared_ptr<source_group> source_group::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<source_group>();
  out->build(in_atlas);
  return out;
}

source_group::~source_group() = default;

void source_group::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i] = source_item::create(in_atlas);
    rows_[i]->set_position(0, STEP * static_cast<double>(i));
    add_child(rows_[i]);
  }
}

bool source_group::set_info(int32_t in_target) {
  if (in_target < 0) return false;
  std::size_t row = 0;
  // For target 2 the rows get sources 0, 1 and 3. The bound on row keeps the index inside the
  // array when the target is none of the four types and nothing is skipped.
  for (int32_t source = 0; source < 4 && row < rows_.size(); ++source) {
    if (source == in_target) continue;
    (void)rows_[row++]->set_info(source, in_target);
  }
  return true;
}

void source_group::dispose() {
  if (is_disposed()) return;
  for (auto& r : rows_) r = ::vesk::ui::util::gpu::util::clear_sprite(r);
  display_object_container::dispose();
}

}  // namespace vesk::contents::ingredient::ui::ingredient_compose
