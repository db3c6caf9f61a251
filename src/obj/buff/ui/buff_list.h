#pragma once
// The buff marks over one unit, at most one per buff type, placed from the buff table
// above the head or over the middle and kept out of the top 100 px of the screen.
// Marks that end go to the list's pool and are reused for the same type; the list sends
// "event_dispose" whenever a mark has left after its fade-out.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "obj/unit/deco/deco_parts.h"

namespace vesk::obj::buff::ui {

namespace item {
class buff_abstract;
}
class buff_factory;
class buff_pool;

class buff_list : public ::vesk::obj::unit::deco::buff_marks {
 public:
  static constexpr const char* SKELETON_FOLDER = "skeleton/buff/";
  static constexpr double TOP_EDGE = 100;

  static std::shared_ptr<buff_list> create();
  ~buff_list() override;

  bool show_buff(int32_t in_type) override;
  bool hide_buff(int32_t in_type) override;
  std::shared_ptr<item::buff_abstract> get_buff(int32_t in_type) const;
  std::shared_ptr<platform::display_object> get_mark(int32_t in_type) const override;
  bool hurt_ani(int32_t in_type) override;
  bool reset() override;
  int32_t buff_count() const override { return static_cast<int32_t>(marks_.size()); }
  const buff_pool& pool() const { return *pool_; }
  void dispose() override;

 protected:
  buff_list();

 private:
  void place(item::buff_abstract& in_mark, int32_t in_type);
  void on_mark_dispose(item::buff_abstract* in_mark);

  // One mark per type, in the order the types were added.
  std::vector<std::pair<int32_t, std::shared_ptr<item::buff_abstract>>> marks_;
  std::unique_ptr<buff_factory> factory_;
  std::unique_ptr<buff_pool> pool_;
};

}  // namespace vesk::obj::buff::ui
