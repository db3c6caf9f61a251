#pragma once
// The common part of a deck row: the deck's name with its pets' total stars over the
// deck's highest threshold, and the deck's picture row. Row kinds add their controls.
// Built once by its list item and kept while the list lives.
#include <cstdint>
#include <memory>
#include <optional>

#include "logic/services/pet_deck_service.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::gpu::list {
class list_item;
}
namespace vesk::obj::pet::ui::deck {
class pic_list;
}

namespace vesk::contents::pet::contents::manage::pet_deck::list::contents {

class contents_abstract : public platform::display_object_container {
 public:
  // False, with nothing changed, for no record.
  virtual bool refresh(const std::optional<::vesk::logic::services::pet_deck_view>& in_data, int32_t in_party_index);
  int type() const { return type_; }
  // No taps while the list scrolls; false without an owner.
  bool enable_click() const;
  int32_t pet_deck_index() const { return data_ ? data_->index : -1; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<obj::pet::ui::deck::pic_list>& pic_list() const { return pic_list_; }
  void dispose() override;

 protected:
  contents_abstract(int in_type, ::vesk::ui::gpu::list::list_item* in_owner,
                    std::shared_ptr<platform::texture_atlas> in_atlas);
  // Builds the name and the picture row; kinds call it first from their own build.
  void build_common(double in_x, double in_y);

  int type_;
  ::vesk::ui::gpu::list::list_item* owner_;
  std::shared_ptr<platform::texture_atlas> atlas_;
  std::optional<::vesk::logic::services::pet_deck_view> data_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<obj::pet::ui::deck::pic_list> pic_list_;
};

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list::contents
