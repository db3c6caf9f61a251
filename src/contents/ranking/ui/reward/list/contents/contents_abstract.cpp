/*
 * Stores what the milestone contents share; row_ is a bare pointer without ownership, so the row
 * must outlive its use here.
 */
#include "contents/ranking/ui/reward/list/contents/contents_abstract.h"

#include <utility>

namespace vesk::contents::ranking::ui::reward::list::contents {

contents_abstract::contents_abstract(int in_type, ::vesk::ui::gpu::list::list_item* in_row,
                                     std::shared_ptr<platform::texture_atlas> in_atlas)
    : row_(in_row), atlas_(std::move(in_atlas)), type_(in_type) {}

}  // namespace vesk::contents::ranking::ui::reward::list::contents
