#pragma once
// Which kind plays each tutorial id: the kinds register their maker from the tutorial
// installer, and the overlay makes the kind for the id it is given. An id without a
// maker has no kind: the manager refuses to start it, so a tutorial whose scene is not
// built never blocks the game. Process-wide; clear() for tests.
#include <functional>
#include <map>
#include <memory>

namespace vesk::tutorial::ui {
class tutorial;
}

namespace vesk::tutorial::logic::type {

class type_abstract;

class type_factory {
 public:
  using maker = std::function<std::unique_ptr<type_abstract>(ui::tutorial*)>;

  static type_factory& getInstance();

  // False for id 0 or an empty maker; a later maker of an id replaces the earlier one.
  bool add_kind(int in_id, maker in_maker);
  bool has_kind(int in_id) const { return makers_.count(in_id) > 0; }
  // Null for an id without a kind.
  std::unique_ptr<type_abstract> make(int in_id, ui::tutorial* in_tutorial) const;
  void clear() { makers_.clear(); }

 private:
  type_factory() = default;
  std::map<int, maker> makers_;
};

}  // namespace vesk::tutorial::logic::type
