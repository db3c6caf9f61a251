#pragma once
// The base of every skill object: the short-lived show of one launched skill. It holds
// the skill's row and the launch record, asks the manager for the whole-list effect at
// most once, and reports "event_ani_complete" when its show is over (the list then
// disposes it). Kinds are made through create<T>, which runs init once constructed.
// Anything a kind schedules checks is_disposed() (or holds a cancelling timer).
#include <functional>
#include <memory>
#include <utility>

#include "obj/skill_obj/skill_obj_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::skill_record {
class skill_data;
}

namespace vesk::obj::skill_obj {

class skill_obj_abstract : public platform::event_dispatcher, public std::enable_shared_from_this<skill_obj_abstract> {
 public:
  using row_ptr = std::shared_ptr<::vesk::obj::unit::skill_record::skill_data>;
  static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";
  static constexpr const char* ANI_START = "start";
  static constexpr const char* ANI_HIT = "hit";

  template <class T, class... A>
  static std::shared_ptr<T> create(A&&... in_args) {
    auto obj = std::make_shared<T>(std::forward<A>(in_args)...);
    obj->init();
    return obj;
  }

  skill_obj_abstract(row_ptr in_data, skill_obj_ptr in_obj_data);
  ~skill_obj_abstract() override;

  virtual void init() {}
  // The whole-list effect, once: false when already asked for.
  virtual bool do_effect();
  void dispatch_complete();
  virtual void dispose();
  bool is_disposed() const { return data_ == nullptr; }
  const row_ptr& data() const { return data_; }
  const skill_obj_ptr& obj_data() const { return obj_data_; }
  bool did_do_effect() const { return did_do_effect_; }
  // The object has reported completion (possibly inside its init, before any listener).
  bool did_complete() const { return did_complete_; }

 protected:
  template <class T>
  std::weak_ptr<T> weak_self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  // Runs in_fn after in_ms of real time while this object lives and is not disposed.
  template <class T>
  void later(double in_ms, std::function<void(T&)> in_fn) {
    schedule(in_ms, [weak = weak_self<T>(), fn = std::move(in_fn)] {
      auto self = weak.lock();
      if (self && !self->is_disposed()) fn(*self);
    });
  }
  // Game-speed scaled milliseconds.
  static double scaled(double in_ms);

  row_ptr data_;
  skill_obj_ptr obj_data_;
  bool did_do_effect_ = false;
  bool did_complete_ = false;

 private:
  static void schedule(double in_ms, std::function<void()> in_fn);
};

}  // namespace vesk::obj::skill_obj
