#pragma once
// The base of the dungeon kinds' stages: what every kind fought on the battle stage base
// does the same way. The atlas step starts 10 ms after init; the contents add the scene
// layers in one fixed order (background, sky decoration, background effect, field, the
// kind's UI, skill background, front weather), of which the kind picks the main
// dungeon's ones it wants and makes its own for the rest; the load completes once the
// basic assets and the game atlases are in; the sky and ground bands take the kind's
// minima; the expedition's background clock is set once the battle has started; the
// battle frame runs the UI, both sides, the bullets, the background and the background
// effects. The layers are made on every entry and disposed when the stage is left.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::scene {
class bg_scene;
class bg_deco_scene;
class bg_effect_scene;
class field_scene;
class deco_btm_scene;
class deco_scene;
}  // namespace vesk::stages::ingame_abstract::scene

namespace vesk::stages::ingame_abstract {

class stage_dungeon_abstract : public stage_ingame_abstract {
 public:
  // What the expedition's background clock does once the kind's battle has started.
  enum class expedition_clock { keep, stop, start };
  // The scene layers other than the UI, in the order they are built (the UI layer comes
  // between the field and the skill background).
  enum class layer { bg, bg_deco, bg_effect, field, deco_btm, deco };
  // Which of the main dungeon's layers the base makes for the kind; the skill background
  // layer is always made.
  struct layer_set {
    bool bg = false;
    bool bg_deco = false;
    bool bg_effect = false;
    bool field = false;
    bool deco = false;
  };
  struct setup {
    double sky_pos_y_min = 230;
    double ground_pos_y_min = 400;
    // False for a fixed background: the frame leaves the background list alone.
    bool scrolls_bg = true;
    expedition_clock clock = expedition_clock::stop;
    // The camera pass at the end of the frame runs on this many times the frame time;
    // 0: the frame has no camera pass.
    double land_time_factor = 0;
    layer_set layers;
    // Whether the buff doll is made after the layers.
    bool buff_doll = false;
  };

  // One battle frame: UI, both sides (with their cooldowns when asked), bullets,
  // background, background effects, then the camera pass when the kind has one. False
  // without a controller.
  virtual bool update_game(double in_elapsed, bool in_need_update_cooltime);
  // Through the UI layer the kind handed over; false without one.
  bool update_ui_scene(double in_elapsed, bool in_need_update_cooltime) override;
  // The background list when the kind scrolls it; false on a zero time.
  bool update_bg(double in_elapsed) override;
  // The background effect list; false without one or on a zero time.
  bool update_bg_effect(double in_elapsed) override;
  // Nothing before the layers exist; else the framework's reset, then the background,
  // the sky decoration, the UI, the front weather and the skill background layers (the
  // weather is asked for after the new type is set).
  bool reset() override;
  // The listeners off, the layers in the order they were built, then the base (which
  // disposes the UI layer it was handed and gives the dungeon atlas back).
  void dispose() override;

  // From the layer at the list's place, whether the main dungeon's or the kind's own.
  bg::bg_list_abstract* bg() const override;
  bg_deco::bg_deco_list_abstract* bg_deco() const override;
  bg_effect::bg_effect_list_abstract* bg_effect() const override;
  field::field_list_abstract* field() const override;
  obj::effect::ui::skill_bg_effect::skill_bg_effect* skill_bg_effect() const override;

  // The main dungeon's layers; null where the kind has none or its own.
  scene::bg_scene* bg_scene() const;
  scene::bg_deco_scene* bg_deco_scene() const;
  scene::bg_effect_scene* bg_effect_scene() const;
  scene::deco_btm_scene* deco_btm_scene() const;
  scene::deco_scene* deco_scene() const;

 protected:
  stage_dungeon_abstract(std::string in_tag, const setup& in_setup);
  ~stage_dungeon_abstract() override;

  // The base's init, then its inner init after 10 ms (held by the stage's timeout
  // object, which cancels it when the stage goes).
  void init() override;
  // The base's contents, then the layers in their order, the buff doll when asked, then
  // the load check.
  bool init_contents() override;
  bool check_complete_load() override;
  bool reset_rect_pos() override;
  // The base's start, then the expedition clock as the kind asked.
  bool reset_after_show() override;

  // The kind's UI layer (scene layer 14), made once per entry.
  virtual std::shared_ptr<scene::ui_scene_abstract> make_ui_layer() = 0;
  // One layer at its place in the build: the main dungeon's when the kind asked for it.
  // A kind with its own layer in a place makes it and places it there, and leaves the
  // other places to the base.
  virtual void init_layer(layer in_place);
  // Adds in_layer at in_place of the scene container and keeps it there: reset with the
  // stage when its type has a reset, disposed with it.
  template <class Layer>
  bool place(layer in_place, const std::shared_ptr<Layer>& in_layer) {
    return keep(in_place, in_layer, hooks_of<Layer>(), false);
  }
  // The layer the kind placed at in_place, as its own type; null before it is placed.
  template <class Layer>
  Layer* placed(layer in_place) const {
    return static_cast<Layer*>(at(in_place).node.get());
  }
  // On dispose, once the layers are gone and before the UI layer goes.
  virtual void on_layers_disposed() {}

