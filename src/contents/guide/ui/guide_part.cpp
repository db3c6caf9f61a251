/*
 * Builds the stack of pages for one guide type from a fixed table and shows one of them at a time.
 * Setup creates the arrows, the hidden pages and the counter, then selects the first page. From
 * there an arrow click carries a page index through the listener into set_page, which keeps the
 * visible page, the arrows, the counter text and page_index_ in step. Tearing down cuts the
 * listener before the pages go.
 */
#include "contents/guide/ui/guide_part.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/text_field.h"
#include "ui/common/page_arrow.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::guide::ui {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double WIDTH = 860;
constexpr double HEIGHT = 380;
}  // namespace

// A type outside 0 to 5 yields an empty list; a part built from it has no pages, and set_page then
// refuses every index.
std::vector<guide_page::page_data> guide_part::pages_of(int in_type) {
  switch (in_type) {
    case 0:
      return {{"GUIDE_HERO_TITLE", "GUIDE_HERO_TITLE_SUB", "GUIDE_HERO_DESC", "full_img/guide/hero/1.jpg", 20, 10}};
    case 1:
      return {{"GUIDE_EQUIPMENT_TITLE", "GUIDE_EQUIPMENT_TITLE_SUB", "GUIDE_EQUIPMENT_DESC",
               "full_img/guide/equipment/1.png", 20, 10}};
    case 2:
      return {{"GUIDE_PET_TITLE", "GUIDE_PET_TITLE_SUB", "GUIDE_PET_DESC", "full_img/guide/pet/1.png", 20, 10}};
    case 3:
      return {{"GUIDE_SKILL_TITLE", "GUIDE_SKILL_TITLE_SUB", "GUIDE_SKILL_DESC", "full_img/guide/skill/1.png", 20, 10}};
    case 4:
      return {{"GUIDE_ARTIFACT_TITLE", "GUIDE_ARTIFACT_TITLE_SUB", "GUIDE_ARTIFACT_DESC",
               "full_img/guide/artifact/1.png", 20, 10}};
    case 5:
      return {
          {"GUIDE_REBIRTH_TITLE", "GUIDE_REBIRTH_TITLE_SUB", "GUIDE_REBIRTH_DESC", "full_img/guide/etc/1.png", 20, 10},
          {"GUIDE_DRAGON_TITLE", "GUIDE_DRAGON_TITLE_SUB", "GUIDE_DRAGON_DESC", "full_img/guide/etc/2.png", 20, 10},
          {"GUIDE_REWARD_BOX_TITLE", "GUIDE_REWARD_BOX_TITLE_SUB", "GUIDE_REWARD_BOX_DESC", "full_img/guide/etc/3.png",
           20, 10}};
    default:
      return {};
  }
}

std::shared_ptr<guide_part> guide_part::create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto part = platform::make_node<guide_part>(in_type, in_atlas);
  part->construct();
  return part;
}

void guide_part::init() {
  arrows_ = ::vesk::ui::common::page_arrow::create(atlas_, 0, HEIGHT / 2, WIDTH - 70, HEIGHT / 2);
  add_child(arrows_);
  for (const auto& data : pages_of(type())) {
    auto page = guide_page::create(atlas_, data);
    page->hide();
    // Index 0 puts each page behind the arrows, which are already children, so a page does not
    // cover them. The children therefore end up in reverse order, while pages_ keeps the order of
    // the table.
    add_child_at(page, 0);
    pages_.push_back(std::move(page));
  }
  txt_counter_ = kit::init_text(this, 0, HEIGHT - 30, WIDTH, 30, 18, 0xFFFFFF, texts::font(), "center", "center");
  // shared_from_this works only once a shared_ptr owns the node, so this step cannot move into the
  // constructor.
  auto self = std::static_pointer_cast<guide_part>(shared_from_this());
  arrow_listener_ =
      platform::listen(*arrows_, ::vesk::ui::common::page_arrow::EVENT_CLICK,
                       platform::weak_call(self, [](guide_part& in_self, const platform::common_event& in_e) {
                         // The pointer is null when the event carries no int, and a negative index
                         // is dropped here as well.
                         const int* page = in_e.get<int>();
                         if (page && *page >= 0) (void)in_self.set_page(*page);
                       }));
  // With -1 no page counts as shown, so the first set_page has nothing to hide.
  page_index_ = -1;
  // Selecting page 0 fails only when there are no pages; the counter would then stay without a
  // text, so it is hidden.
  if (!set_page(0)) kit::set_visible(txt_counter_.get(), false);
}

bool guide_part::set_page(int in_index) {
  if (in_index < 0 || in_index >= static_cast<int>(pages_.size())) return false;
  // The old page is hidden before the new one is shown. In the other order, selecting the current
  // page again would leave it hidden.
  if (page_index_ >= 0 && page_index_ < static_cast<int>(pages_.size())) pages_[page_index_]->hide();
  pages_[in_index]->show();
  page_index_ = in_index;
  const int count = static_cast<int>(pages_.size());
  if (count < 2) {
    arrows_->hide();
  } else {
    arrows_->show();
    (void)arrows_->set_info(in_index, count);
  }
  // The index counts from 0 and the text from 1: index 1 of 3 pages reads "2/3".
  kit::set_text(txt_counter_.get(), vesk::logic::lang::lang_manager::fill(
                                        "{0}/{1}", {std::to_string(in_index + 1), std::to_string(count)}));
  return true;
}

void guide_part::dispose() {
  if (is_disposed()) return;
  // Dropped first, so that no click reaches set_page while the pages are being taken down.
  arrow_listener_.reset();
  for (auto& page : pages_) page->dispose();
  pages_.clear();
  arrows_ = kit::clear_sprite(arrows_);
  txt_counter_ = kit::clear_text(txt_counter_);
  part_abstract::dispose();
}

}  // namespace vesk::contents::guide::ui
