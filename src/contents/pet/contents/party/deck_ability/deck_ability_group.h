#pragma once
// The deck ability block that the party panels place under their stat totals: a title
// line over the block's lines. The panels hand it nothing, so it stays empty; it takes
// no touches and is disposed with its panel.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pet::contents::party::deck_ability {

class deck_ability_group : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 500;

  static std::shared_ptr<deck_ability_group> create();

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::display_object_container>& lines() const { return lines_; }
  void dispose() override;

 protected:
  deck_ability_group() = default;

 private:
  void build();

  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::display_object_container> lines_;
};

}  // namespace vesk::contents::pet::contents::party::deck_ability