  // The kind's brain, then its controller (at the base's brain step; its controller
  // step then has nothing left to do).
  virtual void init_parts() = 0;
  // What a kind's init_parts does: its own brain and controller, made for in_kind.
  template <class Brain, class Controller, class Kind>
  void make_parts(Kind* in_kind) {
    set_brain(std::make_shared<Brain>(in_kind));
    set_controller(std::make_shared<Controller>(in_kind));
  }
  // The brain, its run data and the UI layer as the kind's own types; null before they
  // are made.
  template <class Brain>
  Brain* brain_as() const {
    return dynamic_cast<Brain*>(brain_abstract());
  }
  template <class GameData>
  GameData* game_data_as() const {
    return dynamic_cast<GameData*>(game_data_abstract());
  }
  template <class UiLayer>
  UiLayer* ui_layer_as() const {
    return static_cast<UiLayer*>(ui_scene_abstract().get());
  }

 private:
  bool init_brain() final;
  bool init_controller() final { return true; }

  // What the base asks of a placed layer, as its type answers it: its reset and the
  // lists the stage's getters hand out (null where the type has none).
  struct layer_hooks {
    void (*reset)(platform::display_object&) = nullptr;
    bg::bg_list_abstract* (*bg)(platform::display_object&) = nullptr;
    bg_deco::bg_deco_list_abstract* (*bg_deco)(platform::display_object&) = nullptr;
    bg_effect::bg_effect_list_abstract* (*bg_effect)(platform::display_object&) = nullptr;
    field::field_list_abstract* (*field)(platform::display_object&) = nullptr;
    obj::effect::ui::skill_bg_effect::skill_bg_effect* (*skill_bg_effect)(platform::display_object&) = nullptr;
  };
  // A layer at its place: the node, its hooks and whether it is the main dungeon's layer
  // of that place.
  struct placed_layer {
    std::shared_ptr<platform::display_object> node;
    layer_hooks hooks;
    bool main = false;
  };
  static constexpr std::size_t LAYER_COUNT = 6;

  template <class Layer>
  static layer_hooks hooks_of() {
    using node = platform::display_object;
    layer_hooks out;
    if constexpr (requires(Layer & in_layer) { in_layer.reset(); })
      out.reset = [](node& in_layer) { (void)static_cast<Layer&>(in_layer).reset(); };
    if constexpr (requires(Layer & in_layer) { in_layer.bg(); })
      out.bg = [](node& in_layer) -> bg::bg_list_abstract* { return static_cast<Layer&>(in_layer).bg(); };
    if constexpr (requires(Layer & in_layer) { in_layer.bg_deco(); })
      out.bg_deco = [](node& in_layer) -> bg_deco::bg_deco_list_abstract* {
        return static_cast<Layer&>(in_layer).bg_deco();
      };
    if constexpr (requires(Layer & in_layer) { in_layer.bg_effect(); })
      out.bg_effect = [](node& in_layer) -> bg_effect::bg_effect_list_abstract* {
        return static_cast<Layer&>(in_layer).bg_effect();
      };
    if constexpr (requires(Layer & in_layer) { in_layer.field(); })
      out.field = [](node& in_layer) -> field::field_list_abstract* { return static_cast<Layer&>(in_layer).field(); };
    if constexpr (requires(Layer & in_layer) { in_layer.skill_bg_effect(); })
      out.skill_bg_effect = [](node& in_layer) -> obj::effect::ui::skill_bg_effect::skill_bg_effect* {
        return static_cast<Layer&>(in_layer).skill_bg_effect();
      };
    return out;
  }
  // What the hook in_hook of the layer at in_place answers; null without the layer or
  // the hook.
  template <class List>
  List* list_at(layer in_place, List* (*layer_hooks::*in_hook)(platform::display_object&)) const {
    const placed_layer& at_place = at(in_place);
    const auto hook = at_place.hooks.*in_hook;
    return at_place.node && hook ? hook(*at_place.node) : nullptr;
  }
  bool keep(layer in_place, std::shared_ptr<platform::display_object> in_layer, const layer_hooks& in_hooks,
            bool in_main);
  // The main dungeon's layer of type Layer at in_place, when in_wanted.
  template <class Layer>
  void keep_main(layer in_place, bool in_wanted);
  // The main dungeon's layer at in_place; null where the kind has none or its own.
  template <class Layer>
  Layer* main_layer(layer in_place) const {
    const placed_layer& at_place = at(in_place);
    return at_place.main ? static_cast<Layer*>(at_place.node.get()) : nullptr;
  }
  const placed_layer& at(layer in_place) const { return layers_[static_cast<std::size_t>(in_place)]; }

  setup setup_;
  std::array<placed_layer, LAYER_COUNT> layers_;
};

}  // namespace vesk::stages::ingame_abstract
