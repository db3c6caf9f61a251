#pragma once
// Named events with one payload, and the dispatcher every manager, loader and display
// object derives from. Dispatch walks a snapshot of the listeners: a listener removed
// during the walk is skipped, one added during it waits for the next dispatch, and the
// sender may be destroyed by a listener without harm.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::platform {

class event_dispatcher;
class listener_handle;

// An event name interned for the whole process: every key of one name is the same
// pointer, so telling two names apart is one compare. Listener tables are keyed by it;
// interning is one hash, done when a listener is added (lookups never add names).
class event_key {
 public:
  event_key() = default;  // no name
  // The key of in_name, made on first use.
  explicit event_key(std::string_view in_name);
  // The key of in_name when one was made, else the empty key: nobody ever listened to it.
  static event_key find(std::string_view in_name);

  explicit operator bool() const { return name_ != nullptr; }
  const std::string& name() const;
  friend bool operator==(event_key, event_key) = default;

 private:
  explicit event_key(const std::string* in_name) : name_(in_name) {}
  const std::string* name_ = nullptr;
};

struct common_event {
  common_event() = default;
  common_event(std::string in_name, std::any in_object = {})
      : name_(std::move(in_name)), object_(std::move(in_object)) {}
  // For senders that keep the key of a name they send often.
  common_event(event_key in_key, std::any in_object = {})
      : name_(in_key.name()), object_(std::move(in_object)), key_(in_key) {}

  // Fixed once the event is made: dispatch looks the listeners up by its key.
  std::string name_;
  std::any object_;
  // The dispatcher the event is being sent from (set by dispatch; may be gone after).
  event_dispatcher* target_ = nullptr;
  // The dispatcher whose listeners run now (differs from target_ while bubbling).
  event_dispatcher* current_target_ = nullptr;

  const std::string& type() const { return name_; }
  // The payload as T, or null when it holds something else.
  template <class T>
  const T* get() const {
    return std::any_cast<T>(&object_);
  }
  // The interned name (empty when no listener was ever added for it); looked up once.
  event_key key() {
    if (!key_) key_ = event_key::find(name_);
    return key_;
  }

 private:
  event_key key_;
};

using listener_fn = std::function<void(const common_event&)>;
using listener_id = uint64_t;

class event_dispatcher {
 public:
  event_dispatcher();
  virtual ~event_dispatcher();
  event_dispatcher(const event_dispatcher&) = delete;
  event_dispatcher& operator=(const event_dispatcher&) = delete;

  // Listening from outside goes through platform::listen(), which returns the handle
  // that removes the listener; keep it as long as the listener's captures live.
  // A callback that configures the sender itself (a button's action) and captures
  // nothing that can die first is kept for the dispatcher's lifetime with hold().
  void hold(listener_handle in_handle);
  // Removes every listener of the type; with an empty type, every listener.
  void remove_event_listeners(const std::string& in_type = {});
  bool has_event_listener(const std::string& in_type) const;
  bool has_event_listener(event_key in_type) const;

  // Sends the event to the listeners of its name; true when one heard it.
  bool dispatch_event(common_event in_event);
  bool dispatch_event_with(const std::string& in_type, std::any in_object = {});

 protected:
  // Raw registrations are for a dispatcher listening to itself (the listener goes away
  // with it); in_owner is an optional tag for remove_event_listeners_of().
  listener_id add_event_listener(const std::string& in_type, listener_fn in_fn, const void* in_owner = nullptr);
  bool remove_event_listener(listener_id in_id);
  // Removes every listener registered with this owner tag.
  void remove_event_listeners_of(const void* in_owner);

  // Runs this dispatcher's own listeners for an event targeted elsewhere (bubbling).
  bool invoke_listeners(common_event& in_event);

  // Called after a listener of in_type was added or removed, however that happened
  // (handle, owner, type or id). Not called while the dispatcher is destroyed.
  virtual void listeners_changed(event_key in_type) { (void)in_type; }

 private:
  struct entry {
    listener_id id;
    event_key type;
    listener_fn fn;
    const void* owner;
    bool removed = false;
  };
  struct state {
    std::vector<std::shared_ptr<entry>> entries;
    // The dispatcher to tell of removals through a handle; null once it is destroyed.
    event_dispatcher* dispatcher = nullptr;
    bool remove(listener_id in_id);
  };
  // Drops the entries in_pred picks (marking them for a dispatch in progress), then
  // tells listeners_changed() of each type that lost one.
  template <class P>
  void remove_if(P in_pred);
  std::shared_ptr<state> state_;
  std::vector<listener_handle> held_;

  friend class listener_handle;
  friend listener_handle listen(event_dispatcher&, const std::string&, listener_fn);
};

// A registration that removes its listener when it goes away (or on reset()).
class listener_handle {
 public:
  listener_handle() = default;
  listener_handle(event_dispatcher& in_dispatcher, listener_id in_id);
  listener_handle(listener_handle&& in_other) noexcept;
  listener_handle& operator=(listener_handle&& in_other) noexcept;
  listener_handle(const listener_handle&) = delete;
  listener_handle& operator=(const listener_handle&) = delete;
  ~listener_handle() { reset(); }

  void reset();
  bool active() const;

 private:
  std::weak_ptr<event_dispatcher::state> state_;
  listener_id id_ = 0;
};

// Adds a listener and returns the handle that removes it.
[[nodiscard]] listener_handle listen(event_dispatcher& in_dispatcher, const std::string& in_type, listener_fn in_fn);

}  // namespace vesk::platform
