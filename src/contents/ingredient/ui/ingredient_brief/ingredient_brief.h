#pragma once
// The ingredient info popup (kind 12), opened with a record {"type": t}: what the type
// is and how many the player owns, read once per opening.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/ingredient/ui/ingredient_popup.h"

namespace vesk::contents::ingredient::ui::ingredient_brief {

class type_abstract;

class ingredient_brief : public ingredient_popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 400;

  ingredient_brief(int in_type, bool in_is_auto_remove);
  ~ingredient_brief() override;

  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t shown_type() const { return type_; }
  const std::shared_ptr<type_abstract>& content() const { return content_; }

 protected:
  void init_contents() override;

 private:
  int32_t type_ = -1;
  std::shared_ptr<type_abstract> content_;
};

}  // namespace vesk::contents::ingredient::ui::ingredient_brief
