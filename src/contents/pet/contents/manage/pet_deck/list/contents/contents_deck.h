#pragma once
// A deck row of the deck tab: the common part, the price or the owned mark, the buy
// button (offered only for a deck not owned) and the button that opens the deck brief.
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/manage/pet_deck/list/contents/contents_abstract.h"

namespace vesk::platform {
class image;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::contents::manage::pet_deck::list::contents {

class contents_deck : public contents_abstract {
 public:
  static constexpr int TYPE = 0;
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 140;
  // The window the brief button opens: the deck's brief.
  static constexpr unsigned BRIEF_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_DECK_BRIEF;
  // The name the pet window joins the rows' brief buttons by, which a row's tap runs.
  static constexpr const char* BRIEF_JOIN = "deck_brief";

  static std::shared_ptr<contents_deck> create(::vesk::ui::gpu::list::list_item* in_owner,
                                               const std::shared_ptr<platform::texture_atlas>& in_atlas);

  bool refresh(const std::optional<::vesk::logic::services::pet_deck_view>& in_data, int32_t in_party_index) override;
  // The buy result, or 7 when the tap does not count.
  int32_t buy();
  bool show_brief();
  const std::shared_ptr<platform::text_field>& txt_price() const { return txt_price_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_brief() const { return btn_brief_; }
  void dispose() override;

 protected:
  contents_deck(::vesk::ui::gpu::list::list_item* in_owner, std::shared_ptr<platform::texture_atlas> in_atlas)
      : contents_abstract(TYPE, in_owner, std::move(in_atlas)) {}

 private:
  void build();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_price_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_buy_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_brief_;
};

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list::contents
