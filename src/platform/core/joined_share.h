#pragma once
// The stores behind the hooks a package joins when the program starts: a lower layer
// declares what it asks (a hook class with a nested `part` whose answers are those of an
// absent package), and the package that answers joins its share from its installer.
//   joined_share<Hook>        one share; joined() is the share, or a default part.
//   joined_shares<Hook, Key>  one share per key (a kind's name, a unit type); of(key) is
//                             the key's share or a default part, first_answer asks the
//                             shares in the order of their keys.
//   joined_value<Tag, T>      one value (a maker or a reader function), empty until joined.
// A hook derives from the first two (naming itself, so that each hook has its own store);
// the part is read only inside the functions, so the hook may declare it after the base.
// The shares are wiring: they stay for the process and no reset clears them.
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

namespace vesk::platform {

template <class Hook>
class joined_share {
 public:
  // Joins (or replaces) the share: the hook's part or a part derived from it.
  template <class Part>
  static void join(std::shared_ptr<Part> in_part) {
    held() = std::move(in_part);
  }
  // The joined share, or the absent package's answers.
  static auto& joined() {
    static typename Hook::part absent;
    return held() ? *held() : absent;
  }

 private:
  static auto& held() {
    static std::shared_ptr<typename Hook::part> instance;
    return instance;
  }
};

template <class Hook, class Key>
class joined_shares {
 public:
  // Joins (or replaces) the share of the key.
  template <class Part>
  static void join(const Key& in_key, std::shared_ptr<Part> in_part) {
    held()[in_key] = std::move(in_part);
  }

 protected:
  // The key's share, or the absent package's answers.
  static auto& of(const Key& in_key) {
    static typename Hook::part absent;
    const auto found = held().find(in_key);
    return found != held().end() && found->second ? *found->second : absent;
  }
  // The first share's answer that is not empty (false, a null pointer, an empty list), in
  // the order of the keys; an empty answer when none gives one.
  template <class F>
  static auto first_answer(F&& in_ask) {
    using answer_type = std::invoke_result_t<F&, typename Hook::part&>;
    // A copy: a share may join another key while it answers.
    const auto shares = held();
    for (const auto& [key, share] : shares) {
      (void)key;
      if (!share) continue;
      answer_type answer = in_ask(*share);
      if constexpr (std::is_same_v<answer_type, bool>) {
        if (answer) return answer;
      } else if constexpr (requires { answer.empty(); }) {
        if (!answer.empty()) return answer;
      } else {
        if (answer) return answer;
      }
    }
    return answer_type{};
  }

 private:
  static auto& held() {
    static std::map<Key, std::shared_ptr<typename Hook::part>> instance;
    return instance;
  }
};

template <class Tag, class T>
class joined_value {
 public:
  // Joins (or replaces) the value.
  static void join(T in_value) { held() = std::move(in_value); }
  // The joined value; a default T (an empty function) while none joined.
  static const T& joined() { return held(); }

 private:
  static T& held() {
    static T instance;
    return instance;
  }
};

}  // namespace vesk::platform
