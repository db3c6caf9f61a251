#pragma once
// The stage brain of a battle stage: its numbered state machine (the owner handed to
// every state is the battle stage) and the run data of the battle. Each dungeon kind
// derives a brain that registers its states, makes its run data and maps the named
// requests (start, battle, idle, make monsters, bridge) onto its state numbers.
// Made with the stage's contents, cleared when the stage is disposed.
#include <memory>
#include <type_traits>

#include "common_lib/state/state.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::common_lib::state {
class state_helper;
}

namespace vesk::stages::ingame_abstract {

class game_data_abstract;
namespace state {
class state_bridge;
}

class brain_abstract : public platform::event_dispatcher {
 public:
  using state_ptr = std::shared_ptr<common_lib::state::state>;

  ~brain_abstract() override;
  brain_abstract(const brain_abstract&) = delete;
  brain_abstract& operator=(const brain_abstract&) = delete;

  // Refused for a negative or unregistered type, the current type, an expected state
  // that is not the current one (null: no guard), and after clear().
  bool change_state(int in_type, const state_ptr& in_expected = nullptr);
  bool change_state_using_state(const state_ptr& in_state);
  state_ptr get_state(int in_type) const;
  bool update_state_machine(double in_elapsed);
  // Stores the next type and the duration (seconds of battle time) on the kind's bridge
  // and changes to it; refused for a negative next type or without a bridge.
  bool set_bridge_state(int in_next_type, double in_duration);
  // Disposes every state (the current state's exit runs last), clears the run data.
  bool clear();

  game_data_abstract* game_data() const { return game_data_.get(); }
  std::shared_ptr<game_data_abstract> game_data_ptr() const { return game_data_; }
  state_ptr current_state() const;
  int current_state_type() const;
  int prev_state_type() const;

  // Mode queries, false in the base; origin speed follows the idle mode.
  virtual bool is_battle_mode() const { return false; }
  virtual bool is_idle_mode() const { return false; }
  virtual bool is_tuto_mode() const { return false; }
  virtual bool is_origin_speed_mode() const { return is_idle_mode(); }

  // Shortcuts onto the kind's states; false where the kind has none.
  virtual bool set_start_game_state() { return false; }
  virtual bool set_battle_state() { return false; }
  virtual bool set_ready_battle_boss_stage_state() { return false; }
  virtual bool set_monster_appear_state() { return false; }
  virtual bool set_monster_appear_again_state() { return false; }
  virtual bool set_idle_state() { return false; }
  virtual bool set_make_monster_state() { return false; }
  virtual std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const { return nullptr; }

 protected:
  // in_owner: the battle stage. construct() runs when the kind hands the brain to its
  // stage (set_brain), because virtual hooks cannot run from the base constructor: the
  // states are made first, then the run data, then the kind's init. Once only.
  explicit brain_abstract(common_lib::state::state_owner* in_owner);
  void construct();
  friend class stage_ingame_abstract;

  virtual bool init() { return false; }
  virtual bool init_game_data() { return false; }
  // Registers make_state(t) for t in 0 .. in_count - 1, skipping null.
  virtual bool init_state() { return false; }
  virtual state_ptr make_state(int /*in_type*/) { return nullptr; }
  bool register_states(int in_count);
  // The state of number in_type from a list of the kind's state classes in number order
  // (the first is number 0; void where the number has no state); null for a number past
  // the list.
  template <class... States>
  static state_ptr make_numbered(int in_type) {
    state_ptr made;
    int number = 0;
    ((number++ == in_type ? (void)(made = make_one<States>()) : (void)0), ...);
    return made;
  }
  void set_game_data(std::shared_ptr<game_data_abstract> in_data) { game_data_ = std::move(in_data); }
  // The kind's run data, made new, and read back as the kind's class (null when the run
  // data is of another class).
  template <class Data>
  bool make_game_data() {
    set_game_data(std::make_shared<Data>());
    return true;
  }
  template <class Data>
  Data* run_data_as() const {
    return dynamic_cast<Data*>(game_data_.get());
  }
  // The framework's bridge registered under number in_type (null when it is another
  // state or none).
  std::shared_ptr<ingame_abstract::state::state_bridge> bridge_at(int in_type) const;
  common_lib::state::state_helper* state_helper() const { return state_helper_.get(); }

 private:
  template <class S>
  static state_ptr make_one() {
    if constexpr (std::is_void_v<S>)
      return nullptr;
    else
      return std::make_shared<S>();
  }

  std::shared_ptr<common_lib::state::state_helper> state_helper_;
  std::shared_ptr<game_data_abstract> game_data_;
  bool did_construct_ = false;
  // Types 0 .. state_count_ - 1 may hold a state.
  int state_count_ = 0;
};

// What every kind's brain over Base does alike: its states are numbered 0 ..
// E::STATE_END - 1 (each made by the kind's make_state) and its run data is a Data.
template <class E, class Data, class Base = brain_abstract>
class kind_brain : public Base {
 public:
  using Base::Base;
  Data* run_data() const { return this->template run_data_as<Data>(); }

 protected:
  bool init_state() override { return this->register_states(E::STATE_END); }
  bool init_game_data() override { return this->template make_game_data<Data>(); }
};

// A kind's brain whose named requests go to E's states: a run starts at in_start, the
// battle and idle questions and changes use E::STATE_BATTLE and E::STATE_IDLE, and the
// bridge is E::STATE_BRIDGE. The kind adds the requests it has beyond these.
template <class E, class Data, int in_start>
class numbered_brain : public kind_brain<E, Data> {
 public:
  using kind_brain<E, Data>::kind_brain;
  bool is_battle_mode() const override { return this->current_state_type() == static_cast<int>(E::STATE_BATTLE); }
  bool is_idle_mode() const override { return this->current_state_type() == static_cast<int>(E::STATE_IDLE); }
  bool set_start_game_state() override { return this->change_state(in_start); }
  bool set_battle_state() override { return this->change_state(E::STATE_BATTLE); }
  bool set_idle_state() override { return this->change_state(E::STATE_IDLE); }
  std::shared_ptr<ingame_abstract::state::state_bridge> get_bridge_state() const override {
    return this->bridge_at(E::STATE_BRIDGE);
  }
};

// A numbered brain whose states are States in number order (void where a number has
// none); it makes them as it is made.
template <class E, class Data, int in_start, class... States>
class listed_brain : public numbered_brain<E, Data, in_start> {
 public:
  explicit listed_brain(common_lib::state::state_owner* in_owner) : numbered_brain<E, Data, in_start>(in_owner) {
    this->construct();
  }

 protected:
  brain_abstract::state_ptr make_state(int in_type) override {
    return brain_abstract::make_numbered<States...>(in_type);
  }
};

}  // namespace vesk::stages::ingame_abstract
