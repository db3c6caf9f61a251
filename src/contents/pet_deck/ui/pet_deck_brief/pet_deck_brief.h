#pragma once
// The deck brief (popup kind 63), opened with a deck index from a deck row: the deck's
// pets, its name with the pets' total stars, a help line and its abilities, each lit once
// the total reaches its threshold. A tap on a pet opens its card over the brief. Made on
// show and disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::obj::pet::ui::deck {
class pic_list;
}

namespace vesk::contents::pet_deck::ui::pet_deck_brief {

namespace obj {
class ability_group;
}

class pet_deck_brief : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 470;

  pet_deck_brief(int in_type, bool in_is_auto_remove);
  ~pet_deck_brief() override;

  // The deck index (an int); false, the popup gone at once, for a deck without a record.
  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  void close();
  void dispose() override;

  int32_t pet_deck_index() const { return pet_deck_index_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<::vesk::obj::pet::ui::deck::pic_list>& pic_list() const { return pic_list_; }
  const std::shared_ptr<obj::ability_group>& ability_group() const { return ability_group_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override;
  void init_contents() override;

 private:
  // The deck's pictures open the pet's card: the first owned pet's and the first other's.
  void join_openers();

  int32_t pet_deck_index_ = -1;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<::vesk::obj::pet::ui::deck::pic_list> pic_list_;
  std::shared_ptr<obj::ability_group> ability_group_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief
